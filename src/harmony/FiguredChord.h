#pragma once

#include "harmony/FiguredSymbol.h"
#include "harmony/SpelledNote.h"
#include "harmony/Tonality.h"

#include <QString>
#include <optional>
#include <vector>

// A figured symbol in a key: its notes as written, its bass, its quality,
// and how the answer modes show it.
//
// Spelling: the root takes its letter from the scale degree (the n-th
// degree the n-th letter from the tonic's), an applied dominant the letter
// a fifth above its target's root, and every chord tone the next letter but
// one; the accidental is whatever makes the letter sound the right pitch.
// So V/V in Eb is F, V7/ii in Db Bb7, viiø7 in F# E#ø7, VI in Ab Fb. Which
// pitch a symbol names is fixed by the symbol, not by the key's mode: the
// course's twelve triads already hold the parallel minor's (III, VI, iv,
// ...), so a minor key spells "VI" as its own submediant and a major key as
// the borrowed one.
//
// Chord-symbol mode writes the root and a suffix ("", "m", "dim", "7",
// "m7", "ø7", "dim7"), and an inversion as a slash and its bass ("G/B",
// "G7/D"). Quality mode names the chord's sound alone ("Maj", "min", "dim",
// "Dom7", "min7", "ø7", "dim7"): an inversion shows as its chord's quality,
// since inverting a chord keeps its quality and the bass is a question of
// its own.
class FiguredChord {
public:
    enum class Quality { Major, Minor, Diminished, Dominant7, Minor7, HalfDiminished7, Diminished7 };

    // Raises std::invalid_argument when a note of the chord would need more
    // than a double sharp or flat in the key.
    FiguredChord(const FiguredSymbol& symbol, const Tonality& key);

    const FiguredSymbol& symbol() const { return symbol_; }
    const Tonality& key() const { return key_; }
    // Root, third, fifth, and the seventh when there is one.
    const std::vector<SpelledNote>& tones() const { return tones_; }
    SpelledNote root() const { return tones_.front(); }
    SpelledNote bass() const { return tones_[size_t(symbol_.inversion())]; }
    // Of the tones, in the same order.
    std::vector<int> pitchClasses() const;
    Quality quality() const;
    // The note a dominant leans up from: the key's leading tone in V and
    // vii chords, the target's in an applied one; none in other chords.
    std::optional<SpelledNote> leadingTone() const;
    // The root of the chord an applied dominant resolves to.
    std::optional<SpelledNote> targetRoot() const;

    // "G/B", "G7", "Bø7", "Ebm", "E#dim".
    QString chordSymbol() const;
    // "Maj", "min", "dim", "Dom7", "min7", "ø7", "dim7".
    QString qualityName() const;

private:
    FiguredSymbol symbol_;
    Tonality key_;
    std::vector<SpelledNote> tones_;
    std::optional<SpelledNote> targetRoot_;
};
