// The second course's planner on levels of its own: full files voiced
// without a fault, the same plan from the same seed, and a clear refusal
// where a level's chords cannot fill its files.

#include "course/FiguredLevelTable.h"
#include "course/FiguredPlanner.h"
#include "harmony/CourseRandom.h"

#include <gtest/gtest.h>
#include <set>

TEST(FiguredPlanner, FillsEachFileWithFaultlessQuestionsGradedFromEasyToHard)
{
    const FiguredLevel level{"Test", "I6 and V6", 1, 3, false, "I I6 ii IV V V6 vi", "I6 V6"};
    CourseRandom random(11);
    const auto files = FiguredPlanner(level, random).plan();
    ASSERT_EQ(files.size(), 3u);
    std::set<QString> seen;
    int previousTotal = 0;
    for (const auto& file : files) {
        ASSERT_EQ(file.size(), 20u);
        std::set<int> keys;
        std::set<QString> heard;
        int total = 0;
        for (const FiguredQuestion& q : file) {
            heard.insert(q.progression.begin(), q.progression.end());
            const QString text = q.progression.join(QLatin1Char(' '));
            EXPECT_TRUE(seen.insert(text).second) << text.toStdString() << " twice";
            EXPECT_EQ(FiguredGrammar::problem(q.progression, Tonality::Mode::Major), QString());
            const auto chords = FiguredPlanner::chordsOf(q.progression, Tonality::ofProgramKey(q.key, Tonality::Mode::Major));
            EXPECT_TRUE(FiguredPlanner::faults(chords, q.voicing).empty()) << text.toStdString();
            keys.insert(int(q.key));
            total += FiguredPlanner::difficulty(q.progression, FiguredLevelTable::newChords(level));
        }
        EXPECT_EQ(keys.size(), size_t(ChordTables::kKeys));
        EXPECT_TRUE(heard.count(QStringLiteral("I6")) && heard.count(QStringLiteral("V6")));
        EXPECT_GE(total, previousTotal) << "a later file is easier";
        previousTotal = total;
    }
    CourseRandom again(11);
    const auto replay = FiguredPlanner(level, again).plan();
    for (size_t f = 0; f < files.size(); ++f)
        for (size_t q = 0; q < files[f].size(); ++q) {
            EXPECT_EQ(replay[f][q].progression, files[f][q].progression);
            EXPECT_EQ(replay[f][q].key, files[f][q].key);
        }
}

TEST(FiguredPlanner, RefusesALevelWhoseChordsCannotFillItsFiles)
{
    const struct {
        FiguredLevel level;
        const char* message;
    } cases[] = {
        // No eight bars of I and V end in a cadence without a chord held.
        {{"Tiny", "I and V", 1, 2, false, "I V", "V"},
         "Tiny (I and V): its chords allow only 0 progressions, and its files need 40"},
        // Progressions enough for a file, too few for ten.
        {{"Short", "I6", 1, 10, false, "I I6 IV V", "I6"}, "Short (I6): its chords allow only"},
    };
    for (const auto& c : cases) {
        CourseRandom random(3);
        try {
            FiguredPlanner(c.level, random).plan();
            ADD_FAILURE() << c.level.item << " planned";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QLatin1String(c.message))) << e.what();
        }
    }
}
