// The class server under a class's load, on loopback: many students at
// once, each a thread with its own TLS connection, sending checks through
// vorelle.submit_check (half for an assignment, scored from its set). The
// server is held to two cores (taskset on the postmaster, whose backends
// inherit it) where the machine has more. Prints checks a second, the
// median and 95th percentile of a check's round trip, new TLS connections
// (with SCRAM) a second, and the bytes a stored check takes with its
// indexes, as the load wrote them and compacted. Goal: at most 300 bytes
// a check. The ids are the clients' own, time-ordered (CheckId). Then,
// among a district's 200,000 more checks, the time of a teacher's and a
// student's read through the policies. Bounded: 64 students, 150
// checks each, 30 s at most for the load and 10 s for the connections.
// Last, the teacher's view at 1,000,000 stored checks: a class of 30 whose
// students practised all year among a district's, opened as the window
// opens it (goal: at most 100 ms) and one student's record (goal: at most
// 150 ms), through the teacher's own login and its policies, with the
// plans checked for a scan of the whole checks table.

#include "ClassCommand.h"
#include "PgTestServer.h"
#include "classroom/CheckId.h"
#include "classroom/ClassSync.h"
#include "classroom/PgConnection.h"
#include "teaching/TeacherQueries.h"
#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdio>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace {

// The load is at most 64 × 150 = 9,600 checks and the connection test at most 8 × 40 = 320 logins.
// The two time limits are tested between calls, so a call already under way still finishes after
// its limit.
constexpr int kStudents = 64;
constexpr int kChecksEach = 150;
constexpr qint64 kLoadLimitMs = 30000;
constexpr qint64 kConnectLimitMs = 10000;
constexpr int kConnectThreads = 8;
constexpr int kConnectsEach = 40;

// One printed account as bytes, ready to go into connection settings; as() turns it into a
// connection under that person's own login, so the policies apply to what it reads.
struct Login {
    QByteArray login;
    QByteArray password;
};

// The service entry supplies whatever is not set here; user and password given here pick the
// person who connects.
PgConnection::Settings as(const Login& l)
{
    return {{"service", "vorelle_test"}, {"user", l.login}, {"password", l.password}};
}

// Runs one vorelle-class command in this process. An empty result means failure, with the reason
// already on stderr, so a success that prints nothing comes back as a single space. Callers can
// then test isEmpty() alone.
QString command(const QStringList& args)
{
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    if (ClassCommand::run(args, o, e) != 0) {
        std::fprintf(stderr, "bench_class: vorelle-class %s: %s", qPrintable(args.join(u' ')), qPrintable(err));
        return {};
    }
    return out.isEmpty() ? QStringLiteral(" ") : out;
}

// The benchmark's own threads on the cores the server does not have.
void keepOffServerCores(int serverCores)
{
    // Needs at least two cores beyond the server's before it acts: with 2 server cores and 3 in
    // all the threads stay where they are, with 8 they move to cores 2 to 7. A core count of 0,
    // meaning unknown, also returns here.
    const int cores = int(std::thread::hardware_concurrency());
    if (cores <= serverCores + 1)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = serverCores; c < cores; ++c)
        CPU_SET(c, &set);
    // Process id 0 means the calling thread. Threads started later inherit its mask, so this must
    // run before the load's threads are created.
    sched_setaffinity(0, sizeof set, &set);
}

// The nearest-rank value, without interpolation. For 21 values and p = 0.5 the index is 0.5 × 20 +
// 0.5 = 10.5, cut to 10, the eleventh smallest. The vector is taken by value, so sorting leaves
// the caller's order alone; an empty one gives 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// The class size and the number of assignments are also written out in the SQL of teacherView() as
// generate_series(1, 30) and (1, 8), so a change here needs the same change there. The class's
// share comes to 30 × 2,000 = 60,000 checks.
constexpr int kDistrictChecks = 1000000;
constexpr int kClassSize = 30;
constexpr int kClassChecksEach = 2000;  // a year of practice, ten a school day
constexpr int kClassAssignments = 8;

