#include "notation/PitchSpeller.h"

#include <cstdlib>

namespace {

struct Numeral {
    const char* symbol;
    int degree;    // 0 tonic .. 6 leading tone
    int semitones; // root above the tonic
    int third;     // semitones root to third
    int fifth;     // semitones root to fifth
};

// The major key's chords and those borrowed from its parallel minor.
constexpr std::array<Numeral, 12> kNumerals = {{
    {"I", 0, 0, 4, 7},   {"ii", 1, 2, 3, 7},  {"iii", 2, 4, 3, 7}, {"IV", 3, 5, 4, 7},
    {"V", 4, 7, 4, 7},   {"vi", 5, 9, 3, 7},  {"viio", 6, 11, 3, 6},
    {"i", 0, 0, 3, 7},   {"iio", 1, 2, 3, 6}, {"III", 2, 3, 4, 7}, {"iv", 3, 5, 3, 7},
    {"VI", 5, 8, 4, 7},
}};

int mod(int a, int b) { return ((a % b) + b) % b; }

// The alteration that makes `letter` sound as `pitchClass`, -6..5.
int alterFor(int letter, int pitchClass) { return mod(pitchClass - SpelledPitch::naturalPitchClass(letter) + 6, 12) - 6; }

}

PitchSpeller::PitchSpeller(const KeySignature& key, const QString& symbol)
    : key_(key), chord_(chordTones(key, symbol))
{
}

std::optional<PitchSpeller::ChordTones> PitchSpeller::chordTones(const KeySignature& key, const QString& symbol)
{
    for (const Numeral& n : kNumerals) {
        if (symbol != QLatin1String(n.symbol))
            continue;
        const int rootLetter = mod(key.tonicLetter() + n.degree, 7);
        const int root = mod(key.tonicPitchClass() + n.semitones, 12);
        return ChordTones{{rootLetter, mod(rootLetter + 2, 7), mod(rootLetter + 4, 7)},
                          {root, mod(root + n.third, 12), mod(root + n.fifth, 12)}};
    }
    return std::nullopt;
}

std::optional<int> PitchSpeller::chordMember(int midiKey) const
{
    if (chord_)
        for (int i = 0; i < 3; ++i)
            if (chord_->pitchClasses[size_t(i)] == mod(midiKey, 12))
                return i;
    return std::nullopt;
}

SpelledPitch PitchSpeller::spell(int midiKey) const
{
    const int pc = mod(midiKey, 12);
    if (const auto member = chordMember(midiKey)) {
        const int letter = chord_->letters[size_t(*member)];
        const int alter = alterFor(letter, pc);
        // A key as far out as A flat minor spells its VI (F flat) within a
        // double flat; a farther one falls back on the scale.
        if (alter >= -2 && alter <= 2)
            return SpelledPitch::of(midiKey, letter, alter);
    }
    for (int letter = 0; letter < 7; ++letter)
        if (alterFor(letter, pc) == key_.alteration(letter))
            return SpelledPitch::of(midiKey, letter, key_.alteration(letter));
    // Between two scale tones a whole step apart: the lower one raised or
    // the upper one lowered, whichever needs the plainer sign (F natural,
    // not E sharp, in G major); of two as plain, raised in sharp and minor
    // keys, lowered in the others.
    const bool raise = key_.minor() || key_.fifths() > 0;
    std::optional<SpelledPitch> best;
    for (int letter = 0; letter < 7; ++letter)
        for (const int step : {1, -1}) {
            const int alter = key_.alteration(letter) + step;
            if (alterFor(letter, pc) != alter)
                continue;
            const bool better = !best || std::abs(alter) < std::abs(best->alter)
                                || (std::abs(alter) == std::abs(best->alter) && (step > 0) == raise);
            if (better)
                best = SpelledPitch::of(midiKey, letter, alter);
        }
    if (best)
        return *best;
    return SpelledPitch::of(midiKey, 0, alterFor(0, pc));  // not reached for a diatonic scale
}
