#pragma once

#include "harmony/ChordGrammar.h"
#include "harmony/FiguredChord.h"

#include <array>
#include <functional>
#include <vector>

class CourseRandom;

// Four parts for one chord, as MIDI key numbers: the bass and the three
// upper parts from low to high.
struct Voicing {
    int bass;
    std::array<int, 3> upper;
};

// Sets a progression for four parts as a piano plays a chorale: the root in
// the bass, the upper three in close position (the third doubled instead
// of the root in diminished chords), each upper part moving to the nearest
// tone of the next chord with common tones held, no parallel fifths or
// octaves where a smooth alternative exists, no crossing, all within a
// comfortable range.
class Voicer {
public:
    static constexpr int kBassLow = 40;    // E2
    static constexpr int kBassHigh = 62;   // D4
    static constexpr int kUpperLow = 55;   // G3
    static constexpr int kUpperHigh = 81;  // A5

    // The first chord's top part is drawn from a few comfortable spots.
    std::vector<Voicing> voice(const ChordGrammar::Progression& p, ChordTables::Key key, CourseRandom& random) const;
    // Any run of chords, the first with its top part near `topTarget`.
    std::vector<Voicing> voice(const std::vector<Harmony::Chord>& chords, ChordTables::Key key, int topTarget) const;

    // Every voicing of one chord the voicer may choose, in a fixed order.
    static std::vector<Voicing> candidates(Harmony::Chord chord, ChordTables::Key key);
    // The same for any triad: root, third and fifth as pitch classes.
    static std::vector<Voicing> candidates(const std::array<int, 3>& tones, bool diminished);
    // What moving from one voicing to the next costs; lower is smoother.
    static int cost(const Voicing& from, const Voicing& to);

    // A figured chord: its bass note in the bass, the other parts in close
    // position (the top within an octave of the tenor), above the bass. A
    // triad in root position as above; in first inversion any tone doubled
    // but the leading tone (so the bass of viio6 and iio6, never their root
    // or fifth, and never the bass of V6); in second inversion the bass
    // doubled; a seventh chord complete, each tone once.
    static std::vector<Voicing> candidates(const FiguredChord& chord);
    // A run of figured chords, as smoothly as the plain ones and, where any
    // way allows, keeping every rule of VoiceLeadingRules.
    std::vector<Voicing> voice(const std::vector<FiguredChord>& chords, int topTarget) const;

private:
    // The cheapest path through each chord's candidates, a step from
    // candidate `from` of bar - 1 to candidate `to` of bar costing step().
    static std::vector<Voicing> smoothest(const std::vector<std::vector<Voicing>>& options, int topTarget,
                                          const std::function<int(size_t bar, size_t from, size_t to)>& step);
};
