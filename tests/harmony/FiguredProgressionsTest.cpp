// Every progression the figured grammar signs over a vocabulary, counted and
// listed against a search of every eight bars, and drawn evenly.
#include "harmony/CourseRandom.h"
#include "harmony/FiguredProgressions.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

using Mode = Tonality::Mode;

QStringList words(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); }

// Every progression of the vocabulary the grammar finds nothing wrong in,
// over all eight-bar sequences from the tonic to the tonic.
QSet<QString> everySigned(const QStringList& vocabulary, Mode mode)
{
    QSet<QString> out;
    const qsizetype n = vocabulary.size();
    const QString tonic = mode == Mode::Major ? QStringLiteral("I") : QStringLiteral("i");
    // One index into the vocabulary for each inner bar; the first and last bars are fixed to the
    // tonic. The vocabulary must not be empty, as the first pass already reads entry 0.
    std::vector<qsizetype> at(FiguredGrammar::kBars - 2, 0);
    for (;;) {
        QStringList p{tonic};
        for (qsizetype i : at)
            p << vocabulary[i];
        p << tonic;
        if (FiguredGrammar::problem(p, mode).isEmpty())
            out.insert(p.join(QLatin1Char(' ')));
        // Counts up like an odometer whose first index turns fastest. An index that reaches n goes
        // back to 0 and carries into the next: with n = 2, {1, 0, ...} becomes {0, 1, ...}. When
        // the carry runs off the end, every combination has been visited once. The work grows as n
        // to the sixth, 262144 sequences for eight symbols, so keep the vocabularies short.
        size_t d = 0;
        while (d < at.size() && ++at[d] == n)
            at[d++] = 0;
        if (d == at.size())
            return out;
    }
}

}

TEST(FiguredProgressions, CountAndListEveryProgressionTheGrammarSigns)
{
    const struct {
        const char* vocabulary;
        Mode mode;
    } cases[] = {
        {"I I6 IV IV6 V V6 vi I64", Mode::Major},
        {"I IV I64 IV6 V V7 V64 I6", Mode::Major},
        {"I ii6 V V7 V6/V V65/V I64 V42 I6", Mode::Major},
        {"i iio6 iv iv6 V V7 i64 VI", Mode::Minor},
        {"I V", Mode::Major},
        {"I IV ii", Mode::Major},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vocabulary);
        const QStringList vocabulary = words(c.vocabulary);
        const QSet<QString> signed_ = everySigned(vocabulary, c.mode);
        const FiguredProgressions all(c.mode, vocabulary);
        EXPECT_EQ(all.count(), std::uint64_t(signed_.size()));
        // The limit, 1048576, lies above the 531441 sequences that the largest vocabulary here can
        // form (nine symbols in six free bars), so it cannot cut the list short.
        const auto listed = all.list(size_t(1) << 20);
        QSet<QString> seen;
        for (const auto& p : listed)
            seen.insert(p.join(QLatin1Char(' ')));
        // Has to be checked apart from the comparison of sets, because inserting into a set hides
        // duplicates.
        EXPECT_EQ(listed.size(), seen.size()) << "a progression listed twice";
        EXPECT_EQ(seen, signed_);
        for (const QString& symbol : vocabulary) {
            std::uint64_t holding = 0;
            for (const QString& p : signed_)
                holding += p.split(QLatin1Char(' ')).contains(symbol);
            EXPECT_EQ(all.countWith(symbol), holding) << symbol.toStdString();
        }
        if (!signed_.isEmpty()) {
            EXPECT_EQ(all.list(3).size(), std::min<size_t>(3, size_t(signed_.size())));
        }
    }
}

// A draw holds what it was asked to hold, keeps the grammar, and over many
// draws every progression comes about as often as any other.
TEST(FiguredProgressions, DrawsEvenlyAndHoldsTheChordAskedFor)
{
    const QStringList vocabulary = words("I ii6 V V7 V6/V V65/V I64 V42 I6");
    const FiguredProgressions all(Mode::Major, vocabulary);
    CourseRandom random(11);
    std::map<QString, int> drawn;
    // Scales with the count so that each progression is expected 100 times, whatever the grammar
    // allows.
    const int draws = int(all.count()) * 100;
    for (int n = 0; n < draws; ++n) {
        const auto p = all.draw(random);
        ASSERT_TRUE(p);
        ASSERT_EQ(FiguredGrammar::problem(*p, Mode::Major), QString()) << p->join(QLatin1Char(' ')).toStdString();
        ++drawn[p->join(QLatin1Char(' '))];
    }
    // Each draw has already passed the grammar, so equal sizes mean that every progression turned
    // up at least once.
    EXPECT_EQ(drawn.size(), size_t(all.count()));
    for (const auto& [p, times] : drawn) {
        // With even draws the spread around 100 is about 10, so the bounds of 50 and 200 leave
        // ample room for chance and still catch a walk that favours some progressions.
        EXPECT_GT(times, 100 / 2) << p.toStdString();
        EXPECT_LT(times, 100 * 2) << p.toStdString();
    }
    for (int n = 0; n < 50; ++n) {
        const auto p = all.draw(random, QStringLiteral("V65/V"));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->contains(QStringLiteral("V65/V")));
        EXPECT_EQ(FiguredGrammar::problem(*p, Mode::Major), QString());
    }
    // V42 goes only to I6, which this vocabulary lacks.
    const FiguredProgressions noSix(Mode::Major, words("I ii6 V V7 V42 I64"));
    EXPECT_EQ(noSix.countWith(QStringLiteral("V42")), 0u);
    EXPECT_FALSE(noSix.draw(random, QStringLiteral("V42")));
    // Asking for a chord outside the vocabulary gives an empty result, not an exception. Only the
    // constructor throws, as for iii below, which the grammar's table lacks.
    EXPECT_FALSE(noSix.draw(random, QStringLiteral("IV")));
    EXPECT_FALSE(FiguredProgressions(Mode::Major, words("I IV ii")).draw(random));
    EXPECT_THROW(FiguredProgressions(Mode::Major, words("I V iii")), std::invalid_argument);
}
