/*
 * Runs ClassCommand::run inside the test process against a PostgreSQL server and judges it by exit
 * code, printed text and rows read back as administrator. writeSet builds a set on disk, as() runs
 * the command under one person's login, and row counts taken before and after a batch of refusals
 * show whether a row was added. The last test leaves the command aside: it builds a database at
 * schema version 1, migrates it and reads what became of the rows it held.
 */
#include "ServerFixture.h"

#include "ClassCommand.h"
#include "classroom/Migrations.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// vorelle-class as a teacher runs it: upload-set puts a whole set on the
// server, assign gives it to a class of theirs; a refusal changes nothing.
namespace {

// Each test starts with two classes, each with its own teacher, and one student in class A. Only
// teacher A and the student are kept to sign in with; class B serves as a class that teacher A
// does not teach.
class TeacherCommandTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this test the lines below would go on to use a server that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        classA_ = newClass();
        classB_ = newClass();
        teacherA_ = addTeacher(classA_, QStringLiteral("Ms A"));
        addTeacher(classB_, QStringLiteral("Mr B"));
        const QList<Person> s = addStudents(classA_, {QStringLiteral("Ann")});
        // front() on an empty list is undefined, so the count is asserted first.
        ASSERT_EQ(s.size(), 1);
        student_ = s.front();
    }

    // vorelle-class with a service that signs in as `who`, the password
    // given at the prompt.
    int as(const Person& who, const QStringList& arguments, QString* out = nullptr, QString* err = nullptr)
    {
        // The person's service file is derived from the fixture's own, so host, port and the like
        // stay the same; only the section name and the user change.
        QFile base(ServerEnvironment::folder() + QStringLiteral("/pg_service.conf"));
        EXPECT_TRUE(base.open(QIODevice::ReadOnly));
        QByteArray service = base.readAll();
        service.replace("[vorelle_test]", "[person]").replace("user=vorelle_admin", "user=" + who.login);
        const QString path = dir_.filePath(QStringLiteral("services.conf"));
        // Truncate matters because every call writes the same path: a shorter login than the last
        // one would otherwise leave old bytes at the end.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(service);
        f.close();
        // libpq finds its service file through this variable, which belongs to the whole process.
        // It is put back after the run because the copy no longer has the section vorelle_test,
        // which other connections of the tests name.
        const QByteArray saved = qgetenv("PGSERVICEFILE");
        qputenv("PGSERVICEFILE", path.toUtf8());
        QString o;
        QString e;
        QTextStream os(&o);
        QTextStream es(&e);
        // The callback stands in for the password prompt. It captures by reference, which is fine
        // because it is used only during this call.
        const int code = ClassCommand::run(QStringList{QStringLiteral("--service"), QStringLiteral("person")} + arguments,
                                           os, es, [&] { return who.password; });
        qputenv("PGSERVICEFILE", saved);
        // Both outputs are replaced, not appended to, so a test can pass the same strings to
        // several calls and read just the latest text.
        if (out)
            *out = o;
        if (err)
            *err = e;
        return code;
    }

    // A set NAME of two questions in its own folder; `chords` the first
    // question's, `midi` the name its row gives.
    QString writeSet(const QString& name, const QString& chords = QStringLiteral("I IV V I ii V I I"),
                     const QString& midi = {}, bool writeMidi = true)
    {
        const QString folder = dir_.filePath(name + QStringLiteral("-folder"));
        QDir().mkpath(folder);
        // Ten columns: the MIDI file name in 0, the eight chords in 1 to 8, the title in 9.
        // setCell takes the column first, then the row.
        CellTable table;
        table.setColCount(10);
        table.setRowCount(2);
        const QStringList rows[] = {chords.split(u' '), QStringLiteral("I vi IV V I IV V I").split(u' ')};
        for (int r = 0; r < 2; ++r) {
            const QString file = r == 0 && !midi.isEmpty() ? midi : QStringLiteral("%1_%2.mid").arg(name).arg(r + 1, 2, 10, QLatin1Char('0'));
            table.setCell(0, r, file);
            // value() gives an empty string past the end of the list, so "I IV V I" fills chords 1
            // to 4 and leaves the cells of chords 5 to 8 blank instead of failing here.
            for (int c = 0; c < 8; ++c)
                table.setCell(c + 1, r, rows[r].value(c));
            table.setCell(9, r, QStringLiteral("C Maj: question %1").arg(r + 1));
            // A name with a slash, such as ../Drill_01.mid, would be written outside the set's
            // folder, so it goes into the table only.
            if (writeMidi && !file.contains(u'/')) {
                QFile m(QDir(folder).filePath(file));
                EXPECT_TRUE(m.open(QIODevice::WriteOnly));
                // The row number at the end makes the two files differ, so a test comparing stored
                // bytes can tell one from the other.
                m.write("MThd\0\0\0\x06\0\0\0\x01\0\x60" + QByteArray::number(r));
            }
        }
        GridFile::save(QDir(folder).filePath(name + QStringLiteral(".zav")), table);
        return folder;
    }

    // Counted over the whole table as administrator, so the answer does not depend on what the
    // person under test is allowed to see.
    QString sets() const { return adminValue("SELECT count(*) FROM vorelle.question_sets"); }
    QString assignments() const { return adminValue("SELECT count(*) FROM vorelle.assignments"); }

    QTemporaryDir dir_;
    QString classA_, classB_;
    Person teacherA_, student_;
};

