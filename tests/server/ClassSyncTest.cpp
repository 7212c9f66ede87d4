#include "ServerFixture.h"

#include "classroom/ClassSync.h"
#include "course/CourseGenerator.h"
#include "progress/ProgressSchema.h"
#include "progress/ProgressStore.h"
#include "questions/Cp1252.h"
#include "questions/GridFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The student's sync against the real server: checks of the progress record
// reach the class once each, whatever fails on the way, and the class's
// assignments come back as sets in the student's folder.
namespace {

CheckRecord check(const QDateTime& when, const QString& file = QStringLiteral("Questions01"), int row = 0,
                  const QStringList& played = {"I", "IV", "V", "I", "ii", "V", "vi", "I"})
{
    CheckRecord r;
    r.id = QUuid::createUuid();
    r.when = when;
    r.localDay = CheckRecord::dayNumber(when);
    r.questionFile = file;
    r.fileHash = QStringLiteral("0123456789abcdef");
    r.row = row;
    r.level = 1;
    r.answerMode = QStringLiteral("Functions");
    for (int i = 0; i < 8; ++i) {
        ChordAnswer& a = r.chords[size_t(i)];
        a.played = a.playedRoman = played.value(i);
        a.answered = a.answeredRoman = i == 7 ? QStringLiteral("V") : played.value(i);
        a.correct = i != 7;
    }
    return r;
}

class ClassSyncTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(dir_.isValid());
        class_ = newClass();
        const QList<Person> made = addStudents(class_, {QStringLiteral("Ana")});
        ASSERT_EQ(made.size(), 1);
        ana_ = made.front();
        record_ = dir_.filePath(QStringLiteral("statistics.sqlite"));
        sets_ = dir_.filePath(QStringLiteral("ChordQuests"));
    }

    // Checks recorded while Ana was signed in.
    void store(const std::vector<CheckRecord>& checks) { storeAs(QString::fromUtf8(ana_.login), checks); }

    // Checks recorded under a class login; empty: no one signed in.
    void storeAs(const QString& login, std::vector<CheckRecord> checks)
    {
        for (CheckRecord& c : checks)
            c.classLogin = login;
        ProgressStore::Options o;
        o.path = record_;
        ProgressStore s(o);
        ASSERT_EQ(s.write(checks), QString());
    }

    std::unique_ptr<ClassSync> sync()
    {
        auto s = std::make_unique<ClassSync>(record_, sets_);
        s->tuning.backoffFirstMs = 100;
        s->tuning.backoffMostMs = 400;
        s->tuning.soonMs = 10;
        return s;
    }

    PgConnection::Settings settings() const { return {{"service", "vorelle_test"}, {"user", ana_.login}}; }

    int onServer() const { return onServerAs(ana_); }

    static int onServerAs(const Person& who)
    {
        return adminValue("SELECT count(*) FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id"
                          " WHERE p.login = $1",
                          {who.login})
            .toInt();
    }

    // Of these checks, how many the server holds (as anyone).
    static int heldByServer(const std::vector<CheckRecord>& checks)
    {
        QByteArray ids = "{";
        for (const CheckRecord& c : checks)
            ids += (ids.size() > 1 ? "," : "") + c.id.toByteArray(QUuid::WithoutBraces);
        return adminValue("SELECT count(*) FROM vorelle.checks WHERE id = ANY($1::uuid[])", {ids + "}"}).toInt();
    }

    static QString backends(const Person& who)
    {
        return adminValue("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {who.login});
    }

    // Checks of the record in a sync state, read on a connection of the test's own.
    int local(int state, const char* extra = "") const
    {
        const QString name = QStringLiteral("sync-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(record_);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM checks WHERE sync_state = %1 %2")
                               .arg(state)
                               .arg(QLatin1String(extra))) &&
                    q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return n;
    }

    // Every check of the record is on the server, by its id.
    int localIdsOnServer() const
    {
        QByteArray ids = "{";
        const QString name = QStringLiteral("sync-ids-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(record_);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT client_id FROM checks")));
            while (q.next())
                ids += (ids.size() > 1 ? "," : "") + q.value(0).toString().toLatin1();
        }
        QSqlDatabase::removeDatabase(name);
        return adminValue("SELECT count(*) FROM vorelle.checks WHERE id = ANY($1::uuid[])", {ids + "}"}).toInt();
    }

    QTemporaryDir dir_;
    QString class_;
    Person ana_;
    QString record_;
    QString sets_;
};

