#pragma once

#include "answering/ChordTables.h"
#include "harmony/SpelledNote.h"

#include <QString>
#include <vector>

// The key of a piece: its tonic as written and its mode, one of the fifteen
// major and fifteen minor keys of up to seven sharps or flats. The program's
// own keys (ChordTables::Key) name a tonic; with a mode each is one of these.
// Chords are spelled from it letter by letter: the chord on the n-th degree
// takes the n-th letter from the tonic's.
class Tonality {
public:
    enum class Mode { Major, Minor };

    // Raises std::invalid_argument for a key of more than seven sharps or
    // flats (D# major, Fb minor, ...).
    Tonality(SpelledNote tonic, Mode mode);

    // A key of the program, as its titles write it (ChordTables::titlePrefix).
    static Tonality ofProgramKey(ChordTables::Key key, Mode mode);
    // The thirty keys, major from seven flats to seven sharps, then minor.
    static std::vector<Tonality> all();

    SpelledNote tonic() const { return tonic_; }
    Mode mode() const { return mode_; }
    bool isMinor() const { return mode_ == Mode::Minor; }
    // Sharps positive, flats negative.
    int signature() const;
    // "Eb major", "G# minor".
    QString name() const;

    bool operator==(const Tonality&) const = default;

private:
    SpelledNote tonic_;
    Mode mode_;
};