TEST_F(TeacherCommandTest, UploadSetStoresTheWholeSet)
{
    const QString folder = writeSet(QStringLiteral("Drill"));
    QString out;
    QString err;
    ASSERT_EQ(as(teacherA_, {QStringLiteral("upload-set"), folder, QStringLiteral("Drill")}, &out, &err), 0)
        << err.toStdString();
    EXPECT_TRUE(out.startsWith(QLatin1String("set Drill uploaded as number "))) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("2 questions, 2 MIDI files"))) << out.toStdString();
    // Split at spaces, "set Drill uploaded as number 12: ..." has "12:" as field 5, counting from
    // 0; the colon is then removed. This works only while the set's name has no space.
    const QString id = out.section(u' ', 5, 5).remove(u':');
    EXPECT_EQ(adminValue("SELECT string_agg(question_no || '=' || solution::text, ' ' ORDER BY question_no)"
                         " FROM vorelle.set_questions WHERE set_id = $1::bigint",
                         {id.toUtf8()}),
              QStringLiteral("1={1,4,5,1,2,5,1,1} 2={1,6,4,5,1,4,5,1}"));
    QFile midi(QDir(folder).filePath(QStringLiteral("Drill_02.mid")));
    ASSERT_TRUE(midi.open(QIODevice::ReadOnly));
    // Compared as hex, because the data is binary and adminValue hands back text.
    EXPECT_EQ(adminValue("SELECT encode(data, 'hex') FROM vorelle.set_midi WHERE set_id = $1::bigint"
                         " AND file_name = 'Drill_02.mid'",
                         {id.toUtf8()}),
              QString::fromLatin1(midi.readAll().toHex()));
    // The uploader is taken from the login that ran the command; no argument names one.
    EXPECT_EQ(adminValue("SELECT p.login || ':' || s.question_count FROM vorelle.question_sets s"
                         " JOIN vorelle.people p ON p.id = s.uploaded_by WHERE s.id = $1::bigint",
                         {id.toUtf8()}),
              QString::fromUtf8(teacherA_.login) + QStringLiteral(":2"));
    // A question file named itself, under another name: one a student's
    // program can write, or it is refused saying why.
    EXPECT_EQ(as(teacherA_, {QStringLiteral("upload-set"), QDir(folder).filePath(QStringLiteral("Drill.zav")),
                             QStringLiteral("Week 3 drill")},
                 &out, &err),
              1);
    EXPECT_TRUE(err.contains(QLatin1String("may hold only the letters"))) << err.toStdString();
    // The path names the question file itself, so the set's name need not match it. The content is
    // the same as that of the set Drill, and a second name for it is accepted.
    ASSERT_EQ(as(teacherA_, {QStringLiteral("upload-set"), QDir(folder).filePath(QStringLiteral("Drill.zav")),
                             QStringLiteral("Week3-drill")},
                 &out, &err),
              0)
        << err.toStdString();
    EXPECT_TRUE(out.startsWith(QLatin1String("set Week3-drill uploaded"))) << out.toStdString();
}