TEST_F(ClassSyncTest, ChecksReachTheClassAndFiguredOnesStayHere)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<CheckRecord> checks;
    for (int i = 0; i < 5; ++i)
        checks.push_back(check(now.addSecs(-60 * (i + 1))));
    checks.push_back(check(now.addSecs(-30), QStringLiteral("Figured01"), 0,
                           {"I", "I6", "IV", "V7", "I", "ii6", "V", "I"}));
    store(checks);
    auto s = sync();
    QSignalSpy sent(s.get(), &ClassSync::sent);
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }))
        << s->status().toStdString();
    EXPECT_EQ(onServer(), 5);
    EXPECT_EQ(localIdsOnServer(), 5);
    EXPECT_EQ(local(ProgressSchema::Sent, "AND sent_at IS NOT NULL"), 5);
    EXPECT_EQ(local(ProgressSchema::LocalOnly, "AND question_file = 'Figured01'"), 1);
    EXPECT_EQ(local(ProgressSchema::Pending), 0);
    // The chords as the server keeps them, scored there.
    const PgResult one = admin()->exec(
        "SELECT expected::text, given::text, score, question_no FROM vorelle.checks WHERE id = $1::uuid",
        {checks[0].id.toByteArray(QUuid::WithoutBraces)});
    ASSERT_EQ(one.rows(), 1);
    EXPECT_EQ(one.text(0, 0), QStringLiteral("{1,4,5,1,2,5,6,1}"));
    EXPECT_EQ(one.text(0, 1), QStringLiteral("{1,4,5,1,2,5,6,5}"));
    EXPECT_EQ(one.text(0, 2), QStringLiteral("6"));
    EXPECT_EQ(one.text(0, 3), QStringLiteral("1"));

    // A check recorded later goes soon, on the same connection.
    store({check(now)});
    s->checkRecorded();
    ASSERT_TRUE(waitUntil([&] { return onServer() == 6 && local(ProgressSchema::Pending) == 0; }));
    s->stop();
    EXPECT_FALSE(s->running());
}

TEST_F(ClassSyncTest, ACheckTheServerHasAlreadyCountsAsSent)
{
    const CheckRecord c = check(QDateTime::currentDateTimeUtc().addSecs(-5));
    store({c, check(QDateTime::currentDateTimeUtc().addSecs(-4))});
    auto ana = as(ana_);
    ASSERT_EQ(submit(*ana, c.id.toByteArray(QUuid::WithoutBraces), std::nullopt, "{1,4,5,1,2,5,6,1}",
                     "{1,4,5,1,2,5,6,1}", 'F', c.when.toString(Qt::ISODate).toLatin1())
                  .text(0, 0),
              QStringLiteral("inserted"));
    auto s = sync();
    QSignalSpy sent(s.get(), &ClassSync::sent);
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return local(ProgressSchema::Pending) == 0; }));
    ASSERT_TRUE(waitUntil([&] { return sent.size() >= 1; }));
    EXPECT_EQ(sent.at(0).at(0).toInt(), 1);  // inserted
    EXPECT_EQ(sent.at(0).at(1).toInt(), 1);  // duplicate
    EXPECT_EQ(local(ProgressSchema::Sent), 2);
    EXPECT_EQ(onServer(), 2);
}

