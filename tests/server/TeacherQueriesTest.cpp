#include "ServerFixture.h"

#include "teaching/ClassListener.h"
#include "teaching/TeacherCsv.h"
#include "teaching/TeacherQueries.h"

#include "classroom/ChordCodes.h"
#include "progress/RomanChord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <poll.h>

// The teacher's reads against the real server: two classes, a teacher
// each, two students in the first and one in the second. What a teacher
// sees is the server's doing (its policies), so each check is also made
// with a plain SELECT as the teacher.
namespace {

constexpr const char* kTeacherCadence = "{1,4,5,1,2,5,1,1}";
// Fixed times, all in the past: the assignment is due at kDue.
constexpr const char* kOpens = "2026-03-02T08:00:00Z";
constexpr const char* kDue = "2026-03-09T08:00:00Z";

int cell(const QString& chord) { return RomanChord::orderIndex(chord); }

class TeacherQueriesTest : public TwoClassesTest {
protected:
    void SetUp() override
    {
        TwoClassesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        idA_ = adminValue("SELECT id FROM vorelle.classes WHERE name = $1", {classA_.toUtf8()}).toLongLong();
        idB_ = adminValue("SELECT id FROM vorelle.classes WHERE name = $1", {classB_.toUtf8()}).toLongLong();
    }

    qint64 studentId(const Person& p) const
    {
        return adminValue("SELECT id FROM vorelle.people WHERE login = $1", {p.login}).toLongLong();
    }

    // A check sent as the program sends it, then received when `received`
    // says (the server stamps its own time; the fixture sets it back).
    void check(const Person& who, std::optional<qint64> assignment, const QByteArray& given, const QByteArray& answered,
               const QByteArray& received = {}, char mode = 'F', const QByteArray& expected = kTeacherCadence)
    {
        auto db = as(who);
        const QByteArray id = newId();
        const PgResult r = submit(*db, id, assignment, expected, given, mode, answered);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        ASSERT_EQ(r.text(0, 0), QStringLiteral("inserted"));
        if (!received.isEmpty())
            adminValue("UPDATE vorelle.checks SET received_at = $2::timestamptz WHERE id = $1::uuid RETURNING 1",
                       {id, received});
    }

    // An assignment for class A of a one-question set with the cadence as
    // its solution, as teacher A gives it.
    qint64 assignment(TeacherQueries::Rule rule)
    {
        auto admin = ServerTest::admin();
        const PgResult set = admin->exec(
            "WITH s AS (INSERT INTO vorelle.question_sets (name, question_file, question_count)"
            "           VALUES ('Cadences', 'q', 1) RETURNING id)"
            " INSERT INTO vorelle.set_questions (set_id, question_no, solution) SELECT id, 1, $1::smallint[] FROM s"
            " RETURNING set_id",
            {QByteArray(kTeacherCadence)});
        EXPECT_TRUE(set.ok()) << set.message().toStdString();
        auto teacher = as(teacherA_);
        const auto made = TeacherQueries(*teacher).assign(idA_, set.text(0, 0).toLongLong(),
                                                          QDateTime::fromString(kOpens, Qt::ISODate),
                                                          QDateTime::fromString(kDue, Qt::ISODate), rule);
        EXPECT_TRUE(made.has_value()) << TeacherQueries(*teacher).lastError().toStdString();
        return made.value_or(0);
    }

