/*
 * Runs class commands against a real PostgreSQL server and checks the exit code, the printed text
 * and the rows and roles left behind. Name lists go in as files through command(), and the outcome
 * is read back as the administrator with adminValue() or as the person concerned with as(). Exit
 * code 0 means done, 1 a refused request and 2 a command line that could not be understood. Two
 * tests point PGSERVICEFILE or PGPASSFILE elsewhere for the whole process and put the old value
 * back at the end, because other connections depend on them.
 */
#include "ServerFixture.h"

#include "ClassCommand.h"
#include "classroom/Migrations.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// vorelle-class as the administrator runs it: what it makes, and that a
// refusal changes nothing.
namespace {

class ClassCommandTest : public ServerTest {
protected:
    // Roles belong to the whole server and not to one test, so callers compare this count with an
    // earlier one and never with a fixed number.
    QString studentRoles() const
    {
        return adminValue("SELECT count(*) FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid"
                          " WHERE g.rolname = 'vorelle_students'");
    }
    // The bytes are written as given, so a test can choose line endings and control characters.
    // The counter gives each list its own name, letting several exist at once, and the file is
    // closed on return, so the command reads it complete. The path is good as long as dir_ lives.
    QString writeList(const QByteArray& text)
    {
        const QString path = dir_.filePath(QStringLiteral("list%1.csv").arg(++lists_));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QTemporaryDir dir_;
    int lists_ = 0;
};

TEST_F(ClassCommandTest, SetupAgainLeavesTheSchemaAsItIs)
{
    QString out;
    ASSERT_EQ(command({QStringLiteral("setup")}, &out), 0);
    EXPECT_EQ(out, QStringLiteral("schema at version %1\n").arg(Migrations::latest()));
    // The number of rows equals the latest version number, so a second run that recorded its steps
    // again would show as a higher count.
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.schema_version"), QString::number(Migrations::latest()));
}

TEST_F(ClassCommandTest, StudentsGetOpaqueLoginsAndScramPasswords)
{
    const QString cls = newClass();
    QString out;
    QString err;
    const QString list = writeList("name\nZoë Ångström\n\"Smith, Jo\"\r\n\nLee \"the\" Kim\n");
    ASSERT_EQ(command({QStringLiteral("add-students"), cls, list}, &out, &err), 1) << out.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String("line 5"))) << err.toStdString();  // the stray quote

    // Counted after the refused list, so the 2 added at the end of the test are the good list's
    // names alone.
    const QString before = studentRoles();
    const QString good = writeList("name\nZoë Ångström\n\"Smith, Jo\"\r\n\n");
    ASSERT_EQ(command({QStringLiteral("add-students"), cls, good}, &out, &err), 0) << err.toStdString();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << out.toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("login,password,name"));
    const QRegularExpression shape(QStringLiteral("^(s[a-km-z2-9]{12}),([A-HJ-NP-Za-km-z2-9]{16}),(.*)$"));
    const QStringList names = {QStringLiteral("Zoë Ångström"), QStringLiteral("\"Smith, Jo\"")};
    for (int i = 0; i < 2; ++i) {
        const auto m = shape.match(lines.at(i + 1));
        ASSERT_TRUE(m.hasMatch()) << lines.at(i + 1).toStdString();
        EXPECT_EQ(m.captured(3), names.at(i));
        const QByteArray login = m.captured(1).toUtf8();
        // The server holds a SCRAM verifier only; no name in the role.
        EXPECT_EQ(adminValue("SELECT left(rolpassword, 14) || ':' || rolconnlimit FROM pg_authid WHERE rolname = $1",
                             {login}),
                  QStringLiteral("SCRAM-SHA-256$:4"));
        // Signing in with the printed pair proves that the password on paper is the one the server
        // checks.
        auto db = as({login, m.captured(2).toUtf8()});
        EXPECT_TRUE(db->encrypted());
        // Both students are in one class and the query has no filter, so each login has to get its
        // own row first.
        EXPECT_EQ(db->exec("SELECT display_name FROM vorelle.people").text(0, 0),
                  i == 0 ? QStringLiteral("Zoë Ångström") : QStringLiteral("Smith, Jo"));
    }
    EXPECT_EQ(studentRoles().toInt(), before.toInt() + 2);
}