// The server shut down while batches are going, then back: what it had
// answered for is marked, the rest is sent once it is back, none twice.
TEST_F(ClassSyncTest, TheServerStoppedInTheMiddleThenBack)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<CheckRecord> checks;
    for (int i = 0; i < 400; ++i)
        checks.push_back(check(now.addSecs(-400 + i)));
    store(checks);
    auto s = sync();
    s->tuning.batchSize = 10;
    s->tuning.batched = false;  // one call a check: the server stops within a batch
    QSignalSpy sent(s.get(), &ClassSync::sent);
    bool halted = false;
    QString haltProblem;
    // Stopped from the worker's thread as its first batch is answered, so
    // that the next batch is the one cut.
    int batches = 0;
    s->tuning.afterServerCommit = [&] {
        if (++batches == 2) {
            haltProblem = ServerEnvironment::halt();
            halted = true;
        }
        return true;
    };
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return halted; }));
    ASSERT_EQ(haltProblem, QString());
    ASSERT_TRUE(waitUntil([&] { return s->status().contains(QLatin1String("(offline)")); }))
        << s->status().toStdString();
    EXPECT_GT(local(ProgressSchema::Pending), 0);
    ASSERT_EQ(ServerEnvironment::resume(), QString());
    ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }))
        << s->status().toStdString();
    EXPECT_EQ(onServer(), 400);
    EXPECT_EQ(localIdsOnServer(), 400);
    EXPECT_EQ(local(ProgressSchema::Sent), 400);
}

// A listener that takes the connection and never says a word: the worker
// gives up on it and tries again later, and the window's thread goes on.
TEST_F(ClassSyncTest, AServerThatNeverAnswersIsLeft)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int port = 0;
    for (int p = 54360; p <= 54369 && port == 0; ++p) {
        addr.sin_port = htons(quint16(p));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
            port = p;
    }
    ASSERT_NE(port, 0);
    // The kernel completes the connection for the backlog; nobody accepts it.
    ASSERT_EQ(::listen(fd, 16), 0);
    store({check(QDateTime::currentDateTimeUtc())});

    auto s = sync();
    s->tuning.connectTimeoutMs = 500;
    QSignalSpy status(s.get(), &ClassSync::statusChanged);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    s->start({{"host", "127.0.0.1"}, {"port", QByteArray::number(port)}, {"sslmode", "require"}, {"user", ana_.login},
              {"dbname", "vorelle"}},
             "not used");
    // Two tries given up: the first, and one after backing off.
    ASSERT_TRUE(waitUntil([&] {
        int offline = 0;
        for (const auto& args : status)
            offline += args.at(0).toString().contains(QLatin1String("1 result waiting (offline)")) ? 1 : 0;
        return offline >= 2;
    }));
    // The window's thread ran its timer all along.
    EXPECT_GT(ticks, 20);
    QElapsedTimer stopping;
    stopping.start();
    s->stop();
    EXPECT_FALSE(s->running());
    ::close(fd);
    EXPECT_EQ(local(ProgressSchema::Pending), 1);
}

// Killed after the server committed a batch and before the record marked
// it: the next run sends it again, the server answers duplicate, and the
// class has every check once.
TEST_F(ClassSyncTest, KilledBetweenTheServersCommitAndTheMark)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<CheckRecord> checks;
    for (int i = 0; i < 30; ++i)
        checks.push_back(check(now.addSecs(-100 + i)));
    store(checks);
    {
        auto s = sync();
        s->tuning.afterServerCommit = [] { return false; };
        s->start(settings(), ana_.password);
        ASSERT_TRUE(waitUntil([&] { return onServer() == 30; }));
        s->stop();
    }
    EXPECT_EQ(local(ProgressSchema::Pending), 30);
    auto s = sync();
    QSignalSpy sent(s.get(), &ClassSync::sent);
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return local(ProgressSchema::Pending) == 0 && sent.size() >= 1; }));
    int inserted = 0;
    int duplicates = 0;
    for (const auto& args : sent) {
        inserted += args.at(0).toInt();
        duplicates += args.at(1).toInt();
    }
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(duplicates, 30);
    EXPECT_EQ(onServer(), 30);
    EXPECT_EQ(local(ProgressSchema::Sent), 30);
}

// A week of practice with no server, then one sync.
TEST_F(ClassSyncTest, AWeekOfflineThenOneSync)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<CheckRecord> checks;
    // Fifty a day for eight days: the oldest day is more than a week old.
    for (int day = 0; day < 8; ++day)
        for (int i = 0; i < 50; ++i)
            checks.push_back(check(now.addDays(-day).addSecs(-3600 - 60 * i)));
    store(checks);
    {
        // Nothing listens on the port: refused at once.
        auto s = sync();
        s->start({{"host", "127.0.0.1"}, {"port", "54369"}, {"sslmode", "require"}, {"user", ana_.login}}, {});
        ASSERT_TRUE(waitUntil([&] { return s->status().contains(QLatin1String("(offline)")); }));
        EXPECT_EQ(s->status(), QStringLiteral("400 results waiting (offline); 50 older than 7 days"));
    }
    auto s = sync();
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }))
        << s->status().toStdString();
    EXPECT_EQ(onServer(), 400);
    EXPECT_EQ(localIdsOnServer(), 400);
}

