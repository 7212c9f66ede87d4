/*
 * Drives the sign-in window as a student would, by filling fields, pressing keys and clicking, and
 * reads the outcome from its widgets, status line and result. The window learns its servers from
 * the process's environment, so each test puts a ServiceFileAs in place before creating it. The
 * first tests need no server; those on SignInDialogTest wait for a server or the keyring, whose
 * answers come through the event loop. They therefore poll with QTest::qWait, up to 1200 times 50
 * ms, or about a minute, so a lost answer fails the test instead of hanging it.
 */
#include "ServerFixture.h"

#include "Keyring.h"

#include "classroom/PasswordStore.h"
#include "classroom/SignInDialog.h"
#include "controls/Announcer.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

// The sign-in window, offscreen: its fields, keys and names for screen
// readers, what it refuses, and, against the real server and keyring, what
// "Remember on this computer" keeps.
namespace {

// PGSERVICEFILE for one test, put back afterwards.
class ServiceFileAs {
public:
    // The old values are read in the initializer list, before the body overwrites them. Declare
    // this object ahead of the dialog, so that the dialog finds the new values and is gone before
    // the old ones return.
    explicit ServiceFileAs(const QString& path)
        : old_(qgetenv("PGSERVICEFILE"))
        , had_(qEnvironmentVariableIsSet("PGSERVICEFILE"))
        , oldSys_(qgetenv("PGSYSCONFDIR"))
        , hadSys_(qEnvironmentVariableIsSet("PGSYSCONFDIR"))
    {
        qputenv("PGSERVICEFILE", QFile::encodeName(path));
        // A path where nothing is expected, so that a service file installed on the machine adds
        // no servers to the list.
        qputenv("PGSYSCONFDIR", QFile::encodeName(path + QStringLiteral(".nothing-here")));
    }
    ~ServiceFileAs()
    {
        // A variable that was not set is removed again, not left behind as an empty one.
        had_ ? qputenv("PGSERVICEFILE", old_) : qunsetenv("PGSERVICEFILE");
        hadSys_ ? qputenv("PGSYSCONFDIR", oldSys_) : qunsetenv("PGSYSCONFDIR");
    }

private:
    QByteArray old_;
    // Kept apart from the value because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    bool had_;
    QByteArray oldSys_;
    bool hadSys_;
};

void showAndActivate(QWidget& w)
{
    w.show();
    // QApplication::focusWidget() is null while no window of the program is active, and the tests
    // send keys to it and compare it.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(SignInDialog, FieldsNamesAndTabOrder)
{
    TestFolder dir;
    const QString file = dir.write(QStringLiteral("s.conf"), "[one]\nhost=a\nsslmode=verify-full\n"
                                                             "[two]\nhost=b\nsslmode=verify-full\n");
    ServiceFileAs env(file);
    SignInDialog d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Class"));
    EXPECT_EQ(d.serviceBox()->count(), 2);
    EXPECT_TRUE(d.serviceBox()->isEnabled());  // several: the student picks
    EXPECT_EQ(d.passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(d.rememberBox()->isChecked());  // a shared lab PC keeps nothing unless asked
    EXPECT_FALSE(d.newPasswordEdit()->isVisibleTo(&d));  // until the server asks for a new one
    struct Named {
        QWidget* widget;
        const char* name;
    };
    const Named named[] = {
        {d.serviceBox(), "Class server"},    {d.loginEdit(), "Login"},
        {d.passwordEdit(), "Password"},      {d.rememberBox(), "Remember on this computer"},
        {d.newPasswordEdit(), "New password"}, {d.repeatEdit(), "New password again"},
        {d.statusLabel(), "Sign-in status"},
    };
    for (const Named& n : named)
        EXPECT_EQ(n.widget->accessibleName(), QLatin1String(n.name));

    showAndActivate(d);
    EXPECT_EQ(QApplication::focusWidget(), d.loginEdit());
    // One full round, starting from the login and ending there again. The field for a new password
    // is hidden, and Tab passes over hidden widgets, so it has no place here.
    QWidget* order[] = {d.passwordEdit(), d.rememberBox(), d.signInButton(), d.cancelButton(), d.serviceBox(),
                        d.loginEdit()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << QApplication::focusWidget()->objectName().toStdString() << " for " << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(SignInDialog, RefusesWhatItCannotUse)
{
    TestFolder dir;
    struct Case {
        const char* what;
        QByteArray file;
        const char* says;
    };
    const Case cases[] = {
        {"no services", "# nothing\n", "No class server is set up"},
        {"weaker TLS", "[s]\nhost=a\nsslmode=require\n", "sslmode=verify-full"},
        {"a password", "[s]\nhost=a\nsslmode=verify-full\npassword=x\n", "holds a password"},
    };
    for (const Case& c : cases) {
        ServiceFileAs env(dir.write(QStringLiteral("%1.conf").arg(QLatin1String(c.what)), c.file));
        // Never shown: the services are read and the refusal is in place by the time the
        // constructor returns.
        SignInDialog d;
        EXPECT_TRUE(d.statusLabel()->text().contains(QLatin1String(c.says)))
            << c.what << ": " << d.statusLabel()->text().toStdString();
        // With no usable service there is nothing to sign in to, so both the button and the list
        // are off.
        EXPECT_FALSE(d.signInButton()->isEnabled()) << c.what;
        EXPECT_FALSE(d.serviceBox()->isEnabled()) << c.what;
        // Said to a screen reader too, away from the focus.
        const Announcer* said = d.findChild<Announcer*>();
        // Must stop here when there is none, because the next line goes through the pointer.
        ASSERT_TRUE(said);
        EXPECT_EQ(said->message(), d.statusLabel()->text()) << c.what;
    }
    // A login or password that cannot be right is said before connecting.
    ServiceFileAs env(dir.write(QStringLiteral("good.conf"), "[s]\nhost=a\nsslmode=verify-full\n"));
    // The service is sound this time, so what is refused is the blank in the login.
    SignInDialog d;
    d.loginEdit()->setText(QStringLiteral("s x"));
    d.passwordEdit()->setText(QStringLiteral("p"));
    d.signInButton()->click();
    EXPECT_TRUE(d.statusLabel()->text().contains(QLatin1String("only letters"))) << d.statusLabel()->text().toStdString();
    // The login field is disabled during an attempt, so finding it enabled right after the click
    // shows that none was started.
    EXPECT_TRUE(d.loginEdit()->isEnabled());
}

// Against the real server and the real keyring.
class SignInDialogTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip or failure inside ServerTest::SetUp() returns only from that function, so it has
        // to be looked for here before going on to the keyring.
        if (IsSkipped() || HasFailure())
            return;
        REQUIRE_KEYRING();
    }

    // Signs in through the window's own buttons; the account it passed on.
    static std::optional<ClassAccount> signInWith(SignInDialog& d)
    {
        // Filled by the signal, and still empty at the end if the sign-in was refused.
        std::optional<ClassAccount> account;
        QObject::connect(&d, &SignInDialog::signedIn, &d, [&](const ClassAccount& a) { account = a; });
        QSignalSpy finished(&d, &QDialog::finished);
        d.signInButton()->click();
        // The click itself sets this text and locks the fields, before any event is handled.
        EXPECT_EQ(d.statusLabel()->text(), QStringLiteral("Connecting..."));
        EXPECT_FALSE(d.loginEdit()->isEnabled());
        // Ends when the window closes, or when the login field is enabled again, which means the
        // attempt ended without closing it.
        for (int i = 0; i < 1200 && !finished.count() && d.loginEdit()->isEnabled() == false; ++i)
            QTest::qWait(50);
        if (!account)
            ADD_FAILURE() << "not signed in: " << d.statusLabel()->text().toStdString();
        // After the account, the keyring's answer closes the window.
        for (int i = 0; i < 1200 && account && !finished.count(); ++i)
            QTest::qWait(50);
        // Closing alone is not enough: a cancelled window closes too, but with Rejected.
        EXPECT_EQ(d.result(), QDialog::Accepted) << d.statusLabel()->text().toStdString();
        return account;
    }

    // Turns a request answered through a callback into a plain return value. The caller's lambda
    // starts the request and passes on the callback it is given; nullopt means that nothing is
    // stored.
    template <typename Call>
    static std::optional<QByteArray> fromKeyring(Call call)
    {
        std::optional<QByteArray> out;
        // Needed beside the value, since nullopt is a proper answer and cannot also stand for "no
        // answer yet".
        bool came = false;
        call([&](std::optional<QByteArray> v, const QString& error) {
            EXPECT_EQ(error, QString());
            out = v;
            came = true;
        });
        for (int i = 0; i < 1200 && !came; ++i)
            QTest::qWait(50);
        EXPECT_TRUE(came);
        return out;
    }
};

TEST_F(SignInDialogTest, AHandedOutPasswordIsReplacedAndRememberKeepsOnlyWhenTicked)
{
    // The service file stays the one already set; what changes is PGSYSCONFDIR, so only that
    // file's services are offered.
    ServiceFileAs env(qEnvironmentVariable("PGSERVICEFILE"));
    const Person p = addStudents(newClass(), {QStringLiteral("Flo")}).value(0);
    const QString login = QString::fromUtf8(p.login);
    PasswordStore store;
    {
        // The block ends this window before the next one is opened, so the second can know the
        // password only from the keyring.
        SignInDialog d;
        showAndActivate(d);
        d.loginEdit()->setText(login);
        d.passwordEdit()->setText(QString::fromUtf8(p.password));
        d.rememberBox()->setChecked(true);
        // Not through signInWith(), which expects an account: a handed-out password leads first to
        // the fields for a new one.
        d.signInButton()->click();
        for (int i = 0; i < 1200 && !d.newPasswordEdit()->isVisible(); ++i)
            QTest::qWait(50);
        ASSERT_TRUE(d.newPasswordEdit()->isVisible()) << d.statusLabel()->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), d.newPasswordEdit());
        // Too short, then two that differ: said, and nothing sent.
        d.newPasswordEdit()->setText(QStringLiteral("short"));
        // Both fields hold the same five characters, so only the length is wrong. The next pair
        // has 15 characters each, so only the difference is.
        d.repeatEdit()->setText(QStringLiteral("short"));
        d.signInButton()->click();
        EXPECT_TRUE(d.statusLabel()->text().contains(QLatin1String("at least 10"))) << d.statusLabel()->text().toStdString();
        d.newPasswordEdit()->setText(QStringLiteral("long enough one"));
        d.repeatEdit()->setText(QStringLiteral("long enough two"));
        d.signInButton()->click();
        EXPECT_TRUE(d.statusLabel()->text().contains(QLatin1String("differ")));
        d.repeatEdit()->setText(QStringLiteral("long enough one"));
        // The box was ticked before the new password was asked for. The tick has to last through
        // this second step, and what is stored must be the new password, not the one handed out.
        const auto account = signInWith(d);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->password, "long enough one");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // Ticked: the new password is in the keyring, and the next window offers it.
    EXPECT_EQ(fromKeyring([&](auto done) { store.read(QStringLiteral("vorelle_test"), login, done); }),
              std::optional<QByteArray>("long enough one"));
    {
        SignInDialog d;
        // The constructor returns before the keyring has answered; the password arrives while
        // events are handled.
        for (int i = 0; i < 1200 && d.passwordEdit()->text().isEmpty(); ++i)
            QTest::qWait(50);
        EXPECT_EQ(d.loginEdit()->text(), login);
        EXPECT_EQ(d.passwordEdit()->text(), QStringLiteral("long enough one"));
        EXPECT_TRUE(d.rememberBox()->isChecked());
        // Unticked this time: signed in, and nothing is kept any more.
        d.rememberBox()->setChecked(false);
        ASSERT_TRUE(signInWith(d));
    }
    EXPECT_EQ(fromKeyring([&](auto done) { store.read(QStringLiteral("vorelle_test"), login, done); }), std::nullopt);
    // The login is remembered separately from the password, so it has to be forgotten as well.
    EXPECT_EQ(fromKeyring([&](auto done) { store.rememberedLogin(QStringLiteral("vorelle_test"), done); }),
              std::nullopt);
}

// The counterpart of the test above: the box is never touched, so its unticked default must hold
// through the change of password too.
TEST_F(SignInDialogTest, UntickedFromTheStartKeepsNothing)
{
    ServiceFileAs env(qEnvironmentVariable("PGSERVICEFILE"));
    const Person p = addStudents(newClass(), {QStringLiteral("Gus")}).value(0);
    SignInDialog d;
    showAndActivate(d);
    d.loginEdit()->setText(QString::fromUtf8(p.login));
    d.passwordEdit()->setText(QString::fromUtf8(p.password));
    d.signInButton()->click();
    for (int i = 0; i < 1200 && !d.newPasswordEdit()->isVisible(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(d.newPasswordEdit()->isVisible()) << d.statusLabel()->text().toStdString();
    d.newPasswordEdit()->setText(QStringLiteral("lab computer pw"));
    d.repeatEdit()->setText(QStringLiteral("lab computer pw"));
    ASSERT_TRUE(signInWith(d));
    PasswordStore store;
    EXPECT_EQ(fromKeyring([&](auto done) { store.read(QStringLiteral("vorelle_test"), QString::fromUtf8(p.login), done); }),
              std::nullopt);
    // Not even the login is left for the next person at this computer.
    EXPECT_EQ(fromKeyring([&](auto done) { store.rememberedLogin(QStringLiteral("vorelle_test"), done); }),
              std::nullopt);
}

// "Connecting..." can be cancelled: the window is usable again at once.
TEST_F(SignInDialogTest, ASilentServerCanBeCancelled)
{
    // The system completes the TCP connection for a listening socket, but nobody here reads or
    // replies, so the client is connected and waits for an answer that never comes.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 54372));
    TestFolder dir;
    // The port must match the one listened on above. hostaddr spares the name lookup, while host
    // stays the name checked under verify-full. connect_timeout bounds how long an attempt can
    // live on after it is cancelled.
    ServiceFileAs env(dir.write(QStringLiteral("silent.conf"),
                                "[silent]\nhost=localhost\nhostaddr=127.0.0.1\nport=54372\n"
                                "sslmode=verify-full\nconnect_timeout=2\nsslrootcert="
                                    + qgetenv("PGCA") + "\n"));
    SignInDialog d;
    showAndActivate(d);
    // Letters and digits only, so the window's own check lets it through and the attempt really
    // starts.
    d.loginEdit()->setText(QStringLiteral("s2abcdefghijk"));
    d.passwordEdit()->setText(QStringLiteral("whatever"));
    d.signInButton()->click();
    EXPECT_EQ(d.statusLabel()->text(), QStringLiteral("Connecting..."));
    EXPECT_FALSE(d.signInButton()->isEnabled());
    EXPECT_TRUE(d.cancelButton()->isEnabled());
    // During an attempt this button ends only the attempt; the window stays open for another try.
    d.cancelButton()->click();
    EXPECT_EQ(SignIn::threadsRunning(), 1);  // still waiting on the server, and the window free
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.loginEdit()->isEnabled());
    EXPECT_TRUE(d.signInButton()->isEnabled());
    EXPECT_TRUE(d.statusLabel()->text().contains(QLatin1String("Cancelled")));
    // Escape while connecting cancels and closes.
    d.signInButton()->click();
    // The thread of the cancelled attempt may still be waiting, so two can be running by now.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    // The abandoned attempts end by themselves, by the service's timeout.
    for (int i = 0; i < 1200 && SignIn::threadsRunning() > 0; ++i)
        QTest::qWait(50);
    // The count belongs to the whole process, not to this window, so a thread left behind would
    // also show in later tests.
    EXPECT_EQ(SignIn::threadsRunning(), 0);
}

} // namespace