TEST_F(TeacherCommandTest, ABadSetIsRefusedWholeAndChangesNothing)
{
    // The set is sound in everything but its first MIDI file, which is left unwritten here so that
    // a link can take its place.
    const QString link = writeSet(QStringLiteral("Linked"), QStringLiteral("I IV V I ii V I I"),
                                  QStringLiteral("Secret.mid"), false);
    QFile secret(dir_.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // The target begins with MThd as a MIDI file does, so a refusal for its content cannot hide
    // whether the link itself was noticed.
    secret.write("MThd a teacher's own file");
    secret.close();
    ASSERT_TRUE(QFile::link(secret.fileName(), QDir(link).filePath(QStringLiteral("Secret.mid"))));
    const QString notMidi = writeSet(QStringLiteral("NotMidi"), QStringLiteral("I IV V I ii V I I"),
                                     QStringLiteral("Words.mid"), false);
    QFile words(QDir(notMidi).filePath(QStringLiteral("Words.mid")));
    ASSERT_TRUE(words.open(QIODevice::WriteOnly));
    // A regular file inside the folder with the right name, but without the leading MThd; only its
    // content can be the reason to refuse it.
    words.write("just words");
    words.close();
    struct Case {
        QString folder;
        QString name;
        const char* says;
    };
    const Case cases[] = {
        {writeSet(QStringLiteral("Figured"), QStringLiteral("I IV V65 I ii V I I")), QStringLiteral("Figured"),
         "question 1, chord 3: \"V65\" is not a function symbol"},
        {writeSet(QStringLiteral("Short"), QStringLiteral("I IV V I")), QStringLiteral("Short"), "chord 5"},
        {writeSet(QStringLiteral("Missing"), QStringLiteral("I IV V I ii V I I"), QStringLiteral("Gone.mid"), false),
         QStringLiteral("Missing"), "does not exist"},
        {writeSet(QStringLiteral("Escape"), QStringLiteral("I IV V I ii V I I"), QStringLiteral("../Drill_01.mid")),
         QStringLiteral("Escape"), "not a bare file name"},
        {link, QStringLiteral("Linked"), "symbolic link"},
        {notMidi, QStringLiteral("NotMidi"), "is not a MIDI file"},
        {writeSet(QStringLiteral("Other")), QStringLiteral("Absent"), "Absent.zav"},
    };
    const QString before = sets();
    for (const Case& c : cases) {
        QString err;
        EXPECT_EQ(as(teacherA_, {QStringLiteral("upload-set"), c.folder, c.name}, nullptr, &err), 1) << c.says;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << c.says << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String("nothing was changed"))) << err.toStdString();
    }
    // A student's login has no such right on the server.
    QString err;
    // The set is well formed and the same command succeeds for a teacher, so the refusal has to
    // come from the server's rights, not from a check of the files.
    EXPECT_EQ(as(student_, {QStringLiteral("upload-set"), writeSet(QStringLiteral("Mine")), QStringLiteral("Mine")},
                 nullptr, &err),
              1);
    EXPECT_TRUE(err.contains(QLatin1String("permission denied"))) << err.toStdString();
    // One comparison covers the refused cases above and the student's attempt.
    EXPECT_EQ(sets(), before);
}

