// The class login a check is recorded under, through the main window: the
// student's whose class sync is running, and none with no one signed in.
#include "ProgressFixture.h"
#include "app/WindowFixture.h"
#include "classroom/ClassSync.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressSchema.h"

#include <QSqlDatabase>

class ClassLoginRecordTest : public WindowTest {
protected:
    void checkOne()
    {
        play();
        for (int b : {0, 3, 4, 0, 1, 4, 5, 0})
            pressChord(b);
        check();
    }
};

TEST_F(ClassLoginRecordTest, AChecksLoginIsTheOneSignedInWhenItWasMade)
{
    FixtureCourse::writeQuestionFile(folder(), "Questions01",
                                     FixtureCourse::simpleQuestions("Questions01", 3, {"I", "IV", "V", "I", "ii", "V", "vi", "I"},
                                                                    "C  Maj  x"));
    TfrmFilePlayer& w = start();
    checkOne();
    // Signed in (to a server that is not there: the check waits for it).
    w.classSync().start({{"host", "127.0.0.1"}, {"port", "1"}, {"dbname", "vorelle"}, {"user", "s2abcdefghijk"},
                         {"sslmode", "verify-full"}, {"connect_timeout", "2"}},
                        {});
    ASSERT_TRUE(w.classSync().running());
    next();
    checkOne();
    w.classSync().stop();
    next();
    checkOne();
    ASSERT_TRUE(w.progress().flush());

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("class-login"));
        db.setDatabaseName(folder(QStringLiteral("statistics.sqlite")));
        ASSERT_TRUE(db.open());
        EXPECT_EQ(ProgressFixture::value(db, QStringLiteral("SELECT group_concat(sync_state || ':'"
                                                            " || COALESCE(class_login, '-'), ' ')"
                                                            " FROM (SELECT * FROM checks ORDER BY id)"))
                      .toString(),
                  QStringLiteral("%1:- %2:s2abcdefghijk %1:-")
                      .arg(int(ProgressSchema::LocalOnly))
                      .arg(int(ProgressSchema::Pending)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("class-login"));
}