// The new logins' list is opened in a spreadsheet: a name that starts like
// a formula stays text there, and the list still reads as CSV with every
// name whole.
TEST_F(ClassCommandTest, TheNewLoginsListRunsNoFormula)
{
    const QString cls = newClass();
    const QStringList names = {QStringLiteral("=HYPERLINK(\"http://example.com/x\",\"Click\")"),
                               QStringLiteral("+Plain"), QStringLiteral("@Sum"), QStringLiteral("-1"),
                               QStringLiteral("Ordinary Name")};
    // Inside a quoted CSV field a doubled quote stands for one, so the first line is read as
    // names.at(0) with its plain quotes.
    const QString list = writeList(
        "name\n\"=HYPERLINK(\"\"http://example.com/x\"\",\"\"Click\"\")\"\n+Plain\n@Sum\n-1\nOrdinary Name\n");
    QString out;
    QString err;
    ASSERT_EQ(command({QStringLiteral("add-students"), cls, list}, &out, &err), 0) << err.toStdString();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << out.toStdString();
    // Every cell of a name that starts like a formula starts with a quote
    // mark, inside the field's quotes where the field has them.
    EXPECT_TRUE(lines.at(1).contains(QLatin1String(",\"'=HYPERLINK(\"\"http"))) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).endsWith(QLatin1String(",'+Plain"))) << lines.at(2).toStdString();
    EXPECT_TRUE(lines.at(3).endsWith(QLatin1String(",'@Sum"))) << lines.at(3).toStdString();
    EXPECT_TRUE(lines.at(4).endsWith(QLatin1String(",'-1"))) << lines.at(4).toStdString();
    EXPECT_TRUE(lines.at(5).endsWith(QLatin1String(",Ordinary Name"))) << lines.at(5).toStdString();

    // Read back by Python's csv module: three fields a line, the names
    // whole behind the guard.
    const QString printed = dir_.filePath(QStringLiteral("logins.csv"));
    QFile f(printed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(out.toUtf8());
    // Closed before Python starts, since Python opens the file by its path and would miss anything
    // still buffered.
    f.close();
    QProcess python;
    // The assert in the script ends Python with a non-zero code when a row does not have three
    // fields, and the exit code check below turns that into a failure. Opening with newline=''
    // leaves line endings to the csv module.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    for row in csv.reader(f):\n"
                                 "        assert len(row) == 3, row\n"
                                 "        print(row[2])\n"),
                  printed});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList read = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(read.size(), 6);
    EXPECT_EQ(read.at(0), QStringLiteral("name"));
    for (int i = 0; i < names.size(); ++i) {
        // The first four names start with =, +, @ and -, so they carry the guard; the fifth is
        // printed as it is.
        const QString guarded = i < 4 ? u'\'' + names.at(i) : names.at(i);
        EXPECT_EQ(read.at(i + 1), guarded);
    }
    // The server keeps the name as typed.
    const auto m = QRegularExpression(QStringLiteral("^(s[a-km-z2-9]{12}),")).match(lines.at(1));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(adminValue("SELECT display_name FROM vorelle.people WHERE login = $1", {m.captured(1).toUtf8()}),
              names.at(0));
}

// The passwords printed are the administrator's: each person is marked to
// choose their own at the first sign-in, a teacher as a student.
TEST_F(ClassCommandTest, PrintedPasswordsAreMarkedForAChange)
{
    const QString cls = newClass();
    const QList<Person> students = addStudents(cls, {QStringLiteral("Hal"), QStringLiteral("Ida")});
    const Person teacher = addTeacher(cls, QStringLiteral("Mx J"));
    ASSERT_EQ(students.size(), 2);
    // PostgreSQL returns a true boolean as the text "t".
    for (const Person& p : {students.at(0), students.at(1), teacher})
        EXPECT_EQ(adminValue("SELECT password_due FROM vorelle.people WHERE login = $1", {p.login}), QStringLiteral("t"))
            << p.login.toStdString();
}