// A set as a teacher puts it on the server: its question file's text and
// its MIDI files.
qint64 putSet(PgConnection& db, const QString& className, const QString& name, const QStringList& midiNames,
              const QString& questionFile)
{
    const PgResult set = db.exec(
        "INSERT INTO vorelle.question_sets (name, question_file) VALUES ($1, $2) RETURNING id",
        {name.toUtf8(), questionFile.toUtf8()});
    EXPECT_TRUE(set.ok()) << set.message().toStdString();
    const QByteArray id = set.text(0, 0).toUtf8();
    for (int q = 1; q <= 2; ++q)
        EXPECT_TRUE(db.exec("INSERT INTO vorelle.set_questions (set_id, question_no, solution)"
                            " VALUES ($1::bigint, $2::smallint, '{1,4,5,1,2,5,6,1}')",
                            {id, QByteArray::number(q)})
                        .ok());
    for (const QString& m : midiNames)
        EXPECT_TRUE(db.exec("INSERT INTO vorelle.set_midi (set_id, file_name, data) VALUES ($1::bigint, $2, $3::bytea)",
                            {id, m.toUtf8(), "\\x4d546864" + m.toUtf8().toHex()})
                        .ok());
    const PgResult a = db.exec(
        "INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)"
        " SELECT c.id, $1::bigint, now() - interval '1 hour', now() + interval '1 week', 'best'"
        " FROM vorelle.classes c WHERE c.name = $2 RETURNING id",
        {id, className.toUtf8()});
    EXPECT_TRUE(a.ok()) << a.message().toStdString();
    return a.text(0, 0).toLongLong();
}

QString questionText(const QStringList& midiNames)
{
    CellTable t = CourseGenerator::questionTable(int(midiNames.size()));
    for (int r = 0; r < midiNames.size(); ++r)
        CourseGenerator::setQuestion(t, r, midiNames[r], QStringList{"I", "IV", "V", "I", "ii", "V", "vi", "I"},
                                     QStringLiteral("C: a title"));
    return Cp1252::decode(GridFile::serialize(t));
}

TEST_F(ClassSyncTest, AssignedSetsComeWholeAndTheirChecksGoWithTheirAssignment)
{
    auto db = admin();
    const QStringList good{QStringLiteral("Canons_01.mid"), QStringLiteral("Canons_02.mid")};
    const qint64 canons = putSet(*db, class_, QStringLiteral("Canons"), good, questionText(good));
    // A MIDI file of another set's name (one the student may have), and a
    // set whose name climbs out of the folder.
    const QStringList stray{QStringLiteral("Mine_01.mid")};
    putSet(*db, class_, QStringLiteral("Sneaky"), stray, questionText(stray));
    const QStringList up{QStringLiteral("x_01.mid")};
    putSet(*db, class_, QStringLiteral("../x"), up, questionText(up));

    auto s = sync();
    QSignalSpy changed(s.get(), &ClassSync::assignmentsChanged);
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->assignments().size() == 3; }, 10000)) << s->status().toStdString();
    const QList<ClassAssignment> list = s->assignments();
    QHash<QString, ClassAssignment> byName;
    for (const ClassAssignment& a : list)
        byName.insert(a.setName, a);
    EXPECT_EQ(byName[QStringLiteral("Canons")].questionFile, QStringLiteral("Canons"));
    EXPECT_EQ(byName[QStringLiteral("Canons")].questions, 2);
    EXPECT_EQ(byName[QStringLiteral("Canons")].className, class_);
    EXPECT_EQ(byName[QStringLiteral("Canons")].rule, QStringLiteral("best"));
    EXPECT_FALSE(byName[QStringLiteral("Canons")].done());
    EXPECT_EQ(byName[QStringLiteral("Sneaky")].questionFile, QString());
    EXPECT_EQ(byName[QStringLiteral("../x")].questionFile, QString());
    const QDir sets(sets_);
    EXPECT_TRUE(sets.exists(QStringLiteral("Canons.zav")));
    QFile midi(sets.filePath(QStringLiteral("Canons_02.mid")));
    ASSERT_TRUE(midi.open(QIODevice::ReadOnly));
    EXPECT_EQ(midi.readAll(), QByteArray("MThd") + QByteArray("Canons_02.mid"));
    EXPECT_FALSE(sets.exists(QStringLiteral("Mine_01.mid")));
    EXPECT_FALSE(sets.exists(QStringLiteral("Sneaky.zav")));
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("x.zav"))));
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("x_01.mid"))));
    ASSERT_TRUE(waitUntil([&] { return s->status().contains(QLatin1String("Mine_01.mid")); }))
        << s->status().toStdString();

    // Both questions checked on the set: sent with the assignment, and done.
    store({check(QDateTime::currentDateTimeUtc(), QStringLiteral("Canons"), 0),
           check(QDateTime::currentDateTimeUtc(), QStringLiteral("Canons"), 1)});
    s->checkRecorded();
    ASSERT_TRUE(waitUntil([&] { return local(ProgressSchema::Pending) == 0 && onServer() == 2; }));
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.checks WHERE assignment_id = $1::bigint",
                         {QByteArray::number(canons)}),
              QStringLiteral("2"));
    // The dialog's list is made again at the next connection.
    s->stop();
    auto again = sync();
    again->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] {
        for (const ClassAssignment& a : again->assignments())
            if (a.setName == QLatin1String("Canons"))
                return a.done();
        return false;
    }));
}

} // namespace

