#pragma once

#include "answering/ChordTables.h"

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

struct LevelEntry;

// The chords the course uses, as functions in a major key with chords
// borrowed from its parallel minor, and how each sounds in a key.
namespace Harmony {

// In the order of the function table of the answer side.
enum class Chord : std::uint8_t { I, ii, iii, IV, V, vi, viio, i, iio, III, iv, VI };
inline constexpr int kChords = 12;

enum class Quality : std::uint8_t { Major, Minor, Diminished };

// The symbol a question file stores ("viio", "iio", ...).
const char* symbol(Chord c);
Quality quality(Chord c);
// Semitones from the tonic up to the chord's root.
int rootOffset(Chord c);
// Scale steps from the tonic up to the root (I 0, ii 1, ..., viio 6): the
// letter of the root counts this many letters up from the tonic's.
int degree(Chord c);
// The chord a symbol of the function table names ("viio"), or none.
std::optional<Chord> chordOfSymbol(const QString& symbol);
// Pitch classes (C = 0) of root, third and fifth in the given key.
std::array<int, 3> tones(Chord c, ChordTables::Key key);
bool isBorrowed(Chord c);

// A set of chords as a bit mask.
class ChordSet {
public:
    constexpr ChordSet() = default;
    constexpr ChordSet(std::initializer_list<Chord> chords)
    {
        for (Chord c : chords)
            bits_ |= std::uint16_t(1u << unsigned(c));
    }
    bool contains(Chord c) const { return bits_ & (1u << unsigned(c)); }
    void insert(Chord c) { bits_ |= std::uint16_t(1u << unsigned(c)); }
    bool empty() const { return bits_ == 0; }
    int size() const;
    ChordSet minus(ChordSet other) const;
    bool operator==(const ChordSet&) const = default;
    // "I, IV, V, vi, viio": diatonic chords in scale order, then borrowed.
    QString list() const;

private:
    std::uint16_t bits_ = 0;
};

// The chords a level's files use: the chords its caption names; all seven
// diatonic chords for the mixed levels; those plus the named borrowed
// chords for the borrowed levels. Raises std::runtime_error for a caption
// that names something else.
ChordSet chordsOfLevel(const LevelEntry& level);

// The chords a level introduces, which its questions dwell on: the
// borrowed chords it names, or what it adds to the level before it.
ChordSet newChordsOfLevel(const LevelEntry& level);

// Key signature of the major key: sharps positive, flats negative.
int keySignature(ChordTables::Key key);

}
