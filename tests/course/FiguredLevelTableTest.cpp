// The second course's table: its files in order without a gap, its names
// apart from the first course's and from every teacher's set, and its next
// file step.

#include "course/FiguredLevelTable.h"
#include "harmony/FiguredGrammar.h"
#include "questions/LevelTable.h"
#include "sets/SetName.h"

#include <gtest/gtest.h>

// Walks the second course's level table and checks that its levels share out the file numbers from
// 1 upward, and that looking up a level by item or by file number leads back to the same entry.
// The first test works out the file count from the levels themselves; the other two then rely on
// fileCount() as the end of their loops. Names are checked both ways, from number to name and from
// name to number.
TEST(FiguredLevelTable, LevelsCoverTheFilesInOrderWithChordsTheGrammarKnows)
{
    int expected = 1;
    for (const FiguredLevel& level : FiguredLevelTable::levels()) {
        EXPECT_EQ(level.firstFile, expected) << level.item;
        EXPECT_GE(level.lastFile, level.firstFile) << level.item;
        // A level of files 1 to 3 makes 4 the next expected start, so a gap or an overlap shows at
        // the following level.
        expected = level.lastFile + 1;
        // Addresses are compared, not contents: find() has to return the table's own entry.
        EXPECT_EQ(FiguredLevelTable::find(QLatin1String(level.item)), &level);
        EXPECT_EQ(LevelTable::find(QLatin1String(level.item)), nullptr) << level.item << " is a first-course item";
        const auto mode = level.minor ? Tonality::Mode::Minor : Tonality::Mode::Major;
        const QStringList chords = FiguredLevelTable::chords(level);
        for (const QString& s : FiguredLevelTable::newChords(level))
            EXPECT_TRUE(chords.contains(s)) << level.item << ": new chord " << s.toStdString() << " not among its chords";
        EXPECT_NO_THROW(FiguredGrammar(mode, chords)) << level.item;
        for (int n = level.firstFile; n <= level.lastFile; ++n)
            EXPECT_EQ(FiguredLevelTable::forFile(n), &level);
    }
    // After the loop, expected is one past the last file, so it yields the count and also the
    // first number that belongs to no level.
    EXPECT_EQ(FiguredLevelTable::fileCount(), expected - 1);
    EXPECT_EQ(FiguredLevelTable::forFile(0), nullptr);
    EXPECT_EQ(FiguredLevelTable::forFile(expected), nullptr);
}

TEST(FiguredLevelTable, NamesNeitherTheFirstCourseNorATeachersSetCanTake)
{
    for (int n = 1; n <= FiguredLevelTable::fileCount(); ++n) {
        const QString base = FiguredLevelTable::fileBase(n);
        EXPECT_EQ(FiguredLevelTable::questionFile(n), base + QStringLiteral(".zav"));
        EXPECT_FALSE(LevelTable::inCourseNumbering(base)) << base.toStdString();
        // No set may take the name, so none writes or owns these files.
        EXPECT_FALSE(SetName::teachersProblem(base).isEmpty()) << base.toStdString();
        for (int q : {1, 20})
            EXPECT_TRUE(FiguredLevelTable::midiFile(n, q).startsWith(base + QLatin1Char('_')));
        EXPECT_EQ(FiguredLevelTable::fileNumberOf(base), n);
        EXPECT_EQ(FiguredLevelTable::fileNumberOf(FiguredLevelTable::questionFile(n)), n);
    }
    // The file number is padded to two digits, 7 becoming 07.
    EXPECT_EQ(FiguredLevelTable::midiFile(7, 13), QStringLiteral("Figured 07_13.mid"));
    // Near misses: the whole name has to match, with its case, its padding and a number the table
    // holds.
    for (const char* other : {"Figured 7", "Figured 00", "Figured 99", "figured 01", "Figured 01.mid", "Questions01",
                              "Figured 01 ", "xFigured 01"})
        EXPECT_EQ(FiguredLevelTable::fileNumberOf(QLatin1String(other)), std::nullopt) << other;
}

TEST(FiguredLevelTable, TheNextFileIsTheFollowingNumberUntilTheLast)
{
    for (int n = 1; n < FiguredLevelTable::fileCount(); ++n)
        EXPECT_EQ(FiguredLevelTable::nextFile(n), n + 1);
    EXPECT_EQ(FiguredLevelTable::nextFile(FiguredLevelTable::fileCount()), std::nullopt);
    EXPECT_EQ(FiguredLevelTable::nextFile(0), std::nullopt);
}