TEST_F(TeacherCommandTest, AssignGivesASetToTheTeachersOwnClassOnly)
{
    QString out;
    QString err;
    ASSERT_EQ(as(teacherA_, {QStringLiteral("upload-set"), writeSet(QStringLiteral("Assignable")), QStringLiteral("Assignable")},
                 &out, &err),
              0)
        << err.toStdString();
    // The number is cut from the message as in the upload test; the second assignment below uses
    // it in place of the name.
    const QString setId = out.section(u' ', 5, 5).remove(u':');
    // Two at once in the same class, by name and by number.
    ASSERT_EQ(as(teacherA_, {QStringLiteral("assign"), classA_, QStringLiteral("Assignable"), QStringLiteral("2026-03-02T08:00"),
                             QStringLiteral("2026-03-09"), QStringLiteral("best")},
                 &out, &err),
              0)
        << err.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("counting the best check"))) << out.toStdString();
    ASSERT_EQ(as(teacherA_, {QStringLiteral("assign"), classA_, setId, QStringLiteral("2026-03-02T08:00:00Z"),
                             QStringLiteral("2026-03-20T17:00:00Z"), QStringLiteral("last")},
                 &out, &err),
              0)
        << err.toStdString();
    // Joins both assignments into one text in the order they were given. Due times are turned to
    // UTC, so the session's own time zone does not change the result.
    const QString stored = adminValue(
        "SELECT string_agg(result_rule || ' ' || to_char(due_at AT TIME ZONE 'UTC', 'MM-DD HH24:MI'), ', '"
        " ORDER BY a.id) FROM vorelle.assignments a JOIN vorelle.classes c ON c.id = a.class_id WHERE c.name = $1",
        {classA_.toUtf8()});
    // A due date alone ends that day on this machine's clock.
    const QString endOfDay = QDateTime(QDate(2026, 3, 9), QTime(23, 59, 59)).toUTC().toString(QStringLiteral("MM-dd HH:mm"));
    // On a machine one hour ahead of UTC the day ends at 22:59 UTC, which gives "best 03-09 22:59,
    // last 03-20 17:00". Seconds are left out on both sides.
    EXPECT_EQ(stored.toStdString(), QStringLiteral("best %1, last 03-20 17:00").arg(endOfDay).toStdString());

    struct Case {
        QStringList args;
        const char* says;
        int code;
    };
    // Code 1 goes with arguments that can be read but are refused, code 2 with ones that cannot be
    // used at all: an unreadable time, an unknown rule, four arguments in place of five. A class
    // of another teacher and a class that does not exist get the same words, so the answer does
    // not tell which it was.
    const Case cases[] = {
        {{classB_, QStringLiteral("Assignable"), QStringLiteral("2026-03-02"), QStringLiteral("2026-03-09"),
          QStringLiteral("best")},
         "that you teach", 1},
        {{QStringLiteral("No class"), QStringLiteral("Assignable"), QStringLiteral("2026-03-02"), QStringLiteral("2026-03-09"),
          QStringLiteral("best")},
         "that you teach", 1},
        {{classA_, QStringLiteral("Assignable"), QStringLiteral("2026-03-09"), QStringLiteral("2026-03-02"),
          QStringLiteral("best")},
         "due after it opens", 1},
        {{classA_, QStringLiteral("Nothing"), QStringLiteral("2026-03-02"), QStringLiteral("2026-03-09"),
          QStringLiteral("best")},
         "no question set named", 1},
        {{classA_, QStringLiteral("999999"), QStringLiteral("2026-03-02"), QStringLiteral("2026-03-09"),
          QStringLiteral("best")},
         "no question set 999999", 1},
        {{classA_, QStringLiteral("Assignable"), QStringLiteral("next week"), QStringLiteral("2026-03-09"),
          QStringLiteral("best")},
         "opening time", 2},
        {{classA_, QStringLiteral("Assignable"), QStringLiteral("2026-03-02"), QStringLiteral("2026-03-09"),
          QStringLiteral("average")},
         "is not first, best or last", 2},
        {{classA_, QStringLiteral("Assignable"), QStringLiteral("2026-03-02"), QStringLiteral("2026-03-09")}, "takes 5", 2},
    };
    // Taken after the two assignments that succeeded, so it already includes them.
    const QString before = assignments();
    for (const Case& c : cases) {
        EXPECT_EQ(as(teacherA_, QStringList{QStringLiteral("assign")} + c.args, nullptr, &err), c.code) << c.says;
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << c.says << ": " << err.toStdString();
    }
    // The student belongs to this class and the arguments are ones a teacher could use, which
    // leaves only the login as the reason for refusal.
    EXPECT_EQ(as(student_, {QStringLiteral("assign"), classA_, QStringLiteral("Assignable"), QStringLiteral("2026-03-02"),
                            QStringLiteral("2026-03-09"), QStringLiteral("best")},
                 nullptr, &err),
              1);
    EXPECT_TRUE(err.contains(QLatin1String("permission denied"))) << err.toStdString();
    EXPECT_EQ(assignments(), before);
}

