#pragma once

#include "answering/ChordTables.h"
#include "harmony/Tonality.h"
#include "harmony/VoiceLeadingRules.h"
#include "harmony/Voicer.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

class CourseRandom;

// One question of a teacher's set of figured chords: its symbols as the
// question file writes them, its key and mode, and its four parts.
struct FiguredSetQuestion {
    QStringList progression;
    ChordTables::Key key = ChordTables::Key::C;
    Tonality::Mode mode = Tonality::Mode::Major;
    std::vector<Voicing> voicing;

    Tonality tonality() const { return Tonality::ofProgramKey(key, mode); }
};

// A progression a teacher wrote, with the line of the file it stands on.
struct GivenProgression {
    int line = 0;
    QStringList symbols;
};

// The questions of a teacher's set that uses figures (or a minor key): the
// same rules as a set of plain chords, over the figured grammar
// (FiguredGrammar) and voiced by the figured voicer without a fault of
// VoiceLeadingRules wherever the chords allow.
namespace FiguredSetPlanner {

// `count` questions over progressions of the symbols (as the grammar's
// tables write them) in the mode: as many different progressions as the
// count allows, the easiest first, every chord heard where the count
// allows, never one progression twice in one key, the keys used evenly,
// each voiced without a fault (a progression whose voicing in a key has
// one is heard in another key, or another progression is). Raises
// std::invalid_argument when the chords allow no progression, cannot use
// one of them, or cannot give `count` questions, saying how many they can.
std::vector<FiguredSetQuestion> fromChords(const QStringList& chords, Tonality::Mode mode,
                                           std::span<const ChordTables::Key> keys, int count, CourseRandom& random);

// The given progressions in their order, the keys taken in turn, each
// voiced as the rules allow; what no voicing of a line in its key avoids
// is added to `warnings` ("line 3, bar 5: parallel fifths ...; the
// question is written with it"). Raises
// std::invalid_argument naming the line and chord of a symbol that cannot
// be written in its key.
std::vector<FiguredSetQuestion> fromProgressions(const std::vector<GivenProgression>& progressions,
                                                 Tonality::Mode mode, std::span<const ChordTables::Key> keys,
                                                 CourseRandom& random, QStringList& warnings);

// One question of the symbols in the key and mode, voiced as the rules
// allow; what no voicing tried avoids is left in `faults`.
FiguredSetQuestion voiced(const QStringList& symbols, ChordTables::Key key, Tonality::Mode mode, CourseRandom& random,
                          std::vector<VoiceLeadingRules::Fault>* faults = nullptr);

// The symbols the questions use, in the order of the mode's grammar
// table, those it lacks after them as they first come: "I, I6, V7, V43/V".
QString chordList(const std::vector<FiguredSetQuestion>& questions);

}
