#include "harmony/ChordGrammar.h"

namespace ChordGrammar {
namespace {

using Harmony::Chord;
using Harmony::ChordSet;

struct Row {
    Chord from;
    ChordSet strong;
    ChordSet weak;
};

// The tonic goes anywhere; the others follow the usual flow towards the
// dominant and home (iii -> vi -> ii/IV -> V/viio -> I). Borrowed chords
// move as they do in the minor key.
const std::array<Row, Harmony::kChords> kMoves = {{
    {Chord::I,
     {Chord::ii, Chord::iii, Chord::IV, Chord::V, Chord::vi, Chord::viio, Chord::i, Chord::iio, Chord::iv,
      Chord::VI},
     {}},
    {Chord::ii, {Chord::V, Chord::viio}, {}},
    // iii -> I falls a third and keeps two tones; it is the mediant's only
    // way on where neither vi nor IV is at hand.
    {Chord::iii, {Chord::vi, Chord::IV}, {Chord::I}},
    {Chord::IV, {Chord::V, Chord::viio, Chord::I, Chord::ii, Chord::iv}, {}},
    {Chord::V, {Chord::I, Chord::vi, Chord::VI}, {Chord::i}},
    {Chord::vi, {Chord::ii, Chord::IV, Chord::iv, Chord::iio}, {Chord::V, Chord::iii}},
    {Chord::viio, {Chord::I, Chord::i}, {Chord::vi, Chord::V}},
    {Chord::i, {Chord::iv, Chord::VI, Chord::V, Chord::iio, Chord::viio}, {}},
    // Not iio -> viio: with the third doubled in both, the doubled parts
    // would move in octaves.
    {Chord::iio, {Chord::V}, {}},
    // The course does not use III; it keeps its minor-key tendency.
    {Chord::III, {Chord::VI, Chord::iv}, {}},
    {Chord::iv, {Chord::V, Chord::I, Chord::viio, Chord::i}, {Chord::iio}},
    {Chord::VI, {Chord::iv, Chord::iio, Chord::V, Chord::ii}, {}},
}};

struct Search {
    ChordSet set;
    Progression p{};
    std::vector<Progression>* out;

    void extend(int bar)
    {
        if (bar == kBars - 1) {
            // The final bar is the tonic, reached by a cadence.
            if (isCadence(p[kBars - 2]) && set.contains(p[kBars - 2])) {
                p[kBars - 1] = Chord::I;
                out->push_back(p);
            }
            return;
        }
        for (int c = 0; c < Harmony::kChords; ++c) {
            const Chord next = Chord(c);
            if (!set.contains(next) || move(p[size_t(bar - 1)], next) == Move::Forbidden)
                continue;
            if (bar >= 2 && p[size_t(bar - 1)] == next && p[size_t(bar - 2)] == next)
                continue;
            if (bar == kBars - 2 && !isCadence(next))
                continue;
            p[size_t(bar)] = next;
            extend(bar + 1);
        }
    }
};

}

Move move(Chord from, Chord to)
{
    if (from == to)
        return Move::Repeat;
    const Row& row = kMoves[size_t(from)];
    if (row.strong.contains(to))
        return Move::Strong;
    if (row.weak.contains(to))
        return Move::Weak;
    return Move::Forbidden;
}

bool isCadence(Chord penultimate)
{
    return penultimate == Chord::V || penultimate == Chord::viio || penultimate == Chord::IV
        || penultimate == Chord::iv;
}

std::vector<Progression> enumerate(ChordSet set)
{
    std::vector<Progression> out;
    if (!set.contains(Chord::I))
        return out;
    Search s{set, {}, &out};
    s.p[0] = Chord::I;
    s.extend(1);
    return out;
}

int weakMoves(const Progression& p)
{
    int n = 0;
    for (size_t k = 1; k < p.size(); ++k)
        n += move(p[k - 1], p[k]) == Move::Weak;
    return n;
}

int changes(const Progression& p)
{
    int n = 0;
    for (size_t k = 1; k < p.size(); ++k)
        n += p[k] != p[k - 1];
    return n;
}

int barsWith(const Progression& p, ChordSet set)
{
    int n = 0;
    for (size_t k = 1; k < p.size(); ++k)
        n += set.contains(p[k]);
    return n;
}

int distinct(const Progression& p)
{
    ChordSet seen;
    for (Chord c : p)
        seen.insert(c);
    return seen.size();
}

}
