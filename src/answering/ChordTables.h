#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

// The chord vocabulary: the twelve function symbols the question files use,
// their qualities and buttons, and the chord-symbol captions of the
// fourteen chord buttons in the eleven keys.
namespace ChordTables {

inline constexpr int kButtons = 14;

struct ChordFunction {
    const char* symbol;   // "I", "ii", ..., "viio", "i", "iio", "III", "iv", "VI"
    const char* quality;  // "Maj", "min" or "dim"
    int button;           // index of the chord button, 0..13
};

std::span<const ChordFunction> functions();
const ChordFunction* findFunction(const QString& symbol);

// The captions of the fourteen buttons in Functions mode (the start column).
const std::array<const char*, kButtons>& functionCaptions();

enum class Key { C, F, FSharp, G, BFlat, B, D, E, EFlat, A, AFlat };
inline constexpr int kKeys = 11;

// The key a title selects by its first one or two characters, or none.
std::optional<Key> keyForTitle(const QString& title);
// Whether the title's key is minor: its word after the key is "min" or
// "minor" ("A min  i iv V").
bool isMinorTitle(const QString& title);
// The fourteen captions of one key (11 equals 4, 13 equals 6).
std::array<QString, kButtons> chordSymbolCaptions(Key key);
// How the key is written at the start of a title ("C ", "F#", "Bb", ...).
QString titlePrefix(Key key);
// Pitch class of the key's tonic, C = 0.
int tonicPitchClass(Key key);

enum class AnswerMode { Functions, ChordSymbols, Qualities };

// The stored solution symbol in the vocabulary of a mode; in Chord Symbols
// mode the caption of the symbol's button as it reads now. Texts that are
// none of the twelve symbols come back unchanged.
QString translate(const QString& stored, AnswerMode mode,
                  const std::array<QString, kButtons>& currentCaptions);

}
