/*
 * Checks how a checked answer is put into words. clauses() compares the answered chords with the
 * solution bar by bar and returns a list: the score, the wrong bars, then one clause for each of
 * them. sentence() joins that list with semicolons, and fitted() does the same but drops clauses
 * from the end until a caller's test accepts the text.
 */
#include "answering/CheckResult.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the function that clauses() calls to write a chord, and changes nothing, so the
// expected texts show the cells themselves.
QString asWritten(const QString& chord) { return chord; }

// Index 0 is bar 1. Seven of the eight bars count, so three wrong ones leave 4/7, the 57.14% used
// below.
const QStringList kSolution{"I", "IV", "V", "I", "vi", "IV", "V", "I"};

}

TEST(CheckResult, NamesTheScoreTheWrongBarsAndWhatEachWasWithChordsAsWritten)
{
    QStringList answered = kSolution;
    answered[0] = QStringLiteral("V");  // the first bar is never scored
    answered[1] = QStringLiteral("iv");
    answered[4] = QStringLiteral("   ");
    answered[6] = QStringLiteral("I");
    // The score is passed in as finished text. Indexes 1, 4 and 6 become bars 2, 5 and 7, and the
    // cell of blanks reads as "nothing".
    EXPECT_EQ(CheckResult::clauses(QStringLiteral("57.14%"), answered, kSolution, asWritten),
              (QStringList{"57.14%", "bars 2, 5 and 7 wrong", "bar 2: you answered iv, it was IV",
                           "bar 5: you answered nothing, it was vi", "bar 7: you answered I, it was V"}));
    EXPECT_EQ(CheckResult::sentence(CheckResult::clauses(QStringLiteral("57.14%"), answered, kSolution, asWritten)),
              "57.14%; bars 2, 5 and 7 wrong; bar 2: you answered iv, it was IV; bar 5: you answered nothing, it was "
              "vi; bar 7: you answered I, it was V");
}

TEST(CheckResult, EveryChordRightIsAPlainNoteAndAnEmptyScoreIsLeftOut)
{
    EXPECT_EQ(CheckResult::clauses(QStringLiteral("100.00%"), kSolution, kSolution, asWritten),
              (QStringList{"100.00%", "every chord right"}));
    QStringList answered = kSolution;
    answered[7] = QStringLiteral("V");
    EXPECT_EQ(CheckResult::clauses(QString(), answered, kSolution, asWritten),
              (QStringList{"bar 8 wrong", "bar 8: you answered V, it was I"}));
    // Compared as the scoring compares them: a blank more is wrong, and
    // named without its blanks.
    answered = kSolution;
    answered[3] = QStringLiteral(" I");
    EXPECT_EQ(CheckResult::clauses(QStringLiteral("85.71%"), answered, kSolution, asWritten).last(),
              "bar 4: you answered I, it was I");
}

TEST(CheckResult, ASentenceTooLongKeepsItsFirstClausesAndAnEllipsis)
{
    const QStringList clauses{"0.00%", "bars 2, 3 and 4 wrong", "bar 2: you answered I, it was IV",
                              "bar 3: you answered I, it was V", "bar 4: you answered V, it was I"};
    const QString whole = CheckResult::sentence(clauses);
    const struct {
        // With 60, the score and the list of bars take 31 characters with the ellipsis, and one
        // more clause would make 65. Whole clauses go, so being a single character short already
        // costs the last one.
        qsizetype room;  // characters that fit
        QString shown;
    } cases[] = {
        {whole.size(), whole},
        {whole.size() - 1, "0.00%; bars 2, 3 and 4 wrong; bar 2: you answered I, it was IV; bar 3: you answered I, "
                           "it was V; \u2026"},
        {60, "0.00%; bars 2, 3 and 4 wrong; \u2026"},
        {5, "0.00%; \u2026"},  // the first clause always stands
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckResult::fitted(clauses, [&](const QString& t) { return t.size() <= c.room; }), c.shown)
            << c.room;
    // Nothing was dropped, so no ellipsis is added even though the test refuses the text.
    EXPECT_EQ(CheckResult::fitted({"100.00%"}, [](const QString&) { return false; }), "100.00%");
}