// Each refusal: a clear line, a non-zero exit, and not one role or row more.
TEST_F(ClassCommandTest, BadInputChangesNothing)
{
    const QString cls = newClass();
    const QList<Person> one = addStudents(cls, {QStringLiteral("Al")});
    ASSERT_EQ(one.size(), 1);
    struct Case {
        QStringList args;
        const char* says;
        int code;
    };
    // The repeated name comes last, after two names that could have been added, so a command that
    // adds as it reads would leave Bo and Cy behind.
    const QString twice = writeList("Bo\nCy\nBo\n");
    const QString control = writeList("Bo\nC\x07y\n");
    const QString two = writeList("Bo,12\n");
    const QString fine = writeList("Bo\nCy\n");
    // One character over the limit of 200.
    const QString longName = writeList(QByteArray(201, 'x'));
    // Each case has a single thing wrong, so the text looked for is the right reason. The list in
    // "fine" is valid, which leaves the unknown class as the only ground for refusal; likewise the
    // second remove-student names a real student and an unknown class.
    const Case cases[] = {
        {{QStringLiteral("add-students"), cls, twice}, "named twice", 1},
        {{QStringLiteral("add-students"), cls, control}, "control character", 1},
        {{QStringLiteral("add-students"), cls, two}, "2 fields", 1},
        {{QStringLiteral("add-students"), cls, longName}, "longer than 200", 1},
        {{QStringLiteral("add-students"), cls, dir_.filePath(QStringLiteral("none.csv"))}, "does not exist", 1},
        {{QStringLiteral("add-students"), cls, dir_.path()}, "folder", 1},
        {{QStringLiteral("add-students"), QStringLiteral("No such class"), fine}, "no class named", 1},
        {{QStringLiteral("make-class"), cls}, "already exists", 1},
        {{QStringLiteral("remove-student"), QStringLiteral("snobody"), cls}, "no student", 1},
        {{QStringLiteral("remove-student"), QString::fromUtf8(one.front().login), QStringLiteral("Other")},
         "no class named", 1},
        {{QStringLiteral("erase-student"), QStringLiteral("vorelle_admin")}, "no student", 1},
        {{QStringLiteral("add-teacher"), QStringLiteral("No such class"), QStringLiteral("T")}, "no class named", 1},
        {{QStringLiteral("add-students"), cls}, "takes 2 operand", 2},
        {{QStringLiteral("drop-everything")}, "unknown command", 2},
        {{QStringLiteral("--password"), QStringLiteral("x"), QStringLiteral("setup")}, "unknown option", 2},
    };
    const QString roles = studentRoles();
    // Four counts joined into one string, taken after the class and Al exist and before any case
    // runs. Counting all of pg_roles also catches a new role that was not yet put in the students'
    // group.
    const QString rows = adminValue("SELECT (SELECT count(*) FROM vorelle.people) || '/' ||"
                                    " (SELECT count(*) FROM vorelle.class_members) || '/' ||"
                                    " (SELECT count(*) FROM vorelle.classes) || '/' || (SELECT count(*) FROM pg_roles)");
    for (const Case& c : cases) {
        QString err;
        EXPECT_EQ(command(c.args, nullptr, &err), c.code) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << c.says << ": " << err.toStdString();
    }
    EXPECT_EQ(studentRoles(), roles);
    EXPECT_EQ(adminValue("SELECT (SELECT count(*) FROM vorelle.people) || '/' ||"
                         " (SELECT count(*) FROM vorelle.class_members) || '/' ||"
                         " (SELECT count(*) FROM vorelle.classes) || '/' || (SELECT count(*) FROM pg_roles)"),
              rows);
}

