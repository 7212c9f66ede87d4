#include "WindowFixture.h"

#include "classroom/SignInDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

// File > Class...: after the File menu's own items, before Exit, opening
// the sign-in once, and passing a sign-in on as the window's signal.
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
                                     QStringLiteral("Class..."), QStringLiteral("&Exit")}));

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
    ClassAccount account;
    account.login = "s2abcdefghijk";
    account.kind = ClassAccount::Kind::Teacher;
    emit open.front()->signedIn(account);
    ASSERT_EQ(signedIn.count(), 1);
    const auto passed = signedIn.at(0).at(0).value<ClassAccount>();
    EXPECT_EQ(passed.login, account.login);
    EXPECT_EQ(passed.kind, ClassAccount::Kind::Teacher);
    open.front()->reject();
    processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<SignInDialog*>().isEmpty());
}

} // namespace
