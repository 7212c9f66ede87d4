/*
 * Holds the facts about the twelve chords in one table, does set arithmetic over them and works
 * out which chords a level uses and introduces. The accessors index the table by Chord value, and
 * chordOfSymbol() searches it the other way. chordsOfLevel() builds its set from the level's
 * parent and caption, and newChordsOfLevel() subtracts from that set what the learner has already
 * met.
 */
#include "harmony/Harmony.h"

#include "questions/LevelTable.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstring>
#include <stdexcept>

namespace Harmony {
namespace {

struct ChordInfo {
    const char* symbol;
    int root;
    Quality quality;
    int degree;
};

// Rows must follow the order of Chord, since info() indexes by it and chordOfSymbol() casts a row
// number back. Root counts semitones and degree counts scale steps, so iii (4) and III (3) share
// degree 2.
constexpr std::array<ChordInfo, kChords> kInfo = {{
    {"I", 0, Quality::Major, 0},      {"ii", 2, Quality::Minor, 1},    {"iii", 4, Quality::Minor, 2},
    {"IV", 5, Quality::Major, 3},     {"V", 7, Quality::Major, 4},     {"vi", 9, Quality::Minor, 5},
    {"viio", 11, Quality::Diminished, 6},
    // The parallel minor: its dominant and leading-tone chords are V and
    // viio above, so only these differ.
    {"i", 0, Quality::Minor, 0},      {"iio", 2, Quality::Diminished, 1}, {"III", 3, Quality::Major, 2},
    {"iv", 5, Quality::Minor, 3},     {"VI", 8, Quality::Major, 5},
}};

const ChordInfo& info(Chord c) { return kInfo[size_t(c)]; }

Chord chordForCaptionWord(const QString& word)
{
    // Captions write the diminished sign as a degree sign.
    QString s = word;
    // The table spells the sign "o" and the lookup is exact, so "vii°" must become "viio" first.
    s.replace(QChar(0x00B0), QLatin1Char('o'));
    if (const auto c = chordOfSymbol(s))
        return *c;
    throw std::runtime_error("level caption names an unknown chord: " + word.toStdString());
}

ChordSet parseList(const QString& text)
{
    ChordSet set;
    // One caption has a full stop where a comma belongs.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[,.]")), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        const QString t = w.trimmed();
        if (!t.isEmpty())
            set.insert(chordForCaptionWord(t));
    }
    return set;
}

constexpr ChordSet kDiatonic = {Chord::I, Chord::ii, Chord::iii, Chord::IV, Chord::V, Chord::vi, Chord::viio};

}

const char* symbol(Chord c) { return info(c).symbol; }
Quality quality(Chord c) { return info(c).quality; }
int rootOffset(Chord c) { return info(c).root; }
int degree(Chord c) { return info(c).degree; }

std::optional<Chord> chordOfSymbol(const QString& symbol)
{
    for (int i = 0; i < kChords; ++i)
        if (symbol == QLatin1String(kInfo[size_t(i)].symbol))
            return Chord(i);
    return std::nullopt;
}
// Holds because Chord lists the seven diatonic chords before i.
bool isBorrowed(Chord c) { return int(c) >= int(Chord::i); }

std::array<int, 3> tones(Chord c, ChordTables::Key key)
{
    // For viio in C the root is 11, the third (11 + 3) % 12 = 2 and the fifth (11 + 6) % 12 = 5.
    const int root = (ChordTables::tonicPitchClass(key) + rootOffset(c)) % 12;
    const int third = quality(c) == Quality::Major ? 4 : 3;
    const int fifth = quality(c) == Quality::Diminished ? 6 : 7;
    return {root, (root + third) % 12, (root + fifth) % 12};
}

int ChordSet::size() const
{
    int n = 0;
    // Each b & (b - 1) clears the lowest set bit, so the loop runs once per chord: 1010 becomes
    // 1000, then 0.
    for (std::uint16_t b = bits_; b; b &= std::uint16_t(b - 1))
        ++n;
    return n;
}

ChordSet ChordSet::minus(ChordSet other) const
{
    ChordSet r;
    r.bits_ = std::uint16_t(bits_ & ~other.bits_);
    return r;
}

QString ChordSet::list() const
{
    QStringList names;
    // Walks the enum rather than the order of insertion, which puts diatonic chords before
    // borrowed ones.
    for (int i = 0; i < kChords; ++i)
        if (contains(Chord(i)))
            names << QLatin1String(symbol(Chord(i)));
    return names.join(QStringLiteral(", "));
}

ChordSet chordsOfLevel(const LevelEntry& level)
{
    const QString caption = QString::fromUtf8(level.caption);
    const QLatin1String parent(level.parent ? level.parent : "");
    if (parent == QLatin1String("Level20"))
        return kDiatonic;
    if (parent == QLatin1String("Level21")) {
        const QString marker = QStringLiteral("Borrowed ");
        const int at = caption.indexOf(marker);
        if (at < 0)
            throw std::runtime_error("borrowed level without borrowed chords: " + caption.toStdString());
        ChordSet set = parseList(caption.mid(at + marker.size()));
        // Must run before the diatonic chords are added below, or every borrowed level would be
        // rejected.
        for (int i = 0; i < kChords; ++i)
            if (set.contains(Chord(i)) && !isBorrowed(Chord(i)))
                throw std::runtime_error("borrowed level names a diatonic chord: " + caption.toStdString());
        for (int i = 0; i < int(Chord::i); ++i)
            set.insert(Chord(i));
        return set;
    }
    return parseList(caption);
}

ChordSet newChordsOfLevel(const LevelEntry& level)
{
    const ChordSet own = chordsOfLevel(level);
    if (level.parent && QLatin1String(level.parent) == QLatin1String("Level21"))
        return own.minus(kDiatonic);
    const auto levels = LevelTable::levels();
    for (size_t n = 0; n < levels.size(); ++n) {
        // Levels are matched by the text of their item, not by address, so a copy of an entry is
        // found as well.
        if (std::strcmp(levels[n].item, level.item) != 0)
            continue;
        if (n == 0)
            return own.minus({Chord::I});
        return own.minus(chordsOfLevel(levels[n - 1]));
    }
    throw std::runtime_error(std::string("not a level of the course: ") + level.item);
}

int keySignature(ChordTables::Key key)
{
    // The circle of fifths: seven semitones up adds a sharp.
    const int v = (ChordTables::tonicPitchClass(key) * 7) % 12;
    return v > 6 ? v - 12 : v;
}

}