TEST_F(ClassCommandTest, RemoveTakesAStudentOutAndExportTellsAll)
{
    const QString cls = newClass();
    const QList<Person> made = addStudents(cls, {QStringLiteral("Eve")});
    ASSERT_EQ(made.size(), 1);
    const Person teacher = addTeacher(cls, QStringLiteral("Mr X"));
    auto eve = as(made.front());
    const QByteArray id = newId();
    // The two rows agree in six of eight places, yet the export is expected to show a score of 5:
    // the first chord is not counted, the second to the sixth match, and the last two differ (1
    // and 7, 1 and 0).
    ASSERT_TRUE(submit(*eve, id, std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,7,0}").ok());
    QString out;
    ASSERT_EQ(command({QStringLiteral("export-student"), QString::fromUtf8(made.front().login)}, &out), 0);
    for (const QString& part : {QString::fromUtf8(id), QStringLiteral("\"Eve\""), cls, QStringLiteral("\"viio\""),
                                QStringLiteral("\"score\": 5")})
        EXPECT_TRUE(out.contains(part)) << part.toStdString() << " in " << out.toStdString();

    ASSERT_EQ(command({QStringLiteral("remove-student"), QString::fromUtf8(made.front().login), cls}), 0);
    // The same count is asked by two logins. The teacher now sees 0 while Eve, on the connection
    // opened before the removal, still sees 1, so leaving the class hides the check from the
    // teacher without deleting it.
    auto t = as(teacher);
    EXPECT_EQ(t->exec("SELECT count(*) FROM vorelle.checks").text(0, 0), QStringLiteral("0"));
    // Her own checks are still hers.
    EXPECT_EQ(eve->exec("SELECT count(*) FROM vorelle.checks").text(0, 0), QStringLiteral("1"));
}

// The service's own sslmode cannot weaken the command's: it always asks
// for verify-full, so a service file saying "disable" still gets TLS (the
// server takes nothing else) and one naming another CA is refused.
TEST_F(ClassCommandTest, TheCommandAlwaysVerifiesTheServer)
{
    QFile base(ServerEnvironment::folder() + QStringLiteral("/pg_service.conf"));
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    const QByteArray service = base.readAll();
    // Both services are copies of the working one with a single setting changed, so the outcome
    // can be put down to that setting. The section names must differ because both copies go into
    // one file.
    QByteArray weak = service;
    weak.replace("[vorelle_test]", "[weak]").replace("sslmode=verify-full", "sslmode=disable");
    QByteArray otherCa = service;
    otherCa.replace("[vorelle_test]", "[other]").replace("/ca.crt", "/other-ca.crt");
    const QString path = dir_.filePath(QStringLiteral("services.conf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The line break between them keeps the second section's header at the start of a line even if
    // the first copy does not end with one.
    f.write(weak + "\n" + otherCa);
    f.close();
    const QByteArray saved = qgetenv("PGSERVICEFILE");
    qputenv("PGSERVICEFILE", path.toUtf8());
    QString out;
    QString err;
    // From here to the end only EXPECT is used, because a failed ASSERT would return before
    // PGSERVICEFILE is put back.
    EXPECT_EQ(command({QStringLiteral("--service"), QStringLiteral("weak"), QStringLiteral("setup")}, &out, &err), 0)
        << err.toStdString();
    EXPECT_EQ(command({QStringLiteral("--service"), QStringLiteral("other"), QStringLiteral("setup")}, &out, &err), 1);
    // The text shows that the certificate was the reason; exit code 1 alone could come from
    // another refusal.
    EXPECT_TRUE(err.contains(QLatin1String("certificate verify failed"))) << err.toStdString();
    qputenv("PGSERVICEFILE", saved);
}

// Without a password file the administrator is asked, once; a wrong answer
// is the server's refusal, and nothing is asked when the file has it.
TEST_F(ClassCommandTest, ThePasswordComesFromThePromptWhenNoFileHasIt)
{
    QFile pgpass(QString::fromUtf8(qgetenv("PGPASSFILE")));
    ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
    // A line of a password file is host:port:database:user:password, so the last field is the
    // password. This needs the administrator's entry on the first line and a password without a
    // colon.
    const QByteArray password = pgpass.readLine().trimmed().split(':').last();
    int asked = 0;
    QString out;
    QString err;
    QTextStream os(&out);
    QTextStream es(&err);
    // The prompt would give a wrong password, so success here, with the counter still at 0, means
    // that the file's password was used.
    EXPECT_EQ(ClassCommand::run({QStringLiteral("setup")}, os, es, [&] { ++asked; return QByteArray("wrong"); }), 0);
    EXPECT_EQ(asked, 0);
    const QByteArray saved = qgetenv("PGPASSFILE");
    // /dev/null reads as an empty password file, so no entry matches and the prompt has to be
    // used.
    qputenv("PGPASSFILE", "/dev/null");
    EXPECT_EQ(ClassCommand::run({QStringLiteral("setup")}, os, es, [&] { ++asked; return password; }), 0)
        << err.toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ClassCommand::run({QStringLiteral("setup")}, os, es, [&] { ++asked; return QByteArray("wrong"); }), 1);
    // The count goes from 1 to 2, so a refused password is not followed by a second question.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(err.contains(QLatin1String("password authentication failed"))) << err.toStdString();
    qputenv("PGPASSFILE", saved);
}

} // namespace
