#include "ServerFixture.h"

#include "classroom/SignIn.h"

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

// The sign-in against the real server: right and wrong passwords, the
// password handed out replaced by the person's own (only its verifier
// sent), the server's function refusing anything but a verifier for
// oneself, weaker TLS refused before connecting, and a server that never
// answers given up on while the caller's thread runs on.
namespace {

struct Ended {
    enum What { None, SignedIn, ChangeDue, Failed } what = None;
    ClassAccount account;
    QString reason;
};

class SignInTest : public ServerTest {
protected:
    static ServiceFile::Service testService()
    {
        const ServiceFile::Loaded l = ServiceFile::load(QProcessEnvironment::systemEnvironment());
        for (const auto& s : l.services)
            if (s.name == QLatin1String("vorelle_test"))
                return s;
        ADD_FAILURE() << "no service vorelle_test: " << l.error.toStdString();
        return {};
    }

    // One sign-in, to its end.
    static Ended signIn(const ServiceFile::Service& service, const Person& p, const QByteArray& newPassword = {})
    {
        SignIn s;
        Ended e;
        QEventLoop loop;
        QObject::connect(&s, &SignIn::signedIn, &loop, [&](const ClassAccount& a) {
            e = {Ended::SignedIn, a, {}};
            loop.quit();
        });
        QObject::connect(&s, &SignIn::passwordChangeDue, &loop, [&] {
            e.what = Ended::ChangeDue;
            loop.quit();
        });
        QObject::connect(&s, &SignIn::failed, &loop, [&](const QString& r) {
            e = {Ended::Failed, {}, r};
            loop.quit();
        });
        EXPECT_TRUE(s.start({service, p.login, p.password, newPassword}));
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);  // only a sign-in that never ends
        loop.exec();
        return e;
    }

    static bool connects(const Person& p)
    {
        PgConnection db({{"service", "vorelle_test"}, {"user", p.login}, {"password", p.password}});
        return db.ok();
    }

    static QString dueOf(const QByteArray& login)
    {
        return adminValue("SELECT password_due FROM vorelle.people WHERE login = $1", {login});
    }

