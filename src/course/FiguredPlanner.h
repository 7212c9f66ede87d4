#pragma once

#include "answering/ChordTables.h"
#include "harmony/FiguredGrammar.h"
#include "harmony/VoiceLeadingRules.h"
#include "harmony/Voicer.h"

#include <QStringList>
#include <vector>

struct FiguredLevel;
class CourseRandom;

// One question of the second course: its symbols, its key and the four
// parts it is played in.
struct FiguredQuestion {
    FiguredGrammar::Progression progression;
    ChordTables::Key key;
    std::vector<Voicing> voicing;
};

// The questions of one level of the second course. Progressions are drawn
// from the figured grammar over the level's chords; each holds one of the
// level's new chords (a mixed level's, five different chords at least),
// and each file holds every new chord;
// no progression comes twice in the level; the files go from the easiest
// progressions to the hardest, a later file never easier in all than the
// one before; each file spreads its twenty questions over
// the eleven keys. A progression whose voicing breaks a rule of
// VoiceLeadingRules in its key is never written: another takes its place.
class FiguredPlanner {
public:
    static constexpr int kQuestionsPerFile = 20;

    FiguredPlanner(const FiguredLevel& level, CourseRandom& random);

    // One list per file, in file order. Raises std::runtime_error naming
    // the level when its chords cannot fill a file with progressions
    // voiced without a fault.
    std::vector<std::vector<FiguredQuestion>> plan();

    // The level's new chords heard, the different chords, the inverted
    // and seventh chords: how hard a progression is to take down.
    static int difficulty(const FiguredGrammar::Progression& p, const QStringList& newChords);
    // The progression's symbols in the key of its mode.
    static std::vector<FiguredChord> chordsOf(const FiguredGrammar::Progression& p, const Tonality& key);
    // What a voicing of the chords breaks.
    static std::vector<VoiceLeadingRules::Fault> faults(const std::vector<FiguredChord>& chords,
                                                        const std::vector<Voicing>& voicing);

private:
    std::vector<FiguredGrammar::Progression> pool();
    bool belongs(const FiguredGrammar::Progression& p) const;

    const FiguredLevel& level_;
    CourseRandom& random_;
    Tonality::Mode mode_;
    QStringList chords_;
    QStringList newChords_;
    int files_;
};