// The median of 21 runs of `read`, in milliseconds.
double median(const std::function<void()>& read)
{
    // An odd number of runs makes the median one real run, and a slow first run with cold caches
    // hardly moves it.
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer t;
        t.start();
        read();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return percentile(times, 0.5);
}

// Fills the database up to about a million checks through the admin connection, then reads as the
// class's teacher over a second connection, timing each read and noting its plan. False means the
// set-up failed or the class did not read back as made; a missed goal is only printed.
bool teacherView(PgConnection& admin)
{
    // The class has to exist before a teacher can be added to it. If making it fails, the empty
    // line falls through to the field count below, which ends the function.
    const QString teacherLine = command({QStringLiteral("make-class"), QStringLiteral("Measured")}).isEmpty()
                                    ? QString()
                                    : command({QStringLiteral("add-teacher"), QStringLiteral("Measured"),
                                               QStringLiteral("Measured teacher")});
    // The account stands on the second printed line, login first and password second. A missing
    // line gives an empty string, which splits into one field and so fails the size test.
    const QStringList teacherFields = teacherLine.split(u'\n', Qt::SkipEmptyParts).value(1).split(u',');
    if (teacherFields.size() < 2)
        return false;
    // The class's students and their assignments; then checks in the order
    // a year brings them, every student of the district taking turns, so
    // that one student's checks lie spread over the whole table. A sixth of
    // the class's checks are for an assignment.
    const char* fill[] = {
        "WITH p AS (INSERT INTO vorelle.people (login, display_name, kind)"
        "           SELECT 'm' || n, 'Measured student ' || n, 's' FROM generate_series(1, 30) n RETURNING id)"
        " INSERT INTO vorelle.class_members (class_id, student_id)"
        " SELECT (SELECT id FROM vorelle.classes WHERE name = 'Measured'), id FROM p",
        "WITH s AS (INSERT INTO vorelle.question_sets (name, question_file, question_count)"
        "           SELECT 'Measured set ' || n, 'q', 10 FROM generate_series(1, 8) n RETURNING id),"
        " q AS (INSERT INTO vorelle.set_questions (set_id, question_no, solution)"
        "       SELECT s.id, n, '{1,4,5,1,2,5,1,1}' FROM s, generate_series(1, 10) n)"
        " INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)"
        " SELECT (SELECT id FROM vorelle.classes WHERE name = 'Measured'), s.id, now() - interval '300 days',"
        "        now() - interval '1 day', (ARRAY['first', 'best', 'last'])[1 + s.id % 3] FROM s",
        "CREATE TEMP TABLE fill_students AS"
        " SELECT row_number() OVER (PARTITION BY p.login LIKE 'm%' ORDER BY p.id) - 1 AS k, p.id,"
        "        p.login LIKE 'm%' AS measured"
        "   FROM vorelle.people p WHERE p.kind = 's'",
        "CREATE TEMP TABLE fill_assignments AS"
        " SELECT row_number() OVER (ORDER BY a.id) - 1 AS k, a.id FROM vorelle.assignments a"
        "  JOIN vorelle.classes c ON c.id = a.class_id WHERE c.name = 'Measured'",
    };
    // The order matters: the people and assignments must exist before the two temporary tables
    // number them from 0. Those tables belong to this session, so the big INSERT below has to use
    // the same connection.
    for (const char* sql : fill) {
        const PgResult r = admin.exec(sql);
        if (!r.ok()) {
            std::fprintf(stderr, "bench_class: the teacher's district: %s\n", qPrintable(r.message()));
            return false;
        }
    }
    // Checks stored by the earlier stages count towards the million, so the fill adds only the
    // difference.
    const qint64 have = admin.exec("SELECT count(*) FROM vorelle.checks").text(0, 0).toLongLong();
    const qint64 classChecks = qint64(kClassSize) * kClassChecksEach;
    // With 215,600 checks already stored, the others come to 1,000,000 - 215,600 - 60,000 =
    // 724,400, and the step is 784,400 / 60,000 = 13 in whole numbers. Row 78 is then the class's:
    // 78 / 13 = 6 picks student 6, and as 78 divides by 6 it gets assignment (78 / 6) % 8 = 5. The
    // clamp to 0 keeps the step at 1 or more when the table is already full.
    const qint64 others = std::max<qint64>(0, kDistrictChecks - have - classChecks);
    // n runs over the year's checks; the measured class's share comes at
    // even steps among the others'.
    const PgResult filled = admin.exec(
        "WITH n AS (SELECT g AS n, g % $3::bigint = 0 AS mine FROM generate_series(1, $1::bigint + $2::bigint) g),"
        " s AS (SELECT (SELECT count(*) FROM fill_students WHERE measured) AS m,"
        "              (SELECT count(*) FROM fill_students WHERE NOT measured) AS o)"
        " INSERT INTO vorelle.checks (id, student_id, assignment_id, question_no, answered_at, received_at,"
        "                             answer_mode, expected, given, score, program_version)"
        " SELECT gen_random_uuid(), f.id,"
        "        CASE WHEN n.mine AND n.n % 6 = 0 THEN (SELECT a.id FROM fill_assignments a"
        "                                              WHERE a.k = (n.n / 6) % $4::bigint) END,"
        "        1 + n.n % 10, t, t + interval '2 seconds', 'F', '{1,4,5,1,2,5,1,1}',"
        "        CASE WHEN n.n % 3 = 0 THEN '{1,4,4,1,2,5,1,1}' ELSE '{1,4,5,1,2,5,1,1}' END::smallint[],"
        "        CASE WHEN n.n % 3 = 0 THEN 6 ELSE 7 END, '1.0.0'"
        "   FROM n CROSS JOIN s"
        "   CROSS JOIN LATERAL (SELECT now() - interval '365 days' * (1 - n.n::float8 / ($1::bigint + $2::bigint)) AS t) tt"
        "   JOIN fill_students f ON f.measured = n.mine"
        "    AND f.k = CASE WHEN n.mine THEN (n.n / $3::bigint) % s.m ELSE (n.n * 7919) % s.o END",
        {QByteArray::number(classChecks), QByteArray::number(others),
         QByteArray::number((classChecks + others) / classChecks), QByteArray::number(kClassAssignments)});
    // The fill is one statement, so a failure leaves none of its rows behind. The multiplier 7919
    // in it sends neighbouring rows to students far apart in the numbering, and the answer time
    // grows with the row number up to now.
    if (!filled.ok()) {
        std::fprintf(stderr, "bench_class: the teacher's district: %s\n", qPrintable(filled.message()));
        return false;
    }
    // After so large an insert the planner needs fresh statistics, or the plans judged below would
    // be chosen for a much smaller table. VACUUM also marks pages as visible to everyone, which
    // index-only scans rely on. It cannot run inside a transaction, so admin must not have one
    // open.
    admin.exec("VACUUM ANALYZE vorelle.checks");
    // The people, members and assignments have grown too, and their statistics steer the joins.
    admin.exec("ANALYZE");
    const QString total = admin.exec("SELECT count(*) FROM vorelle.checks").text(0, 0);
    const QString mine = admin.exec("SELECT count(*), count(assignment_id) FROM vorelle.checks c"
                                    " JOIN vorelle.class_members m ON m.student_id = c.student_id"
                                    " JOIN vorelle.classes k ON k.id = m.class_id WHERE k.name = 'Measured'")
                             .text(0, 0);

    // A connection of the teacher's own, since timing the reads as admin would not measure the
    // policies.
    PgConnection teacher(as({teacherFields.at(0).toUtf8(), teacherFields.at(1).toUtf8()}));
    TeacherQueries q(teacher);
    const auto classes = q.classes();
    // The database holds many classes by now and this teacher was added to one. Any other number
    // means the read failed or the login sees the wrong rows, and the timings would mean nothing.
    if (classes.size() != 1) {
        std::fprintf(stderr, "bench_class: the measured class's teacher sees %zu classes: %s\n", classes.size(),
                     qPrintable(q.lastError()));
        return false;
    }
    const qint64 cls = classes.front().id;
    const QDateTime week = TeacherQueries::weekStart(QDateTime::currentDateTime());
    const auto students = q.students(cls, week);
    const auto assignments = q.assignments(cls);
    // Reading back exactly 30 students shows that the fill and the policies agree; the assignments
    // must not be empty because the first one's id is taken below.
    if (int(students.size()) != kClassSize || assignments.empty()) {
        std::fprintf(stderr, "bench_class: the class reads %zu students: %s\n", students.size(),
                     qPrintable(q.lastError()));
        return false;
    }
    // One student stands for the class: the class's rows are dealt out in turn, so their numbers
    // of checks differ by one at most.
    const qint64 student = students.front().id;
    const qint64 assignment = assignments.front().id;
    const QString zone = QStringLiteral("UTC");

    // A read with its printed name. The lambdas hold references to the locals above, so the array
    // must not outlive this function.
    struct Read {
        const char* what;
        std::function<void()> run;
    };
    // The positions count: the sums below take entries 0 to 2 as opening a class and 4 to 6 as one
    // student's record. Entry 3, the grades, is printed but belongs to neither sum. A new read in
    // the middle would shift them.
    const Read reads[] = {
        {"class: students", [&] { q.students(cls, week); }},
        {"class: confusions", [&] { q.classConfusions(cls); }},
        {"class: assignments", [&] { q.assignments(cls); }},
        {"an assignment's grades", [&] { q.grades(assignment); }},
        {"student: confusions this week", [&] { q.studentConfusions(student, week); }},
        {"student: confusions all time", [&] { q.studentConfusions(student); }},
        {"student: over time", [&] { q.overTime(student, zone); }},
    };
    std::vector<double> ms;
    std::vector<QString> plans;
    for (const Read& r : reads) {
        // The timing comes first, with no sink set, and the plan is fetched by one further untimed
        // run, so the work of getting plans stays out of the figures.
        ms.push_back(median(r.run));
        QString plan;
        // The sink writes into a local of this turn of the loop, so it has to be cleared before
        // the turn ends. If a read hands over several plans, the last one is kept.
        q.setPlanSink([&plan](const QString& p) { plan = p; });
        r.run();
        q.setPlanSink({});
        plans.push_back(plan);
    }
    const double open = ms[0] + ms[1] + ms[2];
    const double record = ms[4] + ms[5] + ms[6];
    std::printf("  the teacher's view among %s checks (the class of %d: %s checks):\n", qPrintable(total), kClassSize,
                qPrintable(mine));
    for (size_t i = 0; i < std::size(reads); ++i) {
        // Tested before the index names, so a plan with both a full scan and an index is reported
        // as a scan. The text also matches a parallel scan, whose line contains the same words.
        const bool scan = plans[i].contains(QLatin1String("Seq Scan on checks"));
        const bool indexed = plans[i].contains(QLatin1String("checks_by_"));
        std::printf("    %-30s %7.2f ms (median of 21)  plan: %s\n", reads[i].what, ms[i],
                    scan ? "SCANS THE CHECKS TABLE" : indexed ? "by index" : "no checks read");
    }
    std::printf("    opening a class (students, confusions, assignments): %.2f ms (goal 100: %s)\n", open,
                open <= 100 ? "met" : "missed");
    std::printf("    one student's record (chord by chord, confusions, over time): %.2f ms (goal 150: %s)\n", record,
                record <= 150 ? "met" : "missed");
    // Being set is enough, even to an empty value. The full plans are long, so they are printed on
    // request.
    if (qEnvironmentVariableIsSet("VORELLE_BENCH_PLANS"))
        for (size_t i = 0; i < std::size(reads); ++i)
            std::printf("  plan of %s:\n%s\n", reads[i].what, qPrintable(plans[i]));
    return true;
}