    static QByteArray serverLog()
    {
        QFile base(ServerEnvironment::folder() + QStringLiteral("/base"));
        if (!base.open(QIODevice::ReadOnly))
            return {};
        QFile log(QString::fromUtf8(base.readAll().trimmed()) + QStringLiteral("/server.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }
};

TEST_F(SignInTest, TheHandedOutPasswordIsReplacedAndOnlyTheNewOneWorks)
{
    const QString cls = newClass();
    const QList<Person> students = addStudents(cls, {QStringLiteral("Ann")});
    ASSERT_EQ(students.size(), 1);
    const Person given = students.front();
    const ServiceFile::Service service = testService();
    ASSERT_EQ(dueOf(given.login), QStringLiteral("t"));

    Ended e = signIn(service, {given.login, "not the password"});
    EXPECT_EQ(e.what, Ended::Failed);
    EXPECT_TRUE(e.reason.contains(QLatin1String("wrong"))) << e.reason.toStdString();

    // Right, but handed out: a new one is asked for, and nothing changes yet.
    e = signIn(service, given);
    ASSERT_EQ(e.what, Ended::ChangeDue) << e.reason.toStdString();
    EXPECT_EQ(dueOf(given.login), QStringLiteral("t"));
    EXPECT_TRUE(connects(given));

    const QByteArray chosen = "my own Pässword 9";
    e = signIn(service, given, chosen);
    ASSERT_EQ(e.what, Ended::SignedIn) << e.reason.toStdString();
    EXPECT_EQ(e.account.kind, ClassAccount::Kind::Student);
    EXPECT_EQ(e.account.login, given.login);
    EXPECT_EQ(e.account.password, chosen);
    EXPECT_EQ(e.account.service, QStringLiteral("vorelle_test"));
    EXPECT_EQ(dueOf(given.login), QStringLiteral("f"));
    EXPECT_FALSE(connects(given));
    EXPECT_TRUE(connects({given.login, chosen}));
    EXPECT_EQ(adminValue("SELECT left(rolpassword, 14) FROM pg_authid WHERE rolname = $1", {given.login}),
              QStringLiteral("SCRAM-SHA-256$"));
    // The account is all a connection of the person's own needs: the
    // service's settings as this login, verify-full, and no password in them.
    bool user = false;
    bool verifyFull = false;
    for (const auto& [key, value] : e.account.settings) {
        EXPECT_NE(key, "password");
        user = user || (key == "user" && value == given.login);
        verifyFull = verifyFull || (key == "sslmode" && value == "verify-full");
    }
    EXPECT_TRUE(user && verifyFull);
    PgConnection::Settings own = e.account.settings;
    own.emplace_back("password", e.account.password);
    PgConnection db(own);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    EXPECT_TRUE(db.encrypted());
    EXPECT_EQ(db.exec("SELECT current_user").text(0, 0), QString::fromUtf8(given.login));

    // From now on the new password signs in at once; the old one is wrong.
    EXPECT_EQ(signIn(service, {given.login, chosen}).what, Ended::SignedIn);
    e = signIn(service, given);
    EXPECT_EQ(e.what, Ended::Failed);
    EXPECT_TRUE(e.reason.contains(QLatin1String("wrong"))) << e.reason.toStdString();
    // Neither password ever reached the server's log.
    const QByteArray log = serverLog();
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains(chosen));
    EXPECT_FALSE(log.contains(given.password));
}

TEST_F(SignInTest, TheServerSaysWhoIsATeacher)
{
    const QString cls = newClass();
    const Person teacher = addTeacher(cls, QStringLiteral("Ms T"));
    const ServiceFile::Service service = testService();
    ASSERT_EQ(signIn(service, teacher).what, Ended::ChangeDue);
    const Ended e = signIn(service, teacher, "the teacher's own");
    ASSERT_EQ(e.what, Ended::SignedIn) << e.reason.toStdString();
    EXPECT_EQ(e.account.kind, ClassAccount::Kind::Teacher);

    // A login that is nobody of the class (the administrator's) is turned away.
    QFile pass(qEnvironmentVariable("PGPASSFILE"));
    ASSERT_TRUE(pass.open(QIODevice::ReadOnly));
    const QByteArray adminPassword = pass.readLine().trimmed().split(':').value(4);
    const Ended admin = signIn(service, {"vorelle_admin", adminPassword});
    EXPECT_EQ(admin.what, Ended::Failed);
    EXPECT_TRUE(admin.reason.contains(QLatin1String("not a student or a teacher"))) << admin.reason.toStdString();
}

TEST_F(SignInTest, TheServerTakesOnlyAVerifierForOneself)
{
    const QString cls = newClass();
    const QList<Person> two = addStudents(cls, {QStringLiteral("Bo"), QStringLiteral("Cy")});
    ASSERT_EQ(two.size(), 2);
    auto db = as(two.at(0));
    const QByteArray good = *db->scramVerifier("a fine new password", two.at(0).login);
    QByteArray md5 = "md5";
    md5 += QByteArray(32, 'a');
    const QByteArray tail = good.mid(good.indexOf('$', 14));  // "$StoredKey:ServerKey"
    const QByteArray salt = good.mid(good.indexOf(':') + 1, good.indexOf('$', 14) - good.indexOf(':') - 1);
    struct Case {
        const char* what;
        QByteArray login;
        std::optional<QByteArray> verifier;
        const char* state;
    };
    const Case cases[] = {
        {"a clear password", two.at(0).login, QByteArray("CorrectHorse1"), "22023"},
        {"an md5 hash", two.at(0).login, md5, "22023"},
        {"too few iterations", two.at(0).login, "SCRAM-SHA-256$1:" + salt + tail, "22023"},
        {"too many iterations", two.at(0).login, "SCRAM-SHA-256$9999999:" + salt + tail, "22023"},
        {"a short salt", two.at(0).login, "SCRAM-SHA-256$4096:AAAA" + tail, "22023"},
        {"a salt that is no base64", two.at(0).login, "SCRAM-SHA-256$4096:A=AAAAAAAAAAAAAAAAAAAAAA" + tail, "22023"},
        {"a key cut short", two.at(0).login, good.left(good.size() - 2) + "=", "22023"},
        {"none", two.at(0).login, std::nullopt, "22023"},
        {"another login", two.at(1).login, good, "42501"},
    };
    for (const Case& c : cases) {
        const PgResult r = db->exec("SELECT vorelle.set_my_password($1, $2)", {c.login, c.verifier});
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.sqlState(), QLatin1String(c.state)) << c.what << ": " << r.message().toStdString();
    }
    // Both passwords are as they were, and the clear one is in no log line.
    EXPECT_TRUE(connects(two.at(0)));
    EXPECT_TRUE(connects(two.at(1)));
    EXPECT_EQ(dueOf(two.at(0).login), QStringLiteral("t"));
    EXPECT_FALSE(serverLog().contains("CorrectHorse1"));
    // The well-formed verifier, for oneself, is taken.
    const PgResult ok = db->exec("SELECT vorelle.set_my_password($1, $2)", {two.at(0).login, good});
    EXPECT_TRUE(ok.ok()) << ok.message().toStdString();
    EXPECT_TRUE(connects({two.at(0).login, "a fine new password"}));
    EXPECT_FALSE(connects(two.at(0)));
    EXPECT_TRUE(connects(two.at(1)));
    // Nobody outside the program's groups may call it.
    EXPECT_EQ(adminValue("SELECT has_function_privilege('public', 'vorelle.set_my_password(name, text)', 'EXECUTE')"),
              QStringLiteral("f"));
}

TEST_F(SignInTest, WeakerTlsOrAPasswordInTheServiceIsRefusedBeforeConnecting)
{
    const QString cls = newClass();
    const Person p = addStudents(cls, {QStringLiteral("Di")}).value(0);
    struct Case {
        const char* what;
        QByteArray key;
        QByteArray value;
        const char* says;
    };
    const Case cases[] = {
        {"require", "sslmode", "require", "verify-full"},
        {"verify-ca", "sslmode", "verify-ca", "verify-full"},
        {"prefer", "sslmode", "prefer", "verify-full"},
        {"none", "sslmode", {}, "no sslmode"},
        {"a password", "password", p.password, "holds a password"},
    };
    for (const Case& c : cases) {
        ServiceFile::Service service = testService();
        auto& settings = service.settings;
        std::erase_if(settings, [&](const auto& kv) { return kv.first == c.key; });
        if (!c.value.isEmpty())
            settings.insert(settings.begin(), {c.key, c.value});
        const Ended e = signIn(service, p);
        EXPECT_EQ(e.what, Ended::Failed) << c.what;
        EXPECT_TRUE(e.reason.contains(QLatin1String(c.says))) << c.what << ": " << e.reason.toStdString();
    }
}

// A listener that takes connections and never says a word: the sign-in
// gives up by the service's connect_timeout, while this thread's events run.
TEST_F(SignInTest, ASilentServerIsGivenUpOnWithoutHoldingTheCaller)
{
    QTcpServer silent;
    // A port the system picks, free whatever else runs on this machine.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0)) << silent.errorString().toStdString();
    ASSERT_NE(silent.serverPort(), 0);
    ServiceFile::Service service = testService();
    for (auto& [key, value] : service.settings) {
        if (key == "port")
            value = QByteArray::number(silent.serverPort());
        if (key == "connect_timeout")
            value = "2";
    }
    const Person p = addStudents(newClass(), {QStringLiteral("Ed")}).value(0);

    SignIn s;
    QSignalSpy failed(&s, &SignIn::failed);
    QSignalSpy done(&s, &SignIn::signedIn);
    QSignalSpy due(&s, &SignIn::passwordChangeDue);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    ASSERT_TRUE(s.start({service, p.login, p.password, {}}));
    EXPECT_EQ(failed.count(), 0);  // start() came back before any answer
    EXPECT_TRUE(s.busy());
    EXPECT_FALSE(s.start({service, p.login, p.password, {}}));  // one at a time
    // This thread goes on handling its events while the server keeps silent.
    for (int i = 0; i < 1000 && ticks < 5; ++i)
        QTest::qWait(5);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(failed.count(), 0);
    ASSERT_TRUE(failed.wait(60000));
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QLatin1String("did not answer within 2 seconds")))
        << failed.at(0).at(0).toString().toStdString();
    EXPECT_GT(ticks, 0);  // the caller's events ran all the while
    EXPECT_TRUE(silent.hasPendingConnections());  // it reached the listener, which kept silent
    EXPECT_FALSE(s.busy());

    // Cancelled, a sign-in says nothing even when its thread ends later; the
    // next one starts at once and is the only one heard.
    ASSERT_TRUE(s.start({service, p.login, p.password, {}}));
    s.cancel();
    EXPECT_FALSE(s.busy());
    const ServiceFile::Service real = testService();
    ASSERT_TRUE(s.start({real, p.login, "wrong", {}}));
    ASSERT_TRUE(failed.wait(60000));
    EXPECT_TRUE(failed.at(1).at(0).toString().contains(QLatin1String("wrong")));
    for (int i = 0; i < 600 && SignIn::threadsRunning() > 0; ++i)
        QTest::qWait(50);
    EXPECT_EQ(SignIn::threadsRunning(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 2);
    EXPECT_EQ(done.count() + due.count(), 0);
}

} // namespace
