#include "WindowFixture.h"

#include "classroom/ClassSync.h"
#include "classroom/SignInDialog.h"
#include "teaching/TeacherWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

// File > Class...: after the File menu's own items, before Exit, opening
// the sign-in once, passing a sign-in on as the window's signal, a
// teacher's to the teacher's view and a student's to the sync.
namespace {

class ClassMenuTest : public WindowTest {
protected:
    void SetUp() override
    {
        // No service file anywhere: the window opens without asking any keyring.
        qputenv("PGSERVICEFILE", QFile::encodeName(folder(QStringLiteral("no-service.conf"))));
        qputenv("PGSYSCONFDIR", QFile::encodeName(folder(QStringLiteral("no-etc"))));
    }
    void TearDown() override
    {
        qunsetenv("PGSERVICEFILE");
        qunsetenv("PGSYSCONFDIR");
        WindowTest::TearDown();
    }
};

TEST_F(ClassMenuTest, ClassComesAfterMyProgressAndOpensTheSignInOnce)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    QStringList captions;
    for (QAction* a : w.File1->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Open"), QStringLiteral("Quiz Mode"), QStringLiteral("Review Scores"),
                                     QStringLiteral("Print Scores"), QStringLiteral("My Progress"),
                                     QStringLiteral("Class..."), QStringLiteral("Assignments..."),
                                     QStringLiteral("&Exit")}));

    w.ClassSignIn->trigger();
    processEvents();
    QList<SignInDialog*> open = w.findChildren<SignInDialog*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open.front()->isVisible());
    EXPECT_TRUE(open.front()->statusLabel()->text().contains(QLatin1String("No class server is set up")));
    w.ClassSignIn->trigger();
    processEvents();
    EXPECT_EQ(w.findChildren<SignInDialog*>().size(), 1);  // brought forward, not opened twice

    QSignalSpy signedIn(&w, &TfrmFilePlayer::classSignedIn);
    // A port nobody listens on: the attempts fail at once, and what the
    // window does with each kind of sign-in shows all the same.
    ClassAccount account;
    account.login = "t2abcdefghijk";
    account.kind = ClassAccount::Kind::Teacher;
    account.settings = {{"host", "127.0.0.1"}, {"port", "1"}, {"dbname", "vorelle"}, {"user", "t2abcdefghijk"},
                        {"sslmode", "verify-full"}, {"connect_timeout", "2"}};
    emit open.front()->signedIn(account);
    ASSERT_EQ(signedIn.count(), 1);
    const auto passed = signedIn.at(0).at(0).value<ClassAccount>();
    EXPECT_EQ(passed.login, account.login);
    EXPECT_EQ(passed.kind, ClassAccount::Kind::Teacher);
    // A teacher gets the teacher's view; the student's sync stays off.
    EXPECT_EQ(w.findChildren<TeacherWindow*>().size(), 1);
    EXPECT_FALSE(w.classSync().running());
    for (TeacherWindow* t : w.findChildren<TeacherWindow*>())
        t->close();

    // A student's sign-in starts the sync of the checks.
    account.login = "s2abcdefghijk";
    account.kind = ClassAccount::Kind::Student;
    account.settings = {{"host", "127.0.0.1"}, {"port", "1"}, {"dbname", "vorelle"}, {"user", "s2abcdefghijk"},
                        {"sslmode", "verify-full"}, {"connect_timeout", "2"}};
    emit open.front()->signedIn(account);
    EXPECT_TRUE(w.classSync().running());
    w.classSync().stop();
    open.front()->reject();
    processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<SignInDialog*>().isEmpty());
}

} // namespace
