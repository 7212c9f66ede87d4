/*
 * Holds the level table against the 77 numbered question files from several sides: its own rows,
 * the lookups by item and by file number, and the text comparison that picks the menu items to
 * check. The ranges are first proved to join without gaps. The test over all file numbers then
 * takes the row from forFile as the expectation for itemsToCheck, so a disagreement between the
 * two lookups shows. The course numbering is a plain rule on names and is tried with names alone.
 */
#include "questions/LevelTable.h"

#include <gtest/gtest.h>

TEST(LevelTable, ThirtyTwoLevelsCoverEveryFileOnce)
{
    const auto levels = LevelTable::levels();
    ASSERT_EQ(levels.size(), 32u);
    // Carries the number at which the next level must start, so a gap or an overlap is reported at
    // the level where it happens.
    int expectedFirst = 1;
    for (const auto& level : levels) {
        EXPECT_EQ(level.firstFile, expectedFirst) << level.item;
        EXPECT_GE(level.lastFile, level.firstFile) << level.item;
        expectedFirst = level.lastFile + 1;
    }
    // One past the last file: the final level has to end at 77.
    EXPECT_EQ(expectedFirst, 78);
}

TEST(LevelTable, RowsAsTheMenuShowsThem)
{
    struct Row { const char* item; const char* caption; int first; const char* parent; };
    const Row rows[] = {
        {"Level1", "I, V", 1, nullptr},
        {"Level2", "I, V, vii°", 3, nullptr},
        {"Level8", "I, IV, V", 15, nullptr},
        {"Level9", "I, IV, V, vii°", 21, nullptr},
        {"Level10", "I, IV, V, vi ", 25, nullptr},
        {"Level16", "I, IV, V, vi. ii, iii", 37, nullptr},
        {"Level19", "I, ii, iii, IV, V, vi, vii°", 43, nullptr},
        {"Level30", "Questions45", 45, "Level20"},
        {"Level33", "Questions54", 54, "Level20"},
        {"Level", "Major + Borrowed iv", 58, "Level21"},
        {"Level23", "Major + Borrowed ii°", 62, "Level21"},
        {"Level26", "Major + Borrowed i, VI", 68, "Level21"},
        {"Level29", "Major + Borrowed i, ii°, iv, VI", 74, "Level21"},
    };
    for (const auto& r : rows) {
        const LevelEntry* e = LevelTable::find(QString::fromLatin1(r.item));
        ASSERT_NE(e, nullptr) << r.item;
        EXPECT_EQ(QString::fromUtf8(e->caption), QString::fromUtf8(r.caption)) << r.item;
        EXPECT_EQ(e->firstFile, r.first) << r.item;
        // Having a parent at all is compared separately, since the text comparison below runs only
        // when both sides have one.
        EXPECT_EQ(e->parent == nullptr, r.parent == nullptr) << r.item;
        if (r.parent && e->parent) {
            EXPECT_STREQ(e->parent, r.parent);
        }
    }
    EXPECT_EQ(LevelTable::fileBase(7), "Questions07");
    EXPECT_EQ(LevelTable::fileBase(58), "Questions58");
}

TEST(LevelTable, EveryFileNumberChecksItsOwnLevel)
{
    for (int n = 1; n <= 77; ++n) {
        // Pads to two digits, so 7 becomes "07". Unpadded, "7" would sort after "10" in a text
        // comparison.
        const QString text = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const LevelEntry* level = LevelTable::forFile(n);
        ASSERT_NE(level, nullptr) << n;
        QStringList expected{QString::fromLatin1(level->item)};
        if (level->parent) {
            // The submenu is checked before its item, except for the first
            // borrowed level, whose item comes first.
            if (n == 58 || n == 59)
                expected.append(QString::fromLatin1(level->parent));
            else
                expected.prepend(QString::fromLatin1(level->parent));
        }
        EXPECT_EQ(LevelTable::itemsToCheck(text), expected) << text.toStdString();
    }
}

TEST(LevelTable, TextsAtOrBelowTheFirstThresholdCheckNothing)
{
    // In character order '/' comes just before '0', so "0/" sorts below "00"; the empty text and
    // "0" do too, being its beginnings.
    for (const char* text : {"00", "", "0", "!!", "0/"})
        EXPECT_TRUE(LevelTable::itemsToCheck(QString::fromLatin1(text)).isEmpty()) << text;
    // Text comparison: a letter sorts after every digit.
    EXPECT_EQ(LevelTable::itemsToCheck(QStringLiteral("ab")), (QStringList{"Level21", "Level29"}));
    EXPECT_EQ(LevelTable::itemsToCheck(QStringLiteral("1")), (QStringList{"Level5"}));  // "1" sorts below "10"
}

TEST(LevelTable, CourseNumberingIsTheWordQuestionsAndTwoDigits)
{
    // "Questions05-copy" counts as well: text after the two digits does not matter.
    for (const char* name : {"Questions01", "Questions77", "Questions00", "Questions05-copy"})
        EXPECT_TRUE(LevelTable::inCourseNumbering(QString::fromLatin1(name))) << name;
    // The near misses include a single digit, a small first letter, and the right word further
    // into the name.
    for (const char* name : {"", "Week3", "Questions", "Questions7", "questions01", "ChordSet2024", "Q01",
                             "Class1_03", "MyQuestions12"})
        EXPECT_FALSE(LevelTable::inCourseNumbering(QString::fromLatin1(name))) << name;
    // Digits of other scripts are no course numbers.
    EXPECT_FALSE(LevelTable::inCourseNumbering(QString::fromUtf8("Questions\u0661\u0662")));
}
