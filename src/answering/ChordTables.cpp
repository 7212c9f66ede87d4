/*
 * Holds the chord vocabulary as constant tables and the lookups between them. A title gives a key,
 * the key picks a row of chord names, and that row is spread over the fourteen buttons. A stored
 * symbol goes the other way: it is found in the function table, whose entry gives its quality or
 * the button whose caption names it. The tables are tied together by position only, so a change of
 * order in one must be made in the others.
 */
#include "answering/ChordTables.h"

namespace ChordTables {
namespace {

// Twelve functions serve fourteen buttons. V and viio stand on two buttons each and are listed
// with the first, 4 and 6, which is why 11 and 13 do not occur here.
constexpr std::array<ChordFunction, 12> kFunctions = {{
    {"I", "Maj", 0}, {"ii", "min", 1}, {"iii", "min", 2}, {"IV", "Maj", 3},
    {"V", "Maj", 4}, {"vi", "min", 5}, {"viio", "dim", 6}, {"i", "min", 7},
    {"iio", "dim", 8}, {"III", "Maj", 9}, {"iv", "min", 10}, {"VI", "Maj", 12},
}};

constexpr std::array<const char*, kButtons> kFunctionCaptions = {
    "I", "ii", "iii", "IV", "V", "vi", "viio", "i", "iio", "III", "iv", "V", "VI", "viio"};

// Columns: I ii iii IV V vi viio | i iio III iv VI, in the order of Key.
constexpr std::array<std::array<const char*, 12>, kKeys> kSymbols = {{
    {"C", "Dm", "Em", "F", "G", "Am", "Bdim", "Cm", "Ddim", "Eb", "Fm", "Ab"},
    {"F", "Gm", "Am", "Bb", "C", "Dm", "Edim", "Fm", "Gdim", "Ab", "Bbm", "Db"},
    {"F#", "G#m", "A#m", "B", "C#", "D#m", "E#dim", "F#m", "G#dim", "A", "Bm", "D"},
    {"G", "Am", "Bm", "C", "D", "Em", "F#dim", "Gm", "Adim", "Bb", "Cm", "Eb"},
    {"Bb", "Cm", "Dm", "Eb", "F", "Gm", "Adim", "Bbm", "Cdim", "Db", "Ebm", "Gb"},
    {"B", "C#m", "D#m", "E", "F#", "G#m", "A#dim", "Bm", "C#dim", "D", "Em", "G"},
    {"D", "Em", "F#m", "G", "A", "Bm", "C#dim", "Dm", "Edim", "F", "Gm", "Bb"},
    {"E", "F#m", "G#m", "A", "B", "C#m", "D#dim", "Em", "F#dim", "G", "Am", "C"},
    {"Eb", "Fm", "Gm", "Ab", "Bb", "Cm", "Ddim", "Ebm", "Fdim", "Gb", "Abm", "Cb"},
    {"A", "Bm", "C#m", "D", "E", "F#m", "G#dim", "Am", "Bdim", "C", "Dm", "F"},
    {"Ab", "Bbm", "Cm", "Db", "Eb", "Fm", "Gdim", "Abm", "Bbdim", "Cb", "Dbm", "Fb"},
}};

// Both this table and the tonics are indexed by Key, in the order of the enum: EFlat is 8, giving
// "Eb" and pitch class 3.
constexpr std::array<const char*, kKeys> kPrefixes = {"C ", "F ", "F#", "G ", "Bb", "B ",
                                                      "D ", "E ", "Eb", "A ", "Ab"};
constexpr std::array<int, kKeys> kTonics = {0, 5, 6, 7, 10, 11, 2, 4, 3, 9, 8};

}

std::span<const ChordFunction> functions() { return kFunctions; }

// The match is exact and case matters, as "IV" and "iv" are different chords. The result points
// into the constant table, so callers do not own it; it is null for any other text.
const ChordFunction* findFunction(const QString& symbol)
{
    for (const auto& f : kFunctions)
        if (symbol == QLatin1String(f.symbol))
            return &f;
    return nullptr;
}

const std::array<const char*, kButtons>& functionCaptions() { return kFunctionCaptions; }

std::optional<Key> keyForTitle(const QString& title)
{
    if (title.isEmpty())
        return std::nullopt;
    const QChar first = title.at(0);
    // A title of one letter has no second character: neither a blank nor "b".
    const QChar second = title.size() > 1 ? title.at(1) : QChar(0);
    // F, E and A are natural only before a blank, while B is flat only before "b". C, G and D
    // ignore the second character. A lower-case first letter names no key.
    switch (first.unicode()) {
    case 'C': return Key::C;
    case 'G': return Key::G;
    case 'D': return Key::D;
    case 'F': return second == u' ' ? Key::F : Key::FSharp;
    case 'B': return second == u'b' ? Key::BFlat : Key::B;
    case 'E': return second == u' ' ? Key::E : Key::EFlat;
    case 'A': return second == u' ' ? Key::A : Key::AFlat;
    default: return std::nullopt;
    }
}

// Empty parts are skipped because a two-character key leaves a leading blank: "F# minor" becomes "
// minor" and still yields "minor". "A min" leaves "min" at once.
bool isMinorTitle(const QString& title)
{
    // The key takes the first two characters.
    const QString word = title.mid(2).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return word.compare(QLatin1String("min"), Qt::CaseInsensitive) == 0
           || word.compare(QLatin1String("minor"), Qt::CaseInsensitive) == 0;
}

std::array<QString, kButtons> chordSymbolCaptions(Key key)
{
    const auto& row = kSymbols[size_t(key)];
    std::array<QString, kButtons> captions;
    for (int i = 0; i < 7; ++i)
        captions[size_t(i)] = QString::fromLatin1(row[size_t(i)]);
    captions[7] = QString::fromLatin1(row[7]);
    captions[8] = QString::fromLatin1(row[8]);
    captions[9] = QString::fromLatin1(row[9]);
    captions[10] = QString::fromLatin1(row[10]);
    // From here column and button part: button 11 repeats V, so VI in column 11 goes to button 12.
    // In C the last three captions are "G", "Ab" and "Bdim".
    captions[11] = captions[4];
    captions[12] = QString::fromLatin1(row[11]);
    captions[13] = captions[6];
    return captions;
}

QString titlePrefix(Key key) { return QString::fromLatin1(kPrefixes[size_t(key)]); }
int tonicPitchClass(Key key) { return kTonics[size_t(key)]; }

QString translate(const QString& stored, AnswerMode mode,
                  const std::array<QString, kButtons>& currentCaptions)
{
    const ChordFunction* f = findFunction(stored);
    if (!f || mode == AnswerMode::Functions)
        return stored;
    if (mode == AnswerMode::Qualities)
        return QString::fromLatin1(f->quality);
    // For "ii" this is caption 1, "Dm" when the captions are those of C. The same symbol gives
    // "min" in Qualities mode.
    return currentCaptions[size_t(f->button)];
}

}
