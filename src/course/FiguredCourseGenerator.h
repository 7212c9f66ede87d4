#pragma once

#include "answering/ChordTables.h"
#include "course/CourseGenerator.h"

#include <QString>
#include <cstdint>

struct FiguredLevel;

// Writes the second course into an installation folder's ChordQuests/:
// "Figured 01.zav" to the last file of FiguredLevelTable and the MIDI file
// of every question, each voiced without a fault of VoiceLeadingRules. The
// same seed gives the same bytes.
class FiguredCourseGenerator {
public:
    explicit FiguredCourseGenerator(std::uint32_t seed = CourseGenerator::kSeed) : seed_(seed) {}

    // Raises std::runtime_error with the path when a file cannot be
    // written, or naming the level whose questions cannot all be voiced.
    CourseGenerator::Summary writeQuestions(const QString& installFolder) const;

    // "Eb Maj  V/V and V7/V", "F# min  Minor keys: i6, iv6, iio6, i64": the
    // key and mode in the first six characters, as the first course's.
    static QString title(ChordTables::Key key, const FiguredLevel& level);
    // Slower at the course's start, faster later, within 60..100.
    static int tempoFor(int fileNumber, int jitter);

private:
    std::uint32_t seed_;
};
