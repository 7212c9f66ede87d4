// A figured question's check in the progress record: the answers as the
// rows held them, figures included, judged as the score judges them.
#include "ProgressFixture.h"
#include "app/WindowFixture.h"
#include "controls/impgrid.h"
#include "progress/ProgressLink.h"

#include <QSqlDatabase>

class FiguredRecordTest : public WindowTest {};

TEST_F(FiguredRecordTest, AFiguredAnswerIsRecordedWithItsFigureAndJudgedAsScored)
{
    FixtureCourse::writeQuestionFile(
        folder(), "Questions01",
        FixtureCourse::simpleQuestions("Questions01", 2, {"I", "IV", "V6", "V", "iio65", "V7", "V", "I"}, "C  Maj  x"));
    TfrmFilePlayer& w = start();
    play();
    for (int b : {0, 3, 4, 4, 1, 4, 4, 0})
        pressChord(b);
    // Entered with their figures, as a figure row would enter them.
    w.ShowRes->setCells(5, 0, QString::fromUtf8("V7"));
    w.ShowRes->setCells(4, 0, QString::fromUtf8("ii\u00F865"));  // the same chord as iio65
    check();
    EXPECT_EQ(box(w.Score), "85.71%");
    w.progress().flush();

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("figured"));
        db.setDatabaseName(folder(QStringLiteral("statistics.sqlite")));
        ASSERT_TRUE(db.open());
        const auto bar = [&](int position) {
            return ProgressFixture::value(db, QStringLiteral("SELECT played || ' ' || played_roman || ' ' || answered"
                                                             " || ' ' || answered_roman || ' ' || correct"
                                                             " FROM chord_answers WHERE position = %1")
                                                  .arg(position))
                .toString();
        };
        EXPECT_EQ(bar(3), "V6 V6 V V 0");
        EXPECT_EQ(bar(5), QString::fromUtf8("iio65 iio65 ii\u00F865 ii\u00F865 1"));
        EXPECT_EQ(bar(6), "V7 V7 V7 V7 1");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("figured"));
}
