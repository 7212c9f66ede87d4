/*
 * Fixes the two-decimal text of the hearings average and the score, including that further digits
 * are cut off and not rounded.
 */
#include "answering/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, AverageHearings)
{
    struct Case { int hearings, checked; const char* text; };
    // 2/3 is 0.666..., which must show as 0.66; rounding would give 0.67.
    const Case cases[] = {{7, 3, "2.33"}, {3, 2, "1.50"}, {5, 5, "1.00"}, {21, 20, "1.05"},
                          {7, 5, "1.40"}, {0, 4, "0.00"}, {2, 3, "0.66"}, {1000, 3, "333.33"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::average(c.hearings, c.checked), c.text) << c.hearings << "/" << c.checked;
}

TEST(NumberFormat, Score)
{
    struct Case { int correct, compared; const char* text; };
    // 139 of 140 is 99.2857...%, shown as 99.28%.
    const Case cases[] = {{6, 7, "85.71%"}, {1, 7, "14.28%"}, {7, 7, "100.00%"}, {0, 7, "0.00%"},
                          {7, 56, "12.50%"}, {147, 280, "52.50%"}, {2, 3, "66.66%"}, {139, 140, "99.28%"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::score(c.correct, c.compared), c.text) << c.correct << "/" << c.compared;
}

TEST(NumberFormat, DivisionByZeroIsAnError)
{
    // Zero hearings average to 0.00, but zero checked questions must throw.
    EXPECT_THROW(NumberFormat::average(3, 0), std::runtime_error);
}