namespace {

// A server whose backend stops answering in the middle of the work (held
// with SIGSTOP): the statement is given up after its time, the connection
// dropped, and the check sent on a new one.
TEST_F(ClassSyncTest, AStatementThatNeverReturnsIsLeft)
{
    store({check(QDateTime::currentDateTimeUtc().addSecs(-10)), check(QDateTime::currentDateTimeUtc())});
    auto s = sync();
    s->tuning.statementTimeoutMs = 700;
    s->tuning.batchSize = 1;
    const char* backends = "SELECT string_agg(pid::text, ',') FROM pg_stat_activity WHERE usename = $1";
    // Held once the first check is answered for, on the worker's thread:
    // the second one's statement never returns.
    QString pid;
    std::atomic<bool> held{false};
    s->tuning.afterServerCommit = [&] {
        if (!held.load()) {
            pid = adminValue(backends, {ana_.login});
            held.store(!pid.isEmpty() && !pid.contains(u',') && ::kill(pid.toInt(), SIGSTOP) == 0);
            EXPECT_TRUE(held.load()) << pid.toStdString();
        }
        return true;
    };
    s->start(settings(), ana_.password);
    const bool sent = waitUntil([&] { return local(ProgressSchema::Pending) == 0; });
    // Counted while the first backend is still held: it never sent the
    // second check, so a connection of its own did.
    const int stored = onServer();
    if (held.load())
        ::kill(pid.toInt(), SIGCONT);
    ASSERT_TRUE(held.load());
    ASSERT_TRUE(sent) << s->status().toStdString();
    EXPECT_EQ(stored, 2);
}

// A connection the server closed while it sat idle (idle_session_timeout,
// as the school's configuration sets it) is replaced at once, without the
// student being told the class is offline.
TEST_F(ClassSyncTest, AConnectionClosedWhileIdleIsReplacedQuietly)
{
    ASSERT_TRUE(admin()->exec(QByteArray("ALTER ROLE " + admin()->identifier(ana_.login) +
                                         " SET idle_session_timeout = '200ms'")
                                  .constData())
                    .ok());
    store({check(QDateTime::currentDateTimeUtc().addSecs(-10))});
    auto s = sync();
    s->tuning.idleMs = 60000;
    QSignalSpy status(s.get(), &ClassSync::statusChanged);
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }));
    // Until the server has closed it.
    ASSERT_TRUE(waitUntil([&] {
        return adminValue("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {ana_.login}) == QLatin1String("0");
    }));
    store({check(QDateTime::currentDateTimeUtc())});
    s->checkRecorded();
    ASSERT_TRUE(waitUntil([&] { return local(ProgressSchema::Pending) == 0; })) << s->status().toStdString();
    EXPECT_EQ(onServer(), 2);
    for (const auto& args : status)
        EXPECT_FALSE(args.at(0).toString().contains(QLatin1String("offline"))) << args.at(0).toString().toStdString();
}

