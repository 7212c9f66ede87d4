#pragma once

#include "harmony/Harmony.h"

#include <array>
#include <vector>

// Which chord may follow which, after the tendencies of common-practice
// harmony, and the progressions a chord set allows under them.
namespace ChordGrammar {

inline constexpr int kBars = 8;
using Progression = std::array<Harmony::Chord, kBars>;

enum class Move {
    Forbidden,
    Repeat,  // the same chord again (at most two bars running)
    Strong,  // the usual tendency (ii -> V, V -> I, vi -> ii, ...)
    Weak,    // heard in the literature, used where a level offers little else
};

Move move(Harmony::Chord from, Harmony::Chord to);

// The chord before the final I forms a cadence: V-I, viio-I, IV-I or iv-I.
bool isCadence(Harmony::Chord penultimate);

// Every progression of eight bars over the set that starts on I, moves
// only by allowed moves, never holds a chord for three bars and ends in a
// cadence, in a fixed order.
std::vector<Progression> enumerate(Harmony::ChordSet set);

int weakMoves(const Progression& p);
// Bars (after the first) whose chord differs from the bar before.
int changes(const Progression& p);
// Bars (after the first) whose chord is in the set.
int barsWith(const Progression& p, Harmony::ChordSet set);
// Different chords in the progression.
int distinct(const Progression& p);

}
