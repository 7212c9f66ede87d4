/*
 * Brings up one PostgreSQL server for the whole test program and gives tests the means to fill and
 * query it. The global environment starts the server and runs the setup command before the first
 * test, leaving the outcome in g_up and g_reason; ServerTest::SetUp() reads these to go on, skip
 * or fail. Classes and people are made by running ClassCommand inside this process, and logins and
 * passwords are read back from the text it prints. Assignments and single values go through a new
 * administrator connection per call, while submit() uses the connection it is given.
 */
#include "ServerFixture.h"

#include "PgTestServer.h"

#include "ClassCommand.h"
#include "classroom/Migrations.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

namespace {

std::unique_ptr<PgTestServer> g_server;
// True only when both the server start and the setup command succeeded; otherwise g_reason says
// which step failed.
bool g_up = false;
QString g_reason;

bool underCi()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

int g_classes = 0;

} // namespace

QString ServerEnvironment::folder()
{
    return QStringLiteral(VORELLE_PG_FOLDER);
}

bool ServerEnvironment::up()
{
    return g_up;
}

QString ServerEnvironment::reason()
{
    return g_reason;
}

// Without a server object, before SetUp() or after TearDown(), the text is not empty and so reads
// as a failure.
QString ServerEnvironment::halt() { return g_server ? g_server->halt() : QStringLiteral("no server"); }

QString ServerEnvironment::resume() { return g_server ? g_server->resume() : QStringLiteral("no server"); }

void ServerEnvironment::SetUp()
{
    g_server = std::make_unique<PgTestServer>(folder());
    g_reason = g_server->start();
    if (!g_reason.isEmpty())
        return;
    QString err;
    QTextStream errStream(&err);
    QString outText;
    QTextStream outStream(&outText);
    if (ClassCommand::run({QStringLiteral("setup")}, outStream, errStream) != 0) {
        g_reason = QStringLiteral("vorelle-class setup failed: ") + err;
        return;
    }
    g_up = true;
}

void ServerEnvironment::TearDown()
{
    // The destructor stops the server, also when it started but the setup command failed.
    g_server.reset();
}

namespace {
// Registered during static initialisation, as GoogleTest must know of it before RUN_ALL_TESTS.
// GoogleTest owns and deletes the object; the variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);
}

void ServerTest::SetUp()
{
    if (ServerEnvironment::up())
        return;
    if (underCi())
        FAIL() << "under CI the class server must run: " << ServerEnvironment::reason().toStdString();
    GTEST_SKIP() << "no PostgreSQL server for the class-server tests: " << ServerEnvironment::reason().toStdString();
}

std::unique_ptr<PgConnection> ServerTest::admin()
{
    // The service name is looked up through the environment that PgTestServer::start() filled in,
    // so this works only after a successful start.
    auto db = std::make_unique<PgConnection>(PgConnection::Settings{{"service", "vorelle_test"}});
    // ASSERT macros need a function returning void, so a failed connection is recorded here and
    // the object is still returned to the caller.
    EXPECT_TRUE(db->ok()) << db->error().toStdString();
    return db;
}

std::unique_ptr<PgConnection> ServerTest::as(const Person& person, const PgConnection::Settings& extra)
{
    PgConnection::Settings settings{{"service", "vorelle_test"}, {"user", person.login}, {"password", person.password}};
    settings.insert(settings.end(), extra.begin(), extra.end());
    auto db = std::make_unique<PgConnection>(settings);
    EXPECT_TRUE(db->ok()) << db->error().toStdString();
    return db;
}

int ServerTest::command(const QStringList& arguments, QString* out, QString* err)
{
    QString o;
    QString e;
    QTextStream os(&o);
    QTextStream es(&e);
    const int code = ClassCommand::run(arguments, os, es);
    if (out)
        *out = o;
    if (err)
        *err = e;
    return code;
}

QString ServerTest::newClass()
{
    // The process id keeps test programs apart and the counter keeps calls apart: process 4321
    // makes Class 4321-1, then Class 4321-2.
    const QString name = QStringLiteral("Class %1-%2").arg(QCoreApplication::applicationPid()).arg(++g_classes);
    QString err;
    EXPECT_EQ(command({QStringLiteral("make-class"), name}, nullptr, &err), 0) << err.toStdString();
    return name;
}

namespace {

QList<Person> people(const QString& printed)
{
    QList<Person> out;
    const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
    // Starts at 1 to leave out the first printed line. A line x,y,z gives login x and password y;
    // a line with fewer than three fields is dropped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(u',');
        if (f.size() >= 3)
            out.append({f.at(0).toUtf8(), f.at(1).toUtf8()});
    }
    return out;
}

} // namespace