// A server set up before the teacher's view: the upgrade counts the
// answers already stored and the questions of the sets already there.
TEST_F(TeacherCommandTest, TheUpgradeKeepsWhatTheServerHeld)
{
    // The process id keeps two test runs at the same time from sharing a database name.
    const QByteArray name = "vorelle_upgrade_" + QByteArray::number(QCoreApplication::applicationPid());
    // CREATE and DROP DATABASE are sent from the postgres database, since a database cannot be
    // dropped over a connection to itself.
    auto server = std::make_unique<PgConnection>(PgConnection::Settings{{"service", "vorelle_test"}, {"dbname", "postgres"}});
    ASSERT_TRUE(server->exec(("CREATE DATABASE " + server->identifier(name)).constData()).ok());
    {
        // The inner block closes this connection at its end; PostgreSQL refuses to drop a database
        // that still has sessions.
        PgConnection db({{"service", "vorelle_test"}, {"dbname", name}});
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        QFile first(QStringLiteral(VORELLE_SOURCE_DIR "/server/migrations/0001_class_server.sql"));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        const QByteArray sql = first.readAll();
        // The first script and its version row go in together, so the database is never at version
        // 1 in name only. The callback returns the error text, and an empty one means success.
        ASSERT_EQ(inTransaction(db, [&]() -> QString {
                      const PgResult r = db.script(sql);
                      if (!r.ok())
                          return r.message();
                      return db.exec("INSERT INTO vorelle.schema_version (version) VALUES (1)").message();
                  }),
                  QString());
        // One statement plants a student, a set with two questions and three identical checks. The
        // set's question_count is not given, because working it out is the upgrade's task.
        const PgResult held = db.exec(
            "WITH p AS (INSERT INTO vorelle.people (login, display_name, kind) VALUES ('up_student', 'Old', 's')"
            "           RETURNING id),"
            " s AS (INSERT INTO vorelle.question_sets (name, question_file) VALUES ('Old set', 'q') RETURNING id),"
            " q AS (INSERT INTO vorelle.set_questions (set_id, question_no, solution)"
            "       SELECT id, n, '{1,4,5,1,2,5,1,1}' FROM s, generate_series(1, 2) n)"
            " INSERT INTO vorelle.checks (id, student_id, question_no, answered_at, answer_mode, expected, given,"
            "                             score, program_version)"
            " SELECT gen_random_uuid(), p.id, 1, now(), 'F', '{1,4,5,1,2,5,1,1}', '{1,4,4,1,2,5,1,1}', 6, '1.0.0'"
            " FROM p, generate_series(1, 3)");
        ASSERT_TRUE(held.ok()) << held.message().toStdString();
        int version = 0;
        ASSERT_EQ(Migrations::apply(db, &version), QString());
        EXPECT_EQ(version, Migrations::latest());
        // Chords 2 to 8 are counted, not the first. Each check expects 4,5,1,2,5,1,1 there and was
        // given 4,4,1,2,5,1,1: three times 1 for 1, one 5 taken for 4, and 2, 4 and 5 right once
        // each. Three checks make 9 and 3.
        EXPECT_EQ(db.exec("SELECT string_agg(played || '>' || answered || '=' || answers, ' ' ORDER BY played, answered)"
                          " FROM vorelle.chord_counts")
                      .text(0, 0),
                  QStringLiteral("1>1=9 2>2=3 4>4=3 5>4=3 5>5=3"));
        EXPECT_EQ(db.exec("SELECT question_count FROM vorelle.question_sets").text(0, 0), QStringLiteral("2"));
        EXPECT_EQ(db.exec("SELECT count(*) FROM vorelle.checks").text(0, 0), QStringLiteral("3"));
    }
    EXPECT_TRUE(server->exec(("DROP DATABASE " + server->identifier(name)).constData()).ok());
}

} // namespace
