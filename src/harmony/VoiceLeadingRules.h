#pragma once

#include "harmony/FiguredChord.h"
#include "harmony/Voicer.h"

#include <QString>
#include <vector>

// One chord of a progression as it sounds: the chord and its four parts.
struct VoicedChord {
    FiguredChord chord;
    Voicing voicing;
};

// The rules of four-part writing the figured vocabulary asks for, each
// checked on one chord change and named when broken:
// - no parallel fifths or octaves: two parts a perfect fifth or an octave
//   (or unison) apart that both move the same way to the same interval;
// - a chord's seventh is prepared (the same note sounds in the chord
//   before) or entered by step, unless the chord before is the same
//   seventh chord inverted;
// - a chord's seventh resolves down by step (unless the chord is held and
//   only inverted, or the seventh is held into a tonic six-four, over whose
//   V it then resolves);
// - the leading tone rises a semitone where the next chord has that note;
//   in an inner part of V or V7 it may instead fall to the next chord's
//   fifth, as in a complete V7-I;
// - the leading tone of a dominant (V, viio, an applied V) is never
//   doubled;
// - a six-four chord is cadential (I64 or i64 with V over the same bass
//   after it), passing (the bass moving by step through it the same way)
//   or over a pedal (the bass held before and after it);
// - an applied dominant goes to its target (V/V also to the cadential
//   six-four before V).
// The parts are named bass, tenor, alto and soprano, from low to high.
class VoiceLeadingRules {
public:
    enum class Rule {
        ParallelFifths,
        ParallelOctaves,
        SeventhNotResolved,
        LeadingToneNotResolved,
        DoubledLeadingTone,
        SixFourUnprepared,
        AppliedNotResolved,
        SeventhNotPrepared,
    };

    struct Fault {
        Rule rule;
        QString text;  // "parallel fifths between the bass and the soprano"
        int bar = 0;   // in a progression, from 0: where the fault sounds
    };

    // What one chord breaks on its own (a doubled leading tone).
    static std::vector<Fault> checkChord(const VoicedChord& chord);
    // What the change from one chord to the next breaks, the second chord's
    // own faults included.
    static std::vector<Fault> checkChange(const VoicedChord& from, const VoicedChord& to);
    // A six-four chord with the chords on either side.
    static std::vector<Fault> checkSixFour(const VoicedChord& before, const VoicedChord& sixFour,
                                           const VoicedChord& after);
    // Every chord and change of a progression, each six-four chord with its
    // neighbours (one at either end has a neighbour missing and is a fault).
    static std::vector<Fault> checkProgression(const std::vector<VoicedChord>& chords);
};