// A set of the student's own under the name of a class's set is left as it
// is; once the sync has written a set, a changed one replaces it.
TEST_F(ClassSyncTest, AStudentsOwnSetIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir().mkpath(sets_));
    QFile own(QDir(sets_).filePath(QStringLiteral("Fugues.zav")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("my own");
    own.close();
    auto db = admin();
    const QStringList fugues{QStringLiteral("Fugues_01.mid")};
    putSet(*db, class_, QStringLiteral("Fugues"), fugues, questionText(fugues));
    const QStringList rounds{QStringLiteral("Rounds_01.mid")};
    putSet(*db, class_, QStringLiteral("Rounds"), rounds, questionText(rounds));
    {
        auto s = sync();
        s->start(settings(), ana_.password);
        ASSERT_TRUE(waitUntil([&] { return s->assignments().size() == 2; })) << s->status().toStdString();
        EXPECT_TRUE(s->status().contains(QLatin1String("a set of your own named \"Fugues\""))) << s->status().toStdString();
    }
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("my own"));
    own.close();
    EXPECT_FALSE(QFileInfo::exists(QDir(sets_).filePath(QStringLiteral("Fugues_01.mid"))));
    // The teacher changes the set the sync wrote: the next connection
    // brings the new one.
    ASSERT_TRUE(db->exec("UPDATE vorelle.set_midi SET data = '\\x00ff' WHERE file_name = 'Rounds_01.mid'").ok());
    auto s = sync();
    s->start(settings(), ana_.password);
    QFile midi(QDir(sets_).filePath(QStringLiteral("Rounds_01.mid")));
    ASSERT_TRUE(waitUntil([&] {
        if (!midi.open(QIODevice::ReadOnly))
            return false;
        const bool changed = midi.readAll() == QByteArray("\x00\xff", 2);
        midi.close();
        return changed;
    }));
}

// A computer two students share: each check goes to the class as the
// student signed in when it was made, and a check made with no one signed
// in stays on this computer.
TEST_F(ClassSyncTest, ChecksGoOnlyAsTheLoginTheyWereMadeUnder)
{
    const QList<Person> made = addStudents(class_, {QStringLiteral("Bo")});
    ASSERT_EQ(made.size(), 1);
    const Person bo = made.front();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Ana practises signed in while the server is away: hers wait.
    std::vector<CheckRecord> anas{check(now.addSecs(-300)), check(now.addSecs(-290))};
    {
        auto s = sync();
        // Nothing listens on the port: refused at once.
        s->start({{"host", "127.0.0.1"}, {"port", "54396"}, {"sslmode", "require"}, {"user", ana_.login}}, {});
        ASSERT_EQ(s->login(), QString::fromUtf8(ana_.login));
        ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("class server not reached")); }))
            << s->status().toStdString();
        store(anas);
        s->stop();
        EXPECT_EQ(s->login(), QString());
    }
    // Practice with no one signed in, then Bo's own.
    std::vector<CheckRecord> nobodys{check(now.addSecs(-200))};
    storeAs({}, nobodys);
    std::vector<CheckRecord> bos{check(now.addSecs(-100)), check(now.addSecs(-90)), check(now.addSecs(-80))};
    storeAs(QString::fromUtf8(bo.login), bos);

    {
        auto s = sync();
        s->start({{"service", "vorelle_test"}, {"user", bo.login}}, bo.password);
        ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }))
            << s->status().toStdString();
        EXPECT_EQ(onServerAs(bo), 3);
        EXPECT_EQ(heldByServer(bos), 3);
        EXPECT_EQ(heldByServer(anas), 0);
        EXPECT_EQ(local(ProgressSchema::Pending, QStringLiteral("AND class_login = '%1'").arg(QString::fromUtf8(ana_.login))
                                                      .toUtf8()
                                                      .constData()),
                  2);
        s->stop();
    }
    // Ana signs in again: hers go, as hers.
    auto s = sync();
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }))
        << s->status().toStdString();
    EXPECT_EQ(onServer(), 2);
    EXPECT_EQ(heldByServer(anas), 2);
    EXPECT_EQ(onServerAs(bo), 3);
    EXPECT_EQ(local(ProgressSchema::Pending), 0);
    EXPECT_EQ(local(ProgressSchema::Sent), 5);
    // Never sent, never counted as waiting.
    EXPECT_EQ(heldByServer(nobodys), 0);
    EXPECT_EQ(local(ProgressSchema::LocalOnly, "AND class_login IS NULL"), 1);
}

