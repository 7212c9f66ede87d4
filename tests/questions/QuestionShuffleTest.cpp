#include "questions/QuestionShuffle.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(QuestionShuffle, EveryRowExactlyOnce)
{
    for (int rows : {1, 20, 128}) {
        const QStringList order = QuestionShuffle::shuffle(rows);
        ASSERT_EQ(order.size(), rows);
        QSet<int> seen;
        for (const QString& entry : order) {
            bool ok = false;
            const int row = entry.toInt(&ok);
            ASSERT_TRUE(ok) << entry.toStdString();
            EXPECT_EQ(entry, QString::number(row));  // plain decimal text
            EXPECT_GE(row, 0);
            EXPECT_LT(row, rows);
            seen.insert(row);
        }
        EXPECT_EQ(seen.size(), rows);
    }
}

TEST(QuestionShuffle, OrderIsTheFirstAppearanceInTheRandomSequence)
{
    std::mt19937 a(42), b(42);
    EXPECT_EQ(QuestionShuffle::shuffle(20, a), QuestionShuffle::shuffle(20, b));

    // Over many seeds every row leads some time: the draw is not biased to
    // keep the file's own order.
    QSet<QString> firsts;
    for (unsigned seed = 0; seed < 400; ++seed) {
        std::mt19937 e(seed);
        firsts.insert(QuestionShuffle::shuffle(20, e).constFirst());
    }
    EXPECT_EQ(firsts.size(), 20);
}

TEST(QuestionShuffle, OneSeedGivesOneKnownOrder)
{
    // The order the standard library's engine and distribution give for
    // seed 42; a change to the drawing shows here.
    std::mt19937 engine(42);
    EXPECT_EQ(QuestionShuffle::shuffle(8, engine), (QStringList{"2", "6", "7", "1", "5", "4", "3", "0"}));
}
