// Completing the answer row's last chord with a figure or the applied step.
#include "answering/FigureEntry.h"

#include <gtest/gtest.h>

using F = FiguredSymbol::Figure;

namespace {

struct FigureCase {
    const char* entered;
    F figure;
    const char* result;  // empty: refused
};

const FigureCase kFigureCases[] = {
    {"V", F::SixFive, "V65"},
    {"V", F::Six, "V6"},
    {"I", F::SixFour, "I64"},
    {"V7", F::FourTwo, "V42"},       // a figure replaces the figure
    {"V65", F::Six, "V6"},
    {"ii", F::Seven, "ii7"},
    {"vii\u00F843", F::SixFive, "vii\u00F865"},  // the mark stays
    {"V7/ii", F::SixFive, "V65/ii"},  // and so does the target
    {"IV", F::Seven, ""},             // IV has no seventh in the vocabulary
    {"vi", F::FourThree, ""},
    {"", F::Six, ""},                 // a blank cell
};

}

TEST(FigureEntryTest, AFigureCompletesTheCellOrIsRefusedLeavingItAsItWas)
{
    for (const FigureCase& c : kFigureCases) {
        FigureEntry entry;
        entry.wrote(2, QString::fromUtf8(c.entered));
        const auto result = entry.setFigure(2, c.figure);
        if (*c.result) {
            ASSERT_TRUE(result) << c.entered;
            EXPECT_EQ(*result, QString::fromUtf8(c.result)) << c.entered;
        } else {
            EXPECT_FALSE(result) << c.entered;
        }
        EXPECT_EQ(entry.symbol(2), QString::fromUtf8(*c.result ? c.result : c.entered)) << c.entered;
    }
}

TEST(FigureEntryTest, TheAppliedStepWaitsAfterAVForItsTarget)
{
    FigureEntry entry;
    entry.wrote(0, "I");
    entry.wrote(1, "V7");
    EXPECT_FALSE(entry.startApplied(0));  // only V and V7 are applied
    EXPECT_EQ(entry.applying(), -1);
    ASSERT_TRUE(entry.startApplied(1));
    EXPECT_EQ(entry.applying(), 1);
    EXPECT_EQ(entry.applyTo("ii"), QString("V7/ii"));
    EXPECT_EQ(entry.applying(), -1);
    EXPECT_EQ(entry.symbol(1), "V7/ii");
    EXPECT_FALSE(entry.startApplied(1));  // applied once only

    entry.wrote(2, "V");
    ASSERT_EQ(entry.setFigure(2, F::SixFive), QString("V65"));
    ASSERT_TRUE(entry.startApplied(2));
    EXPECT_EQ(entry.applyTo("vi"), QString("V65/vi"));
}

TEST(FigureEntryTest, ARefusedTargetOrASecondPressEndsTheStepAndKeepsTheChord)
{
    FigureEntry entry;
    entry.wrote(3, "V");
    ASSERT_TRUE(entry.startApplied(3));
    EXPECT_FALSE(entry.applyTo("I"));  // V of the tonic is V itself
    EXPECT_EQ(entry.applying(), -1);
    EXPECT_EQ(entry.symbol(3), "V");
    ASSERT_TRUE(entry.startApplied(3));
    EXPECT_FALSE(entry.applyTo("viio"));
    EXPECT_EQ(entry.symbol(3), "V");

    ASSERT_TRUE(entry.startApplied(3));
    EXPECT_FALSE(entry.startApplied(3));
    EXPECT_EQ(entry.applying(), -1);
    ASSERT_TRUE(entry.startApplied(3));
    entry.wrote(4, "ii");  // any other entry ends it too
    EXPECT_EQ(entry.applying(), -1);
    ASSERT_TRUE(entry.startApplied(3));
    entry.erased(3);
    EXPECT_EQ(entry.applying(), -1);
    EXPECT_EQ(entry.symbol(3), "");
}
