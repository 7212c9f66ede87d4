/*
 * Keeps two fixed tables, the levels with their chords and the moves allowed from chord to chord,
 * and derives expectations from them. A level's chord list can be handed to allProgressions(),
 * which walks the moves through mayFollow() and keeps the endings isCadence() accepts. Sounding
 * notes take a separate path: a function symbol is looked up in ChordTables, its button selects a
 * chord symbol in the given key, and that symbol is parsed into pitch classes. Both tables are
 * built on first use and not changed afterwards.
 */
#include "CourseRules.h"

#include <map>
#include <stdexcept>

namespace CourseRules {
namespace {

// Copied into the rows marked with a plus on the first call of levels(), so it must be initialised
// before that call.
const QString kDiatonic = QStringLiteral("I ii iii IV V vi viio");

// Skipping empty parts makes an empty string yield an empty list rather than a list holding one
// empty string; the rows that bring in no new chord rely on this.
QStringList words(const QString& s) { return s.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

const std::vector<Level>& levels()
{
    static const std::vector<Level> all = [] {
        // Item, chords, chords new to the level (what it adds to the level
        // before it; for the borrowed levels the borrowed chords).
        const char* const table[][3] = {
            {"Level1", "I V", "V"},
            {"Level2", "I V viio", "viio"},
            {"Level3", "I V vi", "vi"},
            {"Level4", "I V ii", "ii"},
            {"Level5", "I V iii", "iii"},
            {"Level6", "I V viio vi", "viio vi"},
            {"Level7", "I V viio ii", "ii"},
            {"Level8", "I IV V", "IV"},
            {"Level9", "I IV V viio", "viio"},
            {"Level10", "I IV V vi", "vi"},
            {"Level11", "I IV V ii", "ii"},
            {"Level12", "I IV V iii", "iii"},
            {"Level13", "I IV V viio vi", "viio vi"},
            {"Level14", "I IV V viio ii", "ii"},
            {"Level15", "I IV V viio iii", "iii"},
            {"Level16", "I IV V vi ii iii", "vi ii"},
            {"Level17", "I IV V viio vi ii", "viio"},
            {"Level18", "I IV V viio vi iii", "iii"},
            {"Level19", "I ii iii IV V vi viio", "ii"},
            {"Level30", "I ii iii IV V vi viio", ""},
            {"Level31", "I ii iii IV V vi viio", ""},
            {"Level32", "I ii iii IV V vi viio", ""},
            {"Level33", "I ii iii IV V vi viio", ""},
            {"Level", "+ iv", "iv"},
            {"Level22", "+ i", "i"},
            {"Level23", "+ iio", "iio"},
            {"Level24", "+ VI", "VI"},
            {"Level25", "+ i iv", "i iv"},
            {"Level26", "+ i VI", "i VI"},
            {"Level27", "+ iv iio", "iv iio"},
            {"Level28", "+ iio VI", "iio VI"},
            {"Level29", "+ i iio iv VI", "i iio iv VI"},
        };
        std::vector<Level> out;
        for (const auto& row : table) {
            QString chords = QLatin1String(row[1]);
            if (chords.startsWith(QLatin1Char('+')))
                chords = kDiatonic + chords.mid(1);
            out.push_back({row[0], words(chords), words(QLatin1String(row[2]))});
        }
        return out;
    }();
    return all;
}

// The usual flow of common-practice harmony, borrowed chords moving as in
// the minor key.
const std::map<QString, QStringList>& successors()
{
    // Keys and entries are case-sensitive, so "I" and "i" are different chords. Repeating a chord
    // is not listed here because mayFollow() grants it separately.
    static const std::map<QString, QStringList> moves = {
        {"I", words("ii iii IV V vi viio i iio iv VI")},
        {"ii", words("V viio")},
        {"iii", words("vi IV I")},
        {"IV", words("V viio I ii iv")},
        {"V", words("I vi VI i")},
        {"vi", words("ii IV iv iio V iii")},
        {"viio", words("I i vi V")},
        {"i", words("iv VI V iio viio")},
        {"iio", words("V")},
        {"iv", words("V I viio i iio")},
        {"VI", words("iv iio V ii")},
        {"III", words("VI iv")},
    };
    return moves;
}

}

// The whole name must match, so "Level" finds its own row and not "Level22". The pointer leads
// into the static table and stays valid while the program runs; the caller must not delete it.
const Level* level(const QString& item)
{
    for (const Level& l : levels())
        if (item == QLatin1String(l.item))
            return &l;
    return nullptr;
}

bool mayFollow(const QString& from, const QString& to)
{
    // Checked before the table, so a repeat passes even for a symbol the table lacks. Any other
    // move from an unknown symbol is refused.
    if (from == to)
        return true;
    const auto it = successors().find(from);
    return it != successors().end() && it->second.contains(to);
}

bool isCadence(const QString& penultimate, const QString& last)
{
    return last == QLatin1String("I") && words(QStringLiteral("V viio IV iv")).contains(penultimate);
}

std::vector<Progression> allProgressions(const QStringList& chords)
{
    std::vector<Progression> out;
    Progression p{QStringLiteral("I")};
    auto extend = [&](auto&& self) -> void {
        if (p.size() == 8) {
            if (isCadence(p[6], p[7]))
                out.push_back(p);
            return;
        }
        for (const QString& next : chords) {
            const size_t n = p.size();
            if (!mayFollow(p[n - 1], next) || (n >= 2 && p[n - 1] == next && p[n - 2] == next))
                continue;
            p.push_back(next);
            self(self);
            // Undoes the push so the next candidate is tried against the same prefix. Without it
            // the progression would keep growing across siblings.
            p.pop_back();
        }
    };
    extend(extend);
    return out;
}

std::array<int, 3> pitchClassesOfSymbol(const QString& chordSymbol)
{
    static const std::map<char16_t, int> letters = {{u'C', 0}, {u'D', 2}, {u'E', 4}, {u'F', 5},
                                                    {u'G', 7}, {u'A', 9}, {u'B', 11}};
    // The empty check must come first, because reading the first character of an empty string is
    // out of range.
    if (chordSymbol.isEmpty() || !letters.count(chordSymbol.at(0).unicode()))
        throw std::runtime_error("not a chord symbol: " + chordSymbol.toStdString());
    int root = letters.at(chordSymbol.at(0).unicode());
    int at = 1;
    // Accidentals add up, one semitone each, and the loop stops at the first other character,
    // where the chord kind begins. The root may leave the range 0 to 11 here.
    for (; at < chordSymbol.size(); ++at) {
        if (chordSymbol.at(at) == QLatin1Char('#'))
            ++root;
        else if (chordSymbol.at(at) == QLatin1Char('b'))
            --root;
        else
            break;
    }
    const QString kind = chordSymbol.mid(at);
    int third = 4, fifth = 7;
    if (kind == QLatin1String("m"))
        third = 3;
    else if (kind == QLatin1String("dim"))
        third = 3, fifth = 6;
    else if (!kind.isEmpty())
        throw std::runtime_error("unknown chord kind: " + chordSymbol.toStdString());
    // The remainder of a negative number is negative in C++, hence the added 12. "Cb" gives -1,
    // which becomes 11, and the triad is 11, 3, 6.
    root = ((root % 12) + 12) % 12;
    return {root, (root + third) % 12, (root + fifth) % 12};
}

std::array<int, 3> pitchClasses(const QString& function, ChordTables::Key key)
{
    const ChordTables::ChordFunction* f = ChordTables::findFunction(function);
    if (!f)
        throw std::runtime_error("not a function symbol: " + function.toStdString());
    // The function's button number is the index into the key's captions, so both must keep the
    // same order.
    return pitchClassesOfSymbol(ChordTables::chordSymbolCaptions(key)[size_t(f->button)]);
}

bool isDiminished(const QString& function)
{
    const ChordTables::ChordFunction* f = ChordTables::findFunction(function);
    // An unknown symbol gives false here, whereas pitchClasses() throws for it.
    return f && QLatin1String(f->quality) == QLatin1String("dim");
}

std::multiset<int> fourPartPitchClasses(const QString& function, ChordTables::Key key)
{
    // A multiset ignores the order of the voices but still counts the doubled note. "C" yields 0,
    // 0, 4, 7 and "Bdim" yields 2, 2, 5, 11.
    const auto pcs = pitchClasses(function, key);
    return isDiminished(function) ? std::multiset<int>{pcs[0], pcs[1], pcs[1], pcs[2]}
                                  : std::multiset<int>{pcs[0], pcs[0], pcs[1], pcs[2]};
}

int keySignature(ChordTables::Key key)
{
    using K = ChordTables::Key;
    switch (key) {
    case K::C: return 0;
    case K::G: return 1;
    case K::D: return 2;
    case K::A: return 3;
    case K::E: return 4;
    case K::B: return 5;
    case K::FSharp: return 6;
    case K::F: return -1;
    case K::BFlat: return -2;
    case K::EFlat: return -3;
    case K::AFlat: return -4;
    }
    // Reached only by a value with no case above, such as a key added to the enumeration without
    // its signature.
    throw std::logic_error("unknown key");
}

}
