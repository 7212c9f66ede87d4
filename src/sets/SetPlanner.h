#pragma once

#include "course/LevelPlanner.h"

#include <span>
#include <vector>

class CourseRandom;

// The questions of a teacher's set: which progression in which key.
namespace SetPlanner {

// How many questions the chords allow: their different progressions under
// the course's rules, each once in every key.
int possibleQuestions(Harmony::ChordSet chords, int keys);

// `count` questions over progressions of the chords that follow the
// course's rules: as many different progressions as the count allows,
// the smoothest first, every chord heard where the count allows, never one
// progression twice in one key, the keys used evenly. Raises
// std::invalid_argument when the chords cannot give `count` questions,
// saying how many they can.
std::vector<PlannedQuestion> fromChords(Harmony::ChordSet chords, std::span<const ChordTables::Key> keys, int count,
                                        CourseRandom& random);

// The given progressions in their order, the keys taken in turn.
std::vector<PlannedQuestion> fromProgressions(const std::vector<ChordGrammar::Progression>& progressions,
                                              std::span<const ChordTables::Key> keys);

// The chords the questions use.
Harmony::ChordSet chordsOf(const std::vector<PlannedQuestion>& questions);

}
