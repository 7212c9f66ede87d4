#pragma once

#include "harmony/ChordGrammar.h"

#include <span>
#include <vector>

struct LevelEntry;
class CourseRandom;

// One question of a file: what is played, and in which key.
struct PlannedQuestion {
    ChordGrammar::Progression progression;
    ChordTables::Key key;
};

// The questions of the files of one level, or of a run of levels over the
// same chords (the mixed diatonic levels), graded as one. Each file holds
// twenty questions over exactly the level's chords, all of them heard
// somewhere in the file; as many different progressions as the chords
// allow (up to twenty), never one progression twice in the same key; the
// level's new chords in every question where the chords allow; keys spread
// over the eleven of the chord-symbol table; and later files no easier than
// earlier ones (more chord changes, more of the new chords, more
// different chords).
class LevelPlanner {
public:
    static constexpr int kQuestionsPerFile = 20;

    LevelPlanner(std::span<const LevelEntry> levels, CourseRandom& random);

    // One list per file, in file order. Raises std::runtime_error when the
    // chords cannot make a file.
    std::vector<std::vector<PlannedQuestion>> plan();

    int fileCount() const { return files_; }
    Harmony::ChordSet chords() const { return chords_; }
    Harmony::ChordSet newChords() const { return newChords_; }

    // How hard a progression is to take down: its chord changes, its bars
    // with the new chords and the number of different chords.
    static int difficulty(const ChordGrammar::Progression& p, Harmony::ChordSet newChords);

    // `count` questions over the different progressions in turn, each in
    // the least used of `keys` that it has not had yet (ties broken by a
    // shuffled order of the keys), then shuffled. Raises
    // std::runtime_error when a progression would come twice in one key.
    static std::vector<PlannedQuestion> assignKeys(const std::vector<ChordGrammar::Progression>& distinct, int count,
                                                   std::span<const ChordTables::Key> keys, CourseRandom& random);

private:
    using Progression = ChordGrammar::Progression;

    std::vector<Progression> pool(const std::vector<Progression>& all);
    std::vector<Progression> pickFile(std::span<const Progression> window, const std::vector<Progression>& pool);

    CourseRandom& random_;
    Harmony::ChordSet chords_;
    Harmony::ChordSet newChords_;
    int files_ = 0;
};
