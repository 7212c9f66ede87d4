// The figured grammar: progressions a teacher would sign and those they
// would mark, the walk that draws them, and its tables' own consistency.
#include "harmony/CourseRandom.h"
#include "harmony/FiguredGrammar.h"
#include "harmony/FiguredSymbol.h"

#include <gtest/gtest.h>

namespace {

using Mode = Tonality::Mode;

QStringList bars(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); }

}

TEST(FiguredGrammar, SignsWhatATeacherSignsAndNamesWhatTheyWouldMark)
{
    // Most rows come in near pairs that differ in one or two bars, to show which rule decides. The
    // i64 in "i iv6 i64 iv" passes between two positions of iv and is signed; in "i iv i64 iv" it
    // does not, and the message names bar 3, counting from 1. The last row is a progression signed
    // in major, refused in minor for its opening chord.
    const struct {
        const char* bars;
        Mode mode;
        const char* problem;  // part of the text; empty when none
    } cases[] = {
        {"I IV I64 V I V65 V7 I", Mode::Major, "V7 may not follow V65"},
        {"I IV I64 V vi ii6 V I", Mode::Major, ""},
        {"I V64 I6 IV I64 IV6 V I", Mode::Major, ""},
        {"I IV64 I V42 I6 ii65 V7 I", Mode::Major, "V42 may not follow I"},
        {"I IV64 I ii6 V42 I6 V7 I", Mode::Major, ""},
        {"I V/vi vi V/V V ii V I", Mode::Major, "ii may not follow V"},
        {"I V7/IV IV V/V I64 V7 V I", Mode::Major, "V may not follow V7"},
        {"I V7/IV IV V/V I64 V V7 I", Mode::Major, ""},
        {"i iv6 i64 iv V7 VI V i", Mode::Minor, ""},
        {"i iv i64 iv V7 VI V i", Mode::Minor, "neither cadential, passing nor over a pedal (bar 3)"},
        {"i i6 iio65 i64 V VI V i", Mode::Minor, ""},
        {"i i6 iio65 i64 V7 VI V7 i", Mode::Minor, "V7 may not follow VI"},
        {"i V64 i6 iio6 V42 i6 V i", Mode::Minor, ""},
        {"i iv64 iv i64 V7 i V i", Mode::Minor, "neither cadential"},
        {"I V I V7 ii IV V I", Mode::Major, "ii may not follow V7"},
        {"I V I vi IV I64 V I", Mode::Major, ""},
        {"I V I vi IV I64 V", Mode::Major, "7 bars"},
        {"I6 V I vi IV I64 V I", Mode::Major, "starts on I6"},
        {"I V I vi IV I64 V I6", Mode::Major, "not in a cadence"},
        {"I V I vi IV ii IV I", Mode::Major, "not in a cadence"},
        {"I V I vi IV I64 V I", Mode::Minor, "starts on I, not on i"},
    };
    for (const auto& c : cases) {
        const QString problem = FiguredGrammar::problem(bars(c.bars), c.mode);
        // The empty case needs a branch of its own: every string contains the empty string, so
        // contains() would accept a progression with a problem where none is expected.
        if (*c.problem == 0)
            EXPECT_TRUE(problem.isEmpty()) << c.bars << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << c.bars << ": " << problem.toStdString();
    }
}

TEST(FiguredGrammar, SixFoursOnlyCadentialPassingOrOverAPedal)
{
    EXPECT_TRUE(FiguredGrammar::sixFourFits("ii6", "I64", "V"));
    EXPECT_TRUE(FiguredGrammar::sixFourFits("IV6", "I64", "IV"));
    EXPECT_TRUE(FiguredGrammar::sixFourFits("iv", "i64", "iv6"));
    EXPECT_TRUE(FiguredGrammar::sixFourFits("I6", "V64", "I"));
    EXPECT_TRUE(FiguredGrammar::sixFourFits("I", "IV64", "I"));
    // Here the bass would go F G F, returning to where it began instead of passing on, and no V
    // follows to make the six-four cadential.
    EXPECT_FALSE(FiguredGrammar::sixFourFits("IV", "I64", "IV"));
    EXPECT_FALSE(FiguredGrammar::sixFourFits("I", "V64", "I"));
    EXPECT_FALSE(FiguredGrammar::sixFourFits("I", "IV64", "V"));
    EXPECT_FALSE(FiguredGrammar::sixFourFits("I", "ii64", "V"));
}

// Every chord either table names is a symbol of the figured vocabulary and
// has a row of its own; a level's chord the table lacks is refused.
TEST(FiguredGrammar, TheTablesAreClosedAndRefuseAnUnknownChord)
{
    for (Mode mode : {Mode::Major, Mode::Minor}) {
        const QStringList all = FiguredGrammar::symbols(mode);
        for (const QString& from : all) {
            EXPECT_NO_THROW(FiguredSymbol::parse(from)) << from.toStdString();
            // mayFollow() yields a bool, so the sum counts the chords that may come next. A chord
            // with none would be a dead end for any walk that reached it.
            int successors = 0;
            for (const QString& to : all)
                successors += FiguredGrammar::mayFollow(from, to, mode);
            EXPECT_GT(successors, 0) << from.toStdString() << " leads nowhere";
            EXPECT_FALSE(FiguredGrammar::mayFollow(from, from, mode)) << from.toStdString() << " follows itself";
        }
    }
    // A chord outside the table is answered with false here, whereas the constructor below throws
    // for one.
    EXPECT_FALSE(FiguredGrammar::mayFollow(QStringLiteral("V7"), QStringLiteral("iii"), Mode::Major));
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must name
    // both the mode and the offending chord.
    try {
        FiguredGrammar(Mode::Minor, {QStringLiteral("i"), QStringLiteral("V"), QStringLiteral("I6")});
        ADD_FAILURE() << "I6 taken in a minor key";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the grammar of the minor key has no chord I6");
    }
}

// Whatever the walk draws keeps the grammar, over a whole table and over a
// small level; chords that allow no cadence give nothing.
TEST(FiguredGrammar, DrawsOnlyProgressionsTheGrammarSigns)
{
    CourseRandom random(7);
    for (Mode mode : {Mode::Major, Mode::Minor}) {
        const FiguredGrammar grammar(mode, FiguredGrammar::symbols(mode));
        int drawn = 0;
        // A draw from the whole table may come back empty, so an empty result is not a failure in
        // itself. The count afterwards demands more than half of the 500 attempts, which keeps the
        // test from passing on a walk that hardly ever succeeds.
        for (int n = 0; n < 500; ++n)
            if (const auto p = grammar.draw(random)) {
                ++drawn;
                EXPECT_EQ(FiguredGrammar::problem(*p, mode), QString()) << p->join(QLatin1Char(' ')).toStdString();
            }
        EXPECT_GT(drawn, 250);
    }
    const FiguredGrammar small(Mode::Major, bars("I I6 IV V6 V"));
    for (int n = 0; n < 50; ++n) {
        const auto p = small.draw(random);
        // Stricter than above: over this small level every one of the 50 draws must succeed. It
        // has to be an assertion, since the next line dereferences the result.
        ASSERT_TRUE(p);
        EXPECT_EQ(FiguredGrammar::problem(*p, Mode::Major), QString());
    }
    EXPECT_FALSE(FiguredGrammar(Mode::Major, bars("I V")).draw(random));
    EXPECT_FALSE(FiguredGrammar(Mode::Major, bars("I IV ii")).draw(random));
}