// A student's record of `count` checks sent by the program's own sync,
// `batchSize` a batch, as one statement a batch or one call a check:
// checks a second from start() to "sent to the class", or -1.
double throughSync(const QString& folder, const Login& l, int count, bool batched, int batchSize)
{
    // The folder must exist before the store can create its database file in it.
    QDir().mkpath(folder);
    const QString record = QDir(folder).filePath(QStringLiteral("statistics.sqlite"));
    {
        // The inner block closes the store before the sync opens the same file, so the writer no
        // longer holds it when the timing begins.
        ProgressStore::Options o;
        o.path = record;
        ProgressStore store(o);
        std::vector<CheckRecord> checks;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const char* played[] = {"I", "IV", "V", "I", "ii", "V", "I", "I"};
        for (int i = 0; i < count; ++i) {
            CheckRecord r;
            r.id = QUuid::createUuid();
            // The answers lie one second apart, oldest first: with 3,000 checks the first is 3,000
            // seconds old and the last 1 second.
            r.when = now.addSecs(-count + i);
            r.localDay = CheckRecord::dayNumber(r.when);
            r.questionFile = QStringLiteral("Questions01");
            r.fileHash = QStringLiteral("0");
            r.row = i % 20;
            r.answerMode = QStringLiteral("Functions");
            for (int c = 0; c < 8; ++c)
                r.chords[size_t(c)] = {QLatin1String(played[c]), QLatin1String(played[c]), QLatin1String(played[c]),
                                       QLatin1String(played[c]), true};
            checks.push_back(r);
        }
        // Writing the record is preparation and lies outside the timing; a non-empty result is
        // taken as a failure.
        if (!store.write(checks).isEmpty())
            return -1;
    }
    ClassSync sync(record, QDir(folder).filePath(QStringLiteral("ChordQuests")));
    // The tuning is set before start(), so the first batch already goes out the way being
    // measured.
    sync.tuning.batched = batched;
    sync.tuning.batchSize = batchSize;
    QElapsedTimer t;
    t.start();
    sync.start({{"service", "vorelle_test"}, {"user", l.login}}, l.password);
    // The wait keeps this thread's event loop turning, so timers and queued signals here can still
    // be delivered. It gives up after 60 seconds. Polling adds a few milliseconds at most to a
    // normal finish, little beside thousands of checks.
    while (!sync.status().startsWith(QLatin1String("sent to the class")) && t.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // Read before stop(), so shutting the sync down is not counted.
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    sync.stop();
    return sync.status().startsWith(QLatin1String("sent to the class")) ? count / seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    // Needed for QProcess and for the event loop that throughSync() turns.
    QCoreApplication app(argc, argv);
    // A port chosen by the caller wins. The default is set before the server object is made, so
    // that what reads the variable from then on sees one value.
    if (qEnvironmentVariableIsEmpty("VORELLE_PG_PORT"))
        qputenv("VORELLE_PG_PORT", "54342");
    // Declared before the server, so it is destroyed after it: the data folder is removed once the
    // server object is gone.
    QTemporaryDir scratch;
    PgTestServer server(scratch.filePath(QStringLiteral("pg")));
    if (const QString why = server.start(); !why.isEmpty()) {
        std::fprintf(stderr, "bench_class: no server: %s\n", qPrintable(why));
        return 1;
    }
    // Two cores for the server, where there are more than two.
    const int cores = int(std::thread::hardware_concurrency());
    QString pinned = QStringLiteral("not held (the machine has %1 cores)").arg(cores);
    // Done before the benchmark opens its connections, because a backend takes its mask from the
    // postmaster when it is forked. With two cores or fewer, or an unknown count, nothing is
    // pinned and the printed line says so.
    if (cores > 2 && server.postmasterPid() > 0) {
        QProcess taskset;
        taskset.setStandardOutputFile(QProcess::nullDevice());
        taskset.start(QStringLiteral("taskset"), {QStringLiteral("-a"), QStringLiteral("-cp"), QStringLiteral("0,1"),
                                                  QString::number(server.postmasterPid())});
        // A taskset that cannot start, hangs for 10 seconds or crashes gives -1. The run goes on
        // unpinned and reports that, since its figures are still usable.
        const int rc = taskset.waitForFinished(10000) && taskset.exitStatus() == QProcess::NormalExit
                           ? taskset.exitCode()
                           : -1;
        pinned = rc == 0 ? QStringLiteral("held to cores 0 and 1") : QStringLiteral("not held (taskset failed)");
        // The benchmark gives up the two cores only once the server is really held to them.
        if (rc == 0)
            keepOffServerCores(2);
    }

    // setup has to succeed before a class can be made; the || stops at the first failure, and
    // command() has already printed why.
    if (command({QStringLiteral("setup")}).isEmpty() || command({QStringLiteral("make-class"), QStringLiteral("Bench")}).isEmpty())
        return 1;
    QStringList names;
    for (int i = 0; i < kStudents; ++i)
        names << QStringLiteral("Student %1").arg(i + 1);
    const QString list = scratch.filePath(QStringLiteral("students.csv"));
    {
        // The file object ends with this block, which flushes and closes it before add-students
        // reads the list.
        QFile f(list);
        if (!f.open(QIODevice::WriteOnly) || f.write(names.join(u'\n').toUtf8()) < 0)
            return 1;
    }
    const QString printed = command({QStringLiteral("add-students"), QStringLiteral("Bench"), list});
    std::vector<Login> logins;
    // The first printed line is a heading and is skipped; the rest carry login and password in
    // their first two fields. A failed command leaves the list empty, which the count below
    // catches.
    for (const QString& line : printed.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList f = line.split(u',');
        logins.push_back({f.at(0).toUtf8(), f.at(1).toUtf8()});
    }
    if (int(logins.size()) != kStudents) {
        std::fprintf(stderr, "bench_class: %zu students made, not %d\n", logins.size(), kStudents);
        return 1;
    }
    // No user is named, so the service's own settings decide who this is. It does the set-up and
    // the measuring of sizes, while the timed reads use people's own logins.
    PgConnection admin(PgConnection::Settings{{"service", "vorelle_test"}});
    // The set has 20 questions because the load sends numbers 1 to 20. The assignment opened
    // yesterday and is due in a week, so the load's answers fall inside its time.
    const PgResult assignment = admin.exec(
        "WITH s AS (INSERT INTO vorelle.question_sets (name, question_file) VALUES ('Bench', 'q') RETURNING id),"
        " q AS (INSERT INTO vorelle.set_questions (set_id, question_no, solution)"
        "       SELECT s.id, n, '{1,4,5,1,2,5,1,1}' FROM s, generate_series(1, 20) n)"
        " INSERT INTO vorelle.assignments (class_id, set_id, opens_at, due_at, result_rule)"
        " SELECT c.id, s.id, now() - interval '1 day', now() + interval '1 week', 'best'"
        " FROM s, vorelle.classes c WHERE c.name = 'Bench' RETURNING id");
    if (!assignment.ok()) {
        std::fprintf(stderr, "bench_class: %s\n", qPrintable(assignment.message()));
        return 1;
    }
    const QByteArray assignmentId = assignment.text(0, 0).toUtf8();

    // The load: every student sends their checks as fast as the server answers.
    std::mutex lock;
    // Shared by the student threads: the vector is touched under the lock, the counters are
    // atomic, and the clock is only read while they run.
    std::vector<double> latencies;
    std::atomic<int> failures{0};
    std::atomic<bool> late{false};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> students;
    for (const Login& l : logins) {
        // The login is copied into the thread and the rest is reached by reference, which holds
        // because the threads are joined before those locals go away.
        students.emplace_back([&, l] {
            PgConnection db(as(l));
            std::vector<double> mine;
            // A broken connection or the time limit ends this student early, so fewer than 150
            // timings may come from one thread.
            for (int i = 0; i < kChecksEach && db.ok() && clock.elapsed() < kLoadLimitMs; ++i) {
                QElapsedTimer t;
                t.start();
                // Odd checks are for the assignment, even ones are free practice, and two in three
                // have the seventh chord wrong. Check 3, for example, is for the assignment,
                // question 4, all right; check 4 is practice, question 5, with a 5 where a 1
                // belongs.
                const PgResult r = db.exec(
                    "SELECT vorelle.submit_check($1::uuid, $2::bigint, $3::smallint, now(), 'F',"
                    " '{1,4,5,1,2,5,1,1}', $4::smallint[], '1.0.0')",
                    {CheckId::make().value_or(QByteArray()),
                     i % 2 ? std::optional(assignmentId) : std::nullopt, QByteArray::number(i % 20 + 1),
                     QByteArray(i % 3 ? "{1,4,5,1,2,5,5,1}" : "{1,4,5,1,2,5,1,1}")});
                // The time is taken before the answer is looked at, so the test below costs the
                // figure nothing. Failed calls are timed as well.
                mine.push_back(double(t.nsecsElapsed()) / 1e6);
                // Anything but "inserted" counts as a failure, an error as much as another answer
                // from the function.
                if (r.text(0, 0) != QLatin1String("inserted"))
                    ++failures;
            }
            // A connection that never opened sends no checks, so without this its loss would go
            // unnoticed.
            if (!db.ok())
                ++failures;
            if (clock.elapsed() >= kLoadLimitMs)
                late = true;
            // Each thread hands over its timings once, at the end, so the students do not wait for
            // one another's lock during the load.
            const std::lock_guard<std::mutex> guard(lock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    // After the joins the vector and the clock can be used here without the lock.
    for (std::thread& t : students)
        t.join();
    // The clock was started before the threads, so their connecting is part of the load's time.
    const double loadSeconds = double(clock.elapsed()) / 1000.0;

    // The program's own path: the record read, the batch sent, the record marked.
    constexpr int kSyncChecks = 3000;
    // Two students and two folders, so the second run finds no record already marked as sent and
    // both have the same work. They follow the load and do not compete with it.
    const double syncBatched = throughSync(scratch.filePath(QStringLiteral("sync1")), logins[1], kSyncChecks, true, 100);
    const double syncEach = throughSync(scratch.filePath(QStringLiteral("sync2")), logins[2], kSyncChecks, false, 100);

    // New connections: TLS handshake and SCRAM each time.
    std::atomic<int> connects{0};
    std::atomic<int> refused{0};
    // Safe to restart, as the threads that read it have been joined; it must happen before the
    // connectors start, since they test it.
    clock.restart();
    std::vector<std::thread> connectors;
    for (int t = 0; t < kConnectThreads; ++t) {
        connectors.emplace_back([&, t] {
            for (int i = 0; i < kConnectsEach && clock.elapsed() < kConnectLimitMs; ++i) {
                // The connection lives for one turn of the loop, so the next turn has to log in
                // afresh. Thread t uses login t throughout, which needs at least 8 logins.
                const PgConnection db(as(logins[size_t(t)]));
                db.ok() ? ++connects : ++refused;
            }
        });
    }
    for (std::thread& t : connectors)
        t.join();
    const double connectSeconds = double(clock.elapsed()) / 1000.0;

    // As the load left the table and its indexes, and rewritten compactly.
    const char* sizes = "SELECT count(*), pg_relation_size('vorelle.checks'), pg_total_relation_size('vorelle.checks'),"
                        " avg(pg_column_size(c.*)) FROM vorelle.checks c";
    admin.exec("VACUUM ANALYZE vorelle.checks");
    // Read before the full vacuum, which rewrites the table and its indexes and so removes the
    // slack the load left. Both sizes must be read before the district's rows are added, or they
    // would no longer describe the load.
    const PgResult written = admin.exec(sizes);
    admin.exec("VACUUM FULL vorelle.checks");
    const PgResult compact = admin.exec(sizes);

    // The policies at a district's size: 100 more classes of 20 students
    // with 100 checks each beside the bench's class, then a teacher's and a
    // student's reads, each filtered to their own rows by the policies.
    const QString teacherLine = command({QStringLiteral("add-teacher"), QStringLiteral("Bench"), QStringLiteral("T")});
    const QStringList teacherFields = teacherLine.split(u'\n', Qt::SkipEmptyParts).value(1).split(u',');
    // 2,000 students with 100 checks each make the 200,000. A student's class is the lowest new
    // class id plus the student's id modulo 100, which gives 20 a class as long as the new ids
    // follow one another without a gap.
    const PgResult district = admin.exec(
        "WITH c AS (INSERT INTO vorelle.classes (name) SELECT 'District ' || n FROM generate_series(1, 100) n"
        "           RETURNING id),"
        " p AS (INSERT INTO vorelle.people (login, display_name, kind)"
        "       SELECT 'd' || n, 'District student ' || n, 's' FROM generate_series(1, 2000) n RETURNING id),"
        " m AS (INSERT INTO vorelle.class_members (class_id, student_id)"
        "       SELECT (SELECT min(id) FROM c) + (p.id % 100), p.id FROM p)"
        " INSERT INTO vorelle.checks (id, student_id, question_no, answered_at, answer_mode, expected, given,"
        "                             score, program_version)"
        " SELECT gen_random_uuid(), p.id, 1, now(), 'F', '{1,4,5,1,2,5,1,1}', '{1,4,5,1,2,5,5,1}', 6, '1.0.0'"
        " FROM p, generate_series(1, 100)");
    if (!district.ok() || teacherFields.size() < 2) {
        std::fprintf(stderr, "bench_class: the district: %s\n", qPrintable(district.message()));
        return 1;
    }
    // Gives the planner the new table sizes before the two reads are timed.
    admin.exec("ANALYZE");
    // Runs one query 21 times and returns the median. The rows text holds the last run's first
    // column, or the error message, so a failed read shows itself in the printed line.
    auto medianRead = [](PgConnection& db, const char* sql, QString* rows) {
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer t;
            t.start();
            const PgResult r = db.exec(sql);
            times.push_back(double(t.nsecsElapsed()) / 1e6);
            *rows = r.ok() ? r.text(0, 0) : r.message();
        }
        return percentile(times, 0.5);
    };
    PgConnection teacher(as({teacherFields.at(0).toUtf8(), teacherFields.at(1).toUtf8()}));
    PgConnection student(as(logins.front()));
    QString teacherRows;
    QString studentRows;
    // The same query goes out under both logins and names no class or student; the differing
    // counts printed below come from the policies alone.
    const double teacherMs =
        medianRead(teacher, "SELECT count(*), avg(score) FROM vorelle.checks", &teacherRows);
    const double studentMs = medianRead(student, "SELECT count(*), avg(score) FROM vorelle.checks", &studentRows);
    // Counted now, because teacherView() adds the remaining checks later.
    const QString total = admin.exec("SELECT count(*) FROM vorelle.checks").text(0, 0);

    std::printf("bench_class: %d students, %zu checks in %.2f s; the server %s\n", kStudents, latencies.size(),
                loadSeconds, qPrintable(pinned));
    std::printf("  checks a second: %.0f\n", double(latencies.size()) / loadSeconds);
    std::printf("  a check's round trip: median %.2f ms, 95th percentile %.2f ms\n", percentile(latencies, 0.5),
                percentile(latencies, 0.95));
    // A sync that failed or ran out of time shows here as -1 checks a second.
    std::printf("  one student's sync of %d checks: %.0f checks a second as one statement a batch of 100,"
                " %.0f as one call a check (the record read and marked included)\n",
                kSyncChecks, syncBatched, syncEach);
    std::printf("  new TLS connections a second: %.1f (%d in %.2f s, %d refused)\n", double(connects) / connectSeconds,
                int(connects), connectSeconds, int(refused));
    std::printf("  of %s checks: a teacher reads their class's %s in %.2f ms, a student their own %s in %.2f ms"
                " (medians)\n",
                qPrintable(total), qPrintable(teacherRows), teacherMs, qPrintable(studentRows), studentMs);
    for (const auto& [what, r] : {std::pair{"as written", &written}, std::pair{"compacted", &compact}}) {
        // A failed query or an empty table gives 0, and skipping it avoids a division by zero.
        const double stored = r->text(0, 0).toDouble();
        if (stored <= 0)
            continue;
        // Column 2 counts the table with its indexes, column 1 the table alone. For 15,600 checks,
        // 4,680,000 bytes in all make 300 a check, which still meets the goal.
        const double total = r->text(0, 2).toDouble() / stored;
        std::printf("  bytes a stored check, %s: %.0f with indexes (goal 300: %s), %.0f in the table, %.0f the row\n",
                    what, total, total <= 300 ? "met" : "missed", r->text(0, 1).toDouble() / stored,
                    r->text(0, 3).toDouble());
    }
    // The teacher's view at a district's size.
    if (!teacherView(admin))
        return 1;
    // Checks not stored make the exit code 1. Reaching the time limit is mentioned but does not
    // fail the run, and neither does a missed goal.
    if (failures > 0 || late)
        std::printf("  %d checks not stored%s\n", int(failures), late ? "; stopped at the time limit" : "");
    return failures > 0 ? 1 : 0;
}
