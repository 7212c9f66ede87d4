#pragma once

#include "notation/KeySignature.h"
#include "notation/SpelledPitch.h"

#include <QString>
#include <array>
#include <optional>

// Spells the notes of one bar in a key: the tones of the bar's chord by
// the chord's letters (root on its scale degree, third and fifth a third
// and a fifth above, so "III" in C is E flat, G, B flat and "V" in A minor
// E, G sharp, B), any other note by the key's scale, and a note outside the
// scale by the neighbouring degree that needs the plainer sign.
class PitchSpeller {
public:
    // Root, third and fifth of a chord: letters and pitch classes.
    struct ChordTones {
        std::array<int, 3> letters;
        std::array<int, 3> pitchClasses;
    };

    // `symbol` is one of the twelve function symbols, or anything else for
    // a bar spelled by the scale alone.
    PitchSpeller(const KeySignature& key, const QString& symbol);

    static std::optional<ChordTones> chordTones(const KeySignature& key, const QString& symbol);

    SpelledPitch spell(int midiKey) const;
    // 0 root, 1 third, 2 fifth, or none for a note outside the chord.
    std::optional<int> chordMember(int midiKey) const;

private:
    KeySignature key_;
    std::optional<ChordTones> chord_;
};