    qint64 idA_ = 0, idB_ = 0;
};

TEST_F(TeacherQueriesTest, ATeacherSeesTheirClassesStudentsAndNoOthers)
{
    check(ann_, std::nullopt, kTeacherCadence, "2026-03-03T10:00:00Z");
    check(ben_, std::nullopt, "{1,4,4,1,2,5,1,1}", "2026-03-04T10:00:00Z");
    check(cy_, std::nullopt, kTeacherCadence, "2026-03-04T11:00:00Z");

    auto teacher = as(teacherA_);
    const TeacherQueries q(*teacher);
    const auto classes = q.classes();
    ASSERT_EQ(classes.size(), 1u) << q.lastError().toStdString();
    EXPECT_EQ(classes.front().name, classA_);
    const auto students = q.students(idA_, QDateTime::fromString("2026-03-02T00:00:00Z", Qt::ISODate));
    ASSERT_EQ(students.size(), 2u) << q.lastError().toStdString();
    EXPECT_EQ(students[0].name, QStringLiteral("Ann"));
    EXPECT_EQ(students[1].name, QStringLiteral("Ben"));
    EXPECT_EQ(students[0].checksThisWeek, 1);
    EXPECT_EQ(students[1].rightChords, 6);
    EXPECT_EQ(students[0].lastSeen, QDateTime::fromString("2026-03-03T10:00:00Z", Qt::ISODate));
    // A week that starts after every check counts none of them.
    EXPECT_EQ(q.students(idA_, QDateTime::fromString("2026-03-09T00:00:00Z", Qt::ISODate))[0].checksThisWeek, 0);
    // The other class gives nothing, asked by id: the server refuses it, not the program.
    EXPECT_TRUE(q.students(idB_, {}).empty());
    EXPECT_TRUE(q.classConfusions(idB_).empty());
    EXPECT_TRUE(q.studentConfusions(studentId(cy_)).empty());

    // The same through plain statements as the teacher.
    for (const char* sql : {"SELECT count(*) FROM vorelle.people WHERE kind = 's'",
                            "SELECT count(DISTINCT student_id) FROM vorelle.checks",
                            "SELECT count(DISTINCT student_id) FROM vorelle.chord_answers",
                            "SELECT count(DISTINCT student_id) FROM vorelle.chord_counts"}) {
        const PgResult r = teacher->exec(sql);
        ASSERT_TRUE(r.ok()) << sql << ": " << r.message().toStdString();
        EXPECT_EQ(r.text(0, 0), QStringLiteral("2")) << sql;
    }
    const PgResult cy = teacher->exec("SELECT count(*) FROM vorelle.checks WHERE student_id = $1::bigint",
                                      {QByteArray::number(studentId(cy_))});
    EXPECT_EQ(cy.text(0, 0), QStringLiteral("0"));
    // A student reads her own counts only.
    auto ann = as(ann_);
    EXPECT_EQ(ann->exec("SELECT count(DISTINCT student_id) FROM vorelle.chord_counts").text(0, 0), QStringLiteral("1"));
    // The second class's teacher sees only Cy.
    auto other = as(teacherB_);
    const auto theirs = TeacherQueries(*other).students(idB_, {});
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].name, QStringLiteral("Cy"));
    EXPECT_TRUE(TeacherQueries(*other).students(idA_, {}).empty());
}

TEST_F(TeacherQueriesTest, ConfusionsCountEachScoredChordAsMyProgressDoes)
{
    // The second to the eighth chord count: V answered as IV, ii left
    // blank; in the Qualities mode V named minor names no chord.
    check(ann_, std::nullopt, "{1,4,4,1,0,5,1,1}", "2026-03-03T10:00:00Z");
    check(ann_, std::nullopt, "{13,13,14,13,14,13,13,13}", "2026-03-03T10:05:00Z", {}, 'Q');
    check(ben_, std::nullopt, "{1,4,4,1,2,5,1,1}", "2026-03-04T10:00:00Z");
    check(cy_, std::nullopt, "{1,1,1,1,1,1,1,1}", "2026-03-04T11:00:00Z");

    auto teacher = as(teacherA_);
    const TeacherQueries q(*teacher);
    const ConfusionTable ann = q.studentConfusions(studentId(ann_));
    ASSERT_TRUE(q.lastError().isEmpty()) << q.lastError().toStdString();
    const int I = cell(QStringLiteral("I")), ii = cell(QStringLiteral("ii")), IV = cell(QStringLiteral("IV")),
              V = cell(QStringLiteral("V"));
    const int other = ConfusionTable::kOther;
    EXPECT_EQ(ann.counts[V][IV], 1);
    EXPECT_EQ(ann.counts[V][other], 1);
    EXPECT_EQ(ann.counts[V][V], 2);
    EXPECT_EQ(ann.counts[ii][other], 1);
    EXPECT_EQ(ann.counts[ii][ii], 1);
    EXPECT_EQ(ann.counts[I][I], 6);
    EXPECT_EQ(ann.right[V], 2);
    EXPECT_EQ(ann.right[I], 6);
    EXPECT_EQ(ann.total(V), 4);
    int all = 0;
    for (int p = 0; p < ConfusionTable::kChords; ++p)
        all += ann.total(p);
    EXPECT_EQ(all, 14);
    // Since a time: the first check alone.
    const ConfusionTable later = q.studentConfusions(studentId(ann_), QDateTime::fromString("2026-03-03T10:01:00Z", Qt::ISODate));
    EXPECT_EQ(later.counts[V][IV], 0);
    EXPECT_EQ(later.counts[V][other], 1);

    // The class: Ann's and Ben's, not Cy's.
    const ConfusionTable cls = q.classConfusions(idA_);
    EXPECT_EQ(cls.counts[V][IV], 2);
    EXPECT_EQ(cls.counts[I][I], 9);
    EXPECT_EQ(cls.counts[IV][I], 0);
    const auto largest = cls.largest(1);
    ASSERT_EQ(largest.size(), 1u);
    EXPECT_EQ(largest[0].played, V);
    EXPECT_EQ(largest[0].answered, IV);

    // An erased student's answers leave the class's counts with her checks.
    ASSERT_EQ(command({QStringLiteral("erase-student"), QString::fromUtf8(ann_.login)}), 0);
    const ConfusionTable after = q.classConfusions(idA_);
    EXPECT_EQ(after.counts[V][IV], 1);
    EXPECT_EQ(after.counts[V][other], 0);
    EXPECT_EQ(after.counts[I][I], 3);
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.chord_counts WHERE student_id = $1::bigint",
                         {QByteArray::number(studentId(ann_))}),
              QStringLiteral("0"));
}

