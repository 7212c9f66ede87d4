// The progress record in another language's music names: the same answers
// make the same rows, in the program's own symbols.
#include "app/WindowFixture.h"
#include "controls/impgrid.h"
#include "progress/ProgressLink.h"

#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

class NamedRecordTest : public WindowTest {
protected:
    const QRegularExpression kUuid{QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")};

    // A session in the given names: a question answered in each of the
    // three modes, two chords wrong each time; the record's rows after it.
    QStringList session(const char* word)
    {
        privateFolder = folder(QString::fromLatin1(word));
        EXPECT_TRUE(QDir().mkpath(privateFolder));
        naming = NamingChoice::fromWord(QString::fromLatin1(word));
        TfrmFilePlayer& w = start();
        for (QAction* mode : {w.Functions, w.Chords1, w.Qualities1}) {
            mode->trigger();
            processEvents();
            play();
            answerCurrent(2);
            check();
            next();
        }
        w.progress().flush();
        window->close();
        window.reset();
        QStringList rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("named"));
            db.setDatabaseName(privateFolder + QStringLiteral("/statistics.sqlite"));
            EXPECT_TRUE(db.open());
            for (const char* table : {"sessions", "checks", "chord_answers", "chord_summary", "file_summary"}) {
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(QLatin1String(table))));
                while (q.next()) {
                    QStringList values;
                    // The question drawn (the file's questions are alike)
                    // and a check's own random identity differ between runs.
                    for (int c = 0; c < q.record().count(); ++c)
                        if (q.record().fieldName(c) != QLatin1String("question_row") && !kUuid.match(q.value(c).toString()).hasMatch())
                            values << q.value(c).toString();
                    rows << QLatin1String(table) + QLatin1Char(':') + values.join(u'|');
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("named"));
        return rows;
    }
};

TEST_F(NamedRecordTest, ASessionInOtherNamesRecordsTheSameRows)
{
    FixtureCourse::writeQuestionFile(
        folder(), QStringLiteral("Questions01"),
        FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 4, {"I", "vi", "IV", "iii", "ii", "V", "viio", "I"},
                                       QStringLiteral("Eb Maj  I, IV, V")));
    const QStringList english = session("en");
    ASSERT_GE(english.size(), 3 * 8);
    // The record holds the program's symbols: a chord symbol as the English
    // captions write it.
    EXPECT_TRUE(english.join(u'\n').contains(QStringLiteral("Ddim"))) << english.join(u'\n').toStdString();
    for (const char* word : {"de", "de-functions", "fr", "es", "it"}) {
        const QStringList named = session(word);
        EXPECT_EQ(named.size(), english.size()) << word;
        for (qsizetype i = 0; i < std::min(named.size(), english.size()); ++i)
            EXPECT_EQ(named[i].toStdString(), english[i].toStdString()) << word;
    }
}