// Once nothing is left to send the connection is given back to the server;
// a later check makes a new one.
TEST_F(ClassSyncTest, TheConnectionIsClosedWhenNothingIsLeftToSend)
{
    store({check(QDateTime::currentDateTimeUtc().addSecs(-10))});
    auto s = sync();
    s->tuning.idleMs = 60000;
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->status().startsWith(QLatin1String("sent to the class")); }))
        << s->status().toStdString();
    EXPECT_EQ(onServer(), 1);
    EXPECT_TRUE(waitUntil([&] { return backends(ana_) == QLatin1String("0"); })) << backends(ana_).toStdString();
    store({check(QDateTime::currentDateTimeUtc())});
    s->checkRecorded();
    ASSERT_TRUE(waitUntil([&] { return onServer() == 2 && local(ProgressSchema::Pending) == 0; }))
        << s->status().toStdString();
    EXPECT_TRUE(waitUntil([&] { return backends(ana_) == QLatin1String("0"); })) << backends(ana_).toStdString();
}

// More assignments than are kept: the newest are, the oldest left out.
TEST_F(ClassSyncTest, TheNewestAssignmentsAreKept)
{
    auto db = admin();
    const QStringList midi{QStringLiteral("Many_01.mid")};
    const qint64 oldest = putSet(*db, class_, QStringLiteral("Many"), midi, questionText(midi));
    const PgResult more = db->exec(
        "INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)"
        " SELECT a.class_id, a.set_id, a.opens_at, a.due_at, a.result_rule"
        " FROM vorelle.assignments a, generate_series(1, 500) WHERE a.id = $1::bigint",
        {QByteArray::number(oldest)});
    ASSERT_TRUE(more.ok()) << more.message().toStdString();
    const qint64 newest = adminValue("SELECT max(id) FROM vorelle.assignments").toLongLong();
    ASSERT_GT(newest, oldest);
    auto s = sync();
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return s->assignments().size() == 500; })) << s->status().toStdString();
    bool hasNewest = false;
    bool hasOldest = false;
    for (const ClassAssignment& a : s->assignments()) {
        hasNewest = hasNewest || a.id == newest;
        hasOldest = hasOldest || a.id == oldest;
    }
    EXPECT_TRUE(hasNewest);
    EXPECT_FALSE(hasOldest);
}

// A refused check stays in the record and is tried again at the next run.
TEST_F(ClassSyncTest, ARefusedCheckIsKeptAndTriedAgainNextRun)
{
    // A clock far ahead: the server refuses a check from the future.
    const CheckRecord ahead = check(QDateTime::currentDateTimeUtc().addDays(1));
    store({check(QDateTime::currentDateTimeUtc().addSecs(-5)), ahead});
    auto s = sync();
    s->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return local(ProgressSchema::Refused) == 1; }));
    ASSERT_TRUE(waitUntil([&] { return s->status().contains(QLatin1String("future")); })) << s->status().toStdString();
    EXPECT_EQ(onServer(), 1);
    s->stop();
    // The record's time made right (as if the clock had been wrong).
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fix-clock"));
        db.setDatabaseName(record_);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE checks SET checked_at = '%1' WHERE sync_state = %2")
                               .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                               .arg(int(ProgressSchema::Refused))));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fix-clock"));
    auto again = sync();
    again->start(settings(), ana_.password);
    ASSERT_TRUE(waitUntil([&] { return local(ProgressSchema::Sent) == 2; })) << again->status().toStdString();
    EXPECT_EQ(onServer(), 2);
}

} // namespace