// Ann answers in time under each rule, three times; Ben's first is
// answered in time but received after the due time, his best answered
// after it; he never starts the last.
TEST_F(TeacherQueriesTest, AssignmentsScoreByTheirRuleAndTellLateFromUploadedLate)
{
    const qint64 first = assignment(TeacherQueries::Rule::First);
    const qint64 best = assignment(TeacherQueries::Rule::Best);
    const qint64 last = assignment(TeacherQueries::Rule::Last);
    const QByteArray three = "{1,4,5,1,3,2,2,2}";   // 3 of 7
    const QByteArray seven = kTeacherCadence;               // 7 of 7
    const QByteArray five = "{1,4,5,1,2,5,2,2}";    // 5 of 7
    for (qint64 a : {first, best, last}) {
        check(ann_, a, three, "2026-03-03T10:00:00Z", "2026-03-03T10:00:01Z");
        check(ann_, a, seven, "2026-03-04T10:00:00Z", "2026-03-04T10:00:01Z");
        check(ann_, a, five, "2026-03-05T10:00:00Z", "2026-03-05T10:00:01Z");
    }
    // After the due time, and not counted by the first rule.
    check(ann_, first, seven, "2026-03-10T10:00:00Z");
    check(ben_, first, five, "2026-03-08T10:00:00Z", "2026-03-10T09:00:00Z");
    check(ben_, best, five, "2026-03-09T08:00:01Z");

    auto teacher = as(teacherA_);
    const TeacherQueries q(*teacher);
    struct Case {
        qint64 assignment;
        int annScore;
        int benScore;
        TeacherQueries::Timeliness ben;
    };
    const Case cases[] = {
        {first, 3, 5, TeacherQueries::Timeliness::UploadedLate},
        {best, 7, 5, TeacherQueries::Timeliness::Late},
        {last, 5, 0, TeacherQueries::Timeliness::NotStarted},
    };
    for (const Case& c : cases) {
        const auto g = q.grades(c.assignment);
        ASSERT_EQ(g.size(), 2u) << q.lastError().toStdString();
        EXPECT_EQ(g[0].name, QStringLiteral("Ann"));
        EXPECT_EQ(g[0].score, c.annScore) << c.assignment;
        EXPECT_EQ(g[0].timeliness(), TeacherQueries::Timeliness::OnTime) << c.assignment;
        EXPECT_TRUE(g[0].done());
        EXPECT_EQ(g[1].score, c.benScore) << c.assignment;
        EXPECT_EQ(g[1].timeliness(), c.ben) << c.assignment;
        EXPECT_EQ(g[1].done(), c.ben != TeacherQueries::Timeliness::NotStarted);
    }
    const auto list = q.assignments(idA_);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& a : list) {
        EXPECT_EQ(a.students, 2);
        EXPECT_EQ(a.studentsDone, a.id == last ? 1 : 2);
        EXPECT_EQ(a.due, QDateTime::fromString(kDue, Qt::ISODate));
        EXPECT_EQ(a.questions, 1);
    }
    const auto students = q.students(idA_, {});
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0].assignmentsDone, 3);
    EXPECT_EQ(students[1].assignmentsDone, 2);
    EXPECT_EQ(students[1].assignments, 3);
    // The other teacher reads none of it, and gives nothing to this class.
    auto other = as(teacherB_);
    EXPECT_TRUE(TeacherQueries(*other).grades(first).empty());
    EXPECT_TRUE(TeacherQueries(*other).assignments(idA_).empty());
    const TeacherQueries theirs(*other);
    EXPECT_FALSE(theirs.assign(idA_, 1, QDateTime::currentDateTime(), QDateTime::currentDateTime().addDays(1),
                               TeacherQueries::Rule::Best));
    EXPECT_TRUE(theirs.lastError().contains(QLatin1String("not one you teach"))) << theirs.lastError().toStdString();
}

