#pragma once

#include <QString>

// A pitch as it is written: a letter (C = 0 to B = 6), its alteration in
// semitones (-2 double flat to +2 double sharp) and the octave of the
// letter (C4 is middle C; B#3 sounds as C4, Cb4 as B3).
struct SpelledPitch {
    int letter = 0;
    int alter = 0;
    int octave = 4;

    // Semitones of the natural letter above C.
    static int naturalPitchClass(int letter);
    // The spelling of a MIDI key with the given letter and alteration; the
    // octave follows from the key.
    static SpelledPitch of(int midiKey, int letter, int alter);

    int midiKey() const;
    // Letters counted from C0: one step a line or a space on a staff.
    int diatonicStep() const { return octave * 7 + letter; }
    // "D5", "F#4", "Bb3", "Cx4", "Ebb4".
    QString name() const;
    // For speech: "D5", "F sharp 4", "B flat 3", "C double sharp 4".
    QString spoken() const;
    bool operator==(const SpelledPitch&) const = default;
};