QList<Person> ServerTest::addStudents(const QString& className, const QStringList& names)
{
    const QString path = QDir::temp().filePath(QStringLiteral("vorelle-students-%1.csv").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(names.join(u'\n').toUtf8());
    // Closed before the command runs, so that the buffered names are in the file when it is read.
    file.close();
    QString out;
    QString err;
    EXPECT_EQ(command({QStringLiteral("add-students"), className, path}, &out, &err), 0) << err.toStdString();
    QFile::remove(path);
    const QList<Person> made = people(out);
    EXPECT_EQ(made.size(), names.size()) << out.toStdString();
    return made;
}

Person ServerTest::addTeacher(const QString& className, const QString& name)
{
    QString out;
    QString err;
    EXPECT_EQ(command({QStringLiteral("add-teacher"), className, name}, &out, &err), 0) << err.toStdString();
    const QList<Person> made = people(out);
    // front() on an empty list is undefined, so a command that printed nobody gives a Person with
    // empty fields.
    return made.isEmpty() ? Person{} : made.front();
}

qint64 ServerTest::assign(const QString& className, const QByteArray& solution)
{
    auto db = admin();
    // One statement makes the set, its question and the assignment, handing the new set id on
    // through s. PostgreSQL runs q to its end although nothing selects from it. The class is found
    // by name: an unknown name would still insert the set but no assignment. The solution is a
    // PostgreSQL array literal such as {1,12}.
    const PgResult set = db->exec(
        "WITH s AS (INSERT INTO vorelle.question_sets (name, question_file) VALUES ('Set', 'q') RETURNING id),"
        " q AS (INSERT INTO vorelle.set_questions (set_id, question_no, solution)"
        "       SELECT id, 1, $1::smallint[] FROM s)"
        " INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)"
        " SELECT c.id, s.id, now() - interval '1 hour', now() + interval '1 week', 'first'"
        " FROM s, vorelle.classes c WHERE c.name = $2 RETURNING id",
        {solution, className.toUtf8()});
    EXPECT_TRUE(set.ok()) << set.message().toStdString();
    return set.text(0, 0).toLongLong();
}

QByteArray ServerTest::newId()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

PgResult ServerTest::submit(PgConnection& db, const QByteArray& id, std::optional<qint64> assignment,
                            const QByteArray& expected, const QByteArray& given, char mode,
                            const QByteArray& answeredAt, int question)
{
    // The result is returned unchecked, so a test can also expect a refusal. Without an assignment
    // the parameter is nullopt, not a number the bigint cast would accept. The quoted "char" is
    // PostgreSQL's one-byte type, distinct from char, and the default time now is read by
    // timestamptz as the start of the transaction.
    return db.exec("SELECT vorelle.submit_check($1::uuid, $2::bigint, $3::smallint, $4::timestamptz,"
                   " $5::\"char\", $6::smallint[], $7::smallint[], $8)",
                   {id, assignment ? std::optional(QByteArray::number(*assignment)) : std::nullopt,
                    QByteArray::number(question), answeredAt, QByteArray(1, mode), expected, given,
                    QByteArray("1.0.0")});
}

QString ServerTest::adminValue(const char* sql, const PgParams& params)
{
    auto db = admin();
    const PgResult r = db->exec(sql, params);
    EXPECT_TRUE(r.ok()) << sql << ": " << r.message().toStdString();
    return r.text(0, 0);
}

void TwoClassesTest::SetUp()
{
    ServerTest::SetUp();
    // A skip or failure in the base SetUp() returns only from that function, so it has to be
    // looked for here before any command is run.
    if (IsSkipped() || HasFatalFailure())
        return;
    classA_ = newClass();
    classB_ = newClass();
    const QList<Person> a = addStudents(classA_, {QStringLiteral("Ann"), QStringLiteral("Ben")});
    const QList<Person> b = addStudents(classB_, {QStringLiteral("Cy")});
    // Fatal checks, because at() below must not be given an index past the end.
    ASSERT_EQ(a.size(), 2);
    ASSERT_EQ(b.size(), 1);
    ann_ = a.at(0);
    ben_ = a.at(1);
    cy_ = b.at(0);
    teacherA_ = addTeacher(classA_, QStringLiteral("Ms A"));
    teacherB_ = addTeacher(classB_, QStringLiteral("Mr B"));
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so it is tried at least once even with ms at 0,
    // and a change during the last sleep still counts. The short sleep keeps the loop from
    // spinning while other threads work.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