// Practice after the due time neither replaces a result answered in time
// nor makes it late; a question checked only late counts late. The same in
// the server session's time zone as in another (and, run again under
// another TZ, in the process's).
TEST_F(TeacherQueriesTest, PracticeAfterTheDueTimeKeepsTheResultsAnsweredInTime)
{
    const qint64 best = assignment(TeacherQueries::Rule::Best);
    const qint64 last = assignment(TeacherQueries::Rule::Last);
    const QByteArray three = "{1,4,5,1,3,2,2,2}";  // 3 of 7
    const QByteArray seven = kTeacherCadence;       // 7 of 7
    const QByteArray five = "{1,4,5,1,2,5,2,2}";   // 5 of 7
    check(ann_, best, three, "2026-03-03T10:00:00Z", "2026-03-03T10:00:01Z");
    check(ann_, best, seven, "2026-03-10T10:00:00Z");
    check(ann_, last, five, "2026-03-09T07:59:59Z", "2026-03-09T07:59:59.5Z");
    check(ann_, last, three, "2026-03-09T08:00:01Z");
    check(ben_, best, five, "2026-03-10T10:00:00Z");
    check(ben_, last, three, "2026-03-08T10:00:00Z", "2026-03-10T09:00:00Z");
    check(ben_, last, seven, "2026-03-11T10:00:00Z");
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak"}) {
        auto teacher = as(teacherA_, {{"options", QByteArray("-c TimeZone=") + zone}});
        const TeacherQueries q(*teacher);
        const auto b = q.grades(best);
        ASSERT_EQ(b.size(), 2u) << q.lastError().toStdString();
        EXPECT_EQ(b[0].score, 3) << zone;
        EXPECT_EQ(b[0].timeliness(), TeacherQueries::Timeliness::OnTime) << zone;
        EXPECT_EQ(b[1].score, 5) << zone;
        EXPECT_EQ(b[1].timeliness(), TeacherQueries::Timeliness::Late) << zone;
        const auto l = q.grades(last);
        ASSERT_EQ(l.size(), 2u) << q.lastError().toStdString();
        EXPECT_EQ(l[0].score, 5) << zone;
        EXPECT_EQ(l[0].timeliness(), TeacherQueries::Timeliness::OnTime) << zone;
        EXPECT_EQ(l[0].finished, QDateTime::fromString(QStringLiteral("2026-03-09T07:59:59Z"), Qt::ISODate)) << zone;
        EXPECT_EQ(l[1].score, 3) << zone;
        EXPECT_EQ(l[1].timeliness(), TeacherQueries::Timeliness::UploadedLate) << zone;
    }
}

// The weeks begin on Monday in the teacher's time zone: a check on Sunday
// evening in UTC is Monday morning east of it.
TEST_F(TeacherQueriesTest, OverTimeCountsWeeksInTheTeachersTimeZone)
{
    const QByteArray sunday = "2026-03-01T20:00:00Z";
    check(ann_, std::nullopt, kTeacherCadence, sunday);
    check(ann_, std::nullopt, "{1,4,5,1,2,5,2,2}", "2026-03-04T12:00:00Z");
    auto teacher = as(teacherA_);
    const TeacherQueries q(*teacher);
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const auto points = q.overTime(studentId(ann_), zone);
    ASSERT_TRUE(q.lastError().isEmpty()) << q.lastError().toStdString();
    const QDate local = QDateTime::fromString(QString::fromLatin1(sunday), Qt::ISODate).toLocalTime().date();
    const QDate monday = local.addDays(1 - local.dayOfWeek());
    if (monday == QDate(2026, 3, 2)) {
        ASSERT_EQ(points.size(), 1u) << zone.toStdString();
        EXPECT_EQ(points[0].right, 12);
        EXPECT_EQ(points[0].scored, 14);
    } else {
        ASSERT_EQ(points.size(), 2u) << zone.toStdString();
        EXPECT_EQ(points[0].monday, monday);
        EXPECT_EQ(points[0].right, 7);
        EXPECT_EQ(points[1].monday, QDate(2026, 3, 2));
    }
    // "This week" from the same zone's Monday.
    const QDateTime start = TeacherQueries::weekStart(QDateTime::fromString(QStringLiteral("2026-03-04T12:00:00Z"),
                                                                            Qt::ISODate).toLocalTime());
    EXPECT_EQ(start.date(), QDate(2026, 3, 2));
    EXPECT_EQ(start.time(), QTime(0, 0));
    EXPECT_EQ(q.students(idA_, start)[0].checksThisWeek, monday == QDate(2026, 3, 2) ? 2 : 1);
}

bool readable(int socket, int ms)
{
    pollfd p{socket, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}

TEST_F(TeacherQueriesTest, ANewCheckNotifiesItsClassWithTheClassIdOnly)
{
    auto teacher = as(teacherA_);
    ASSERT_TRUE(teacher->exec(("LISTEN " + teacher->identifier(TeacherQueries::channel(idA_))).constData()).ok());
    ASSERT_TRUE(teacher->exec(("LISTEN " + teacher->identifier(TeacherQueries::channel(idB_))).constData()).ok());
    check(ann_, std::nullopt, kTeacherCadence, "2026-03-03T10:00:00Z");
    std::vector<PgConnection::Notification> heard;
    for (int i = 0; i < 50 && heard.empty(); ++i) {
        readable(teacher->socket(), 100);
        heard = teacher->notifications();
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].channel, TeacherQueries::channel(idA_));
    EXPECT_EQ(heard[0].payload, QByteArray::number(idA_));

    // The listener of the window: its own connection, woken through the event loop.
    ClassListener listener({{"service", "vorelle_test"}, {"user", teacherA_.login}}, teacherA_.password);
    ASSERT_EQ(listener.listen(idA_), QString());
    QSignalSpy spy(&listener, &ClassListener::notified);
    check(cy_, std::nullopt, kTeacherCadence, "2026-03-03T10:00:00Z");   // the other class
    check(ben_, std::nullopt, kTeacherCadence, "2026-03-03T10:00:00Z");
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(spy.front().at(0).toLongLong(), idA_);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.size(), 1);
}

TEST_F(TeacherQueriesTest, TheExportsReadBackInPythonsCsvModule)
{
    const QString cls = newClass();
    // As the list file gives them: the comma's name quoted.
    const QStringList names = {QStringLiteral("=SUM(A1:A9)"), QStringLiteral("\"Smith, Jo\""),
                               QStringLiteral("+44 Lee"), QStringLiteral("@Zoë")};
    const QList<Person> made = addStudents(cls, names);
    ASSERT_EQ(made.size(), 4);
    const Person teacherPerson = addTeacher(cls, QStringLiteral("T"));
    check(made.at(1), std::nullopt, "{1,4,5,1,2,5,2,2}", "2026-03-03T10:00:00Z");
    auto teacher = as(teacherPerson);
    const TeacherQueries q(*teacher);
    const qint64 id = q.classes().front().id;
    const auto rows = q.students(id, {});
    ASSERT_EQ(rows.size(), 4u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TeacherCsv::classResults(cls, rows));
    f.close();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray table = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(table.size(), 5);
    QStringList header;
    for (const auto& v : table.at(0).toArray())
        header << v.toString();
    EXPECT_EQ(header, TeacherCsv::classColumns());
    QStringList read;
    for (int r = 1; r < 5; ++r) {
        const QJsonArray row = table.at(r).toArray();
        ASSERT_EQ(row.size(), header.size());
        EXPECT_EQ(row.at(0).toString(), cls);
        read << row.at(1).toString();
        if (row.at(1).toString() == QLatin1String("Smith, Jo")) {
            EXPECT_EQ(row.at(3).toString(), QStringLiteral("1"));
            EXPECT_EQ(row.at(5).toString(), QStringLiteral("71"));
            EXPECT_EQ(row.at(8).toString(), QStringLiteral("2026-03-03T10:00:00Z"));
        }
    }
    // A spreadsheet would run these; they stay text, behind a '.
    read.sort();
    QStringList expected = {QStringLiteral("'=SUM(A1:A9)"), QStringLiteral("Smith, Jo"),
                            QStringLiteral("'+44 Lee"), QStringLiteral("'@Zoë")};
    expected.sort();
    EXPECT_EQ(read, expected);
}

} // namespace
