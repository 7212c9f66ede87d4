/*
 * Asks the class server for a teacher's classes, students, confusions, assignments and grades, and
 * uploads and assigns question sets, over one connection. The listing queries go through read,
 * which can also report query plans; the writing statements call the connection directly. Each
 * query sets error_, emptying it on success, so a caller has to look at it before the next query
 * replaces it. A failed listing gives no exception, and only the error tells it from a list that
 * is truly empty. giveFile ties reading a set, uploading it and assigning it into one transaction.
 */
#include "teaching/TeacherQueries.h"

#include "classroom/ChordCodes.h"
#include "classroom/PgConnection.h"
#include "progress/RomanChord.h"
#include "teaching/SetUpload.h"

namespace {

QByteArray number(qint64 n) { return QByteArray::number(n); }

// An invalid time becomes an absent parameter, which the all-time queries test for with IS NULL.
// Valid times go out in UTC, so the session's time zone cannot shift them.
std::optional<QByteArray> timeParam(const QDateTime& t)
{
    if (!t.isValid())
        return std::nullopt;
    return t.toUTC().toString(Qt::ISODateWithMs).toUtf8();
}

// Expects a column made with EPOCH_MS. A null, such as the last check of a student without checks,
// gives an invalid QDateTime, which the callers show as never or leave empty.
QDateTime timeOf(const PgResult& r, int row, int column)
{
    if (r.isNull(row, column))
        return {};
    return QDateTime::fromMSecsSinceEpoch(r.text(row, column).toLongLong(), Qt::UTC).toLocalTime();
}

// Text that is not a whole number within int's range reads as 0, as QString::toInt does.
int intOf(const PgResult& r, int row, int column) { return r.text(row, column).toInt(); }

// A text array's literal: every element quoted, its quotes and
// backslashes escaped.
QByteArray textArray(const QStringList& items)
{
    QByteArray out = "{";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        QByteArray e = items.at(i).toUtf8();
        // Backslashes are doubled first. For a"b this gives a\"b; in the other order the backslash
        // added for the quote would itself be doubled, and the quote would end the element early.
        e.replace("\\", "\\\\").replace("\"", "\\\"");
        out += '"' + e + '"';
    }
    return out + '}';
}

// The chord table's row or column of a stored chord code; the extra
// column for a code that names no function (a blank, a wrong quality).
int tableIndex(int code)
{
    // The range is tested before the cast to 16 bits, so a large value cannot wrap round into a
    // valid code.
    if (code < 1 || code > 12)
        return ConfusionTable::kOther;
    const int i = RomanChord::orderIndex(ChordCodes::symbol(std::int16_t(code)));
    return i < 0 ? ConfusionTable::kOther : i;
}

// Milliseconds since 1970 of a timestamp, as the queries hand times back.
#define EPOCH_MS(x) "(extract(epoch FROM " x ") * 1000)::bigint"

} // namespace

std::unique_ptr<PgConnection> TeacherQueries::connect(const PgConnection::Settings& settings,
                                                      const QByteArray& password, int timeoutMs)
{
    PgConnection::Settings withPassword = settings;
    // An empty password adds no entry, leaving the settings as the caller gave them.
    if (!password.isEmpty())
        withPassword.emplace_back("password", password);
    auto made = std::make_unique<PgConnection>(withPassword, PgWait{timeoutMs, {}});
    for (auto& [key, value] : withPassword)
        if (key == "password")
            value.fill('\0');
    return made;
}

// With plans_ set, the statement runs twice: EXPLAIN ANALYZE really executes it to measure it,
// then it runs again for its rows. Only statements that change nothing may therefore come through
// here. A failed plan hands over its error message in place of the plan, and the query itself
// still runs.
PgResult TeacherQueries::read(const char* sql, const PgParams& params) const
{
    if (plans_) {
        const QByteArray explain = QByteArray("EXPLAIN (ANALYZE, BUFFERS) ") + sql;
        const PgResult plan = db_->exec(explain.constData(), params, wait_);
        QStringList lines;
        for (int i = 0; i < plan.rows(); ++i)
            lines << plan.text(i, 0);
        plans_(plan.ok() ? lines.join(u'\n') : plan.message());
    }
    return db_->exec(sql, params, wait_);
}

// Seven chords are scored in each check: 3 checks with 15 right chords give 15 / 21, about 0.714.
// No checks gives no value, which also avoids dividing by zero.
std::optional<double> TeacherQueries::StudentRow::accuracy() const
{
    if (checks <= 0)
        return std::nullopt;
    return double(rightChords) / (7.0 * checks);
}

// The order decides between overlapping flags: a student with no questions done is not started
// even if flagged late, and late wins over uploaded late when both are set.
TeacherQueries::Timeliness TeacherQueries::GradeRow::timeliness() const
{
    if (questionsDone <= 0)
        return Timeliness::NotStarted;
    if (late)
        return Timeliness::Late;
    if (uploadedLate)
        return Timeliness::UploadedLate;
    return Timeliness::OnTime;
}

// Three answers are possible: true or false when the server decides, and no value when the
// question could not be settled, such as after a lost connection.
std::optional<bool> TeacherQueries::isTeacher() const
{
    const PgResult r = db_->exec("SELECT vorelle.me_teacher() IS NOT NULL", {}, wait_);
    error_ = r.ok() ? QString() : r.message();
    if (r.ok())
        return r.text(0, 0) == QLatin1String("t");
    // 42501 is PostgreSQL's code for insufficient privilege. An account refused the function
    // counts as not a teacher, though error_ still holds the server's message.
    if (r.sqlState() == QLatin1String("42501"))
        return false;
    return std::nullopt;
}

std::vector<TeacherQueries::ClassInfo> TeacherQueries::classes() const
{
    const PgResult r = read("SELECT c.id, c.name FROM vorelle.classes c"
                                " WHERE c.id IN (SELECT t.class_id FROM vorelle.class_teachers t"
                                "                 WHERE t.teacher_id = vorelle.me())"
                                " ORDER BY c.name, c.id");
    error_ = r.ok() ? QString() : r.message();
    std::vector<ClassInfo> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back({r.text(i, 0).toLongLong(), r.text(i, 1)});
    return out;
}

// Every member of the class gets a row, even without any activity: the lateral aggregate returns
// one row over no checks, and the left join keeps students without grades, with coalesce turning
// the missing sums into 0. An assignment counts as done when all its questions are, and the test
// for more than zero questions keeps an empty one from passing as 0 >= 0. An invalid weekStart
// becomes 1970, since comparing with a null would count no checks at all.
std::vector<TeacherQueries::StudentRow> TeacherQueries::students(qint64 classId, const QDateTime& weekStart) const
{
    const PgResult r = read(
        "SELECT p.id, p.display_name, t.week, t.n, coalesce(t.score, 0), " EPOCH_MS("t.last") ", coalesce(g.done, 0),"
        "       (SELECT count(*) FROM vorelle.assignments a WHERE a.class_id = $1::bigint)"
        "  FROM vorelle.class_members m"
        "  JOIN vorelle.people p ON p.id = m.student_id"
        // One pass over each student's checks.
        " CROSS JOIN LATERAL (SELECT count(*) AS n, sum(c.score) AS score, max(c.answered_at) AS last,"
        "                            count(*) FILTER (WHERE c.answered_at >= $2::timestamptz) AS week"
        "                       FROM vorelle.checks c WHERE c.student_id = m.student_id) t"
        "  LEFT JOIN (SELECT g.student_id,"
        "                    count(*) FILTER (WHERE g.questions > 0 AND g.questions_done >= g.questions) AS done"
        "               FROM vorelle.assignment_grades g WHERE g.class_id = $1::bigint GROUP BY g.student_id) g"
        "         ON g.student_id = m.student_id"
        " WHERE m.class_id = $1::bigint"
        " ORDER BY p.display_name, p.id",
        {number(classId), timeParam(weekStart.isValid() ? weekStart : QDateTime::fromMSecsSinceEpoch(0))});
    error_ = r.ok() ? QString() : r.message();
    std::vector<StudentRow> out;
    for (int i = 0; i < r.rows(); ++i) {
        StudentRow s;
        s.id = r.text(i, 0).toLongLong();
        s.name = r.text(i, 1);
        s.checksThisWeek = intOf(r, i, 2);
        s.checks = intOf(r, i, 3);
        s.rightChords = intOf(r, i, 4);
        s.lastSeen = timeOf(r, i, 5);
        s.assignmentsDone = intOf(r, i, 6);
        s.assignments = intOf(r, i, 7);
        out.push_back(s);
    }
    return out;
}

// Runs a query that must return played code, answered code, number of answers and number right, in
// that order. Both parameters are sent each time, so the SQL has to mention $1 and $2, or
// PostgreSQL refuses the statement for a mismatched parameter count.
ConfusionTable TeacherQueries::confusions(const char* sql, qint64 id, const QDateTime& since) const
{
    const PgResult r = read(sql, {number(id), timeParam(since)});
    error_ = r.ok() ? QString() : r.message();
    ConfusionTable table;
    for (int i = 0; i < r.rows(); ++i) {
        const int played = tableIndex(intOf(r, i, 0));
        if (played == ConfusionTable::kOther)
            continue;  // the server stores function symbols only as played chords
        const int answered = tableIndex(intOf(r, i, 1));
        // Added rather than assigned, because several answered codes can share the extra column: a
        // blank and a wrong quality for the same played chord arrive as two rows and end in one
        // cell.
        table.counts[size_t(played)][size_t(answered)] += intOf(r, i, 2);
        table.right[size_t(played)] += intOf(r, i, 3);
    }
    return table;
}

// All time from the running counts; a period from the checks themselves.
ConfusionTable TeacherQueries::studentConfusions(qint64 studentId, const QDateTime& since) const
{
    // The IS NULL test on $2 is always true here; it is there to use the second parameter that
    // confusions sends.
    if (!since.isValid())
        return confusions("SELECT played, answered, sum(answers), sum(answers) FILTER (WHERE answered = played)"
                          "  FROM vorelle.chord_counts WHERE student_id = $1::bigint AND $2::timestamptz IS NULL"
                          " GROUP BY played, answered",
                          studentId, since);
    return confusions("SELECT played, answered, count(*), count(*) FILTER (WHERE is_right)"
                      "  FROM vorelle.chord_answers"
                      " WHERE student_id = $1::bigint AND answered_at >= $2::timestamptz"
                      " GROUP BY played, answered",
                      studentId, since);
}

// Works as studentConfusions does, with the one student replaced by the class's present members.
// Answers of someone no longer a member drop out, and those a member gave before joining count.
ConfusionTable TeacherQueries::classConfusions(qint64 classId, const QDateTime& since) const
{
    if (!since.isValid())
        return confusions("SELECT played, answered, sum(answers), sum(answers) FILTER (WHERE answered = played)"
                          "  FROM vorelle.chord_counts"
                          " WHERE student_id IN (SELECT m.student_id FROM vorelle.class_members m"
                          "                       WHERE m.class_id = $1::bigint)"
                          "   AND $2::timestamptz IS NULL"
                          " GROUP BY played, answered",
                          classId, since);
    return confusions("SELECT played, answered, count(*), count(*) FILTER (WHERE is_right)"
                      "  FROM vorelle.chord_answers"
                      " WHERE student_id IN (SELECT m.student_id FROM vorelle.class_members m"
                      "                       WHERE m.class_id = $1::bigint)"
                      "   AND answered_at >= $2::timestamptz"
                      " GROUP BY played, answered",
                      classId, since);
}

// Times are moved to the given zone before being cut to the week, which PostgreSQL starts on
// Monday. A check at 23:30 UTC on a Sunday thus counts, for Europe/Berlin, in the week that begins
// the next day. A week without checks has no point. Three checks in a week give 21 scored chords.
std::vector<ProgressQueries::WeekPoint> TeacherQueries::overTime(qint64 studentId, const QString& timeZone) const
{
    const PgResult r = read("SELECT to_char(date_trunc('week', c.answered_at AT TIME ZONE $2), 'YYYY-MM-DD'),"
                                "       sum(c.score), 7 * count(*)"
                                "  FROM vorelle.checks c WHERE c.student_id = $1::bigint"
                                " GROUP BY 1 ORDER BY 1",
                                {number(studentId), timeZone.toUtf8()});
    error_ = r.ok() ? QString() : r.message();
    std::vector<ProgressQueries::WeekPoint> out;
    for (int i = 0; i < r.rows(); ++i) {
        ProgressQueries::WeekPoint p;
        p.monday = QDate::fromString(r.text(i, 0), Qt::ISODate);
        p.right = intOf(r, i, 1);
        p.scored = intOf(r, i, 2);
        out.push_back(p);
    }
    return out;
}

QString TeacherQueries::ruleKeyword(Rule rule)
{
    switch (rule) {
    case Rule::First:
        return QStringLiteral("first");
    case Rule::Best:
        return QStringLiteral("best");
    case Rule::Last:
        break;
    }
    return QStringLiteral("last");
}

// Compares against ruleKeyword's own output, so the two directions cannot drift apart. The match
// is exact, including case, and an unknown keyword gives no value.
std::optional<TeacherQueries::Rule> TeacherQueries::ruleNamed(const QString& keyword)
{
    for (Rule r : {Rule::First, Rule::Best, Rule::Last})
        if (keyword == ruleKeyword(r))
            return r;
    return std::nullopt;
}

// The latest due date comes first, with the id settling ties. The grade rows are counted per
// assignment in a lateral aggregate, so an assignment without any still appears, with 0 of 0
// students done.
std::vector<TeacherQueries::AssignmentRow> TeacherQueries::assignments(qint64 classId) const
{
    const PgResult r = read(
        "SELECT a.id, s.name, " EPOCH_MS("a.opens_at") ", " EPOCH_MS("a.due_at") ", a.result_rule,"
        "       s.question_count, g.done, g.n"
        "  FROM vorelle.assignments a"
        "  JOIN vorelle.question_sets s ON s.id = a.set_id"
        " CROSS JOIN LATERAL (SELECT count(*) FILTER (WHERE g.questions > 0 AND g.questions_done >= g.questions)"
        "                            AS done, count(*) AS n"
        "                       FROM vorelle.assignment_grades g WHERE g.assignment_id = a.id) g"
        " WHERE a.class_id = $1::bigint"
        " ORDER BY a.due_at DESC, a.id DESC",
        {number(classId)});
    error_ = r.ok() ? QString() : r.message();
    std::vector<AssignmentRow> out;
    for (int i = 0; i < r.rows(); ++i) {
        AssignmentRow a;
        a.id = r.text(i, 0).toLongLong();
        a.setName = r.text(i, 1);
        a.opens = timeOf(r, i, 2);
        a.due = timeOf(r, i, 3);
        // A keyword this program does not know is shown as the first-result rule.
        a.rule = ruleNamed(r.text(i, 4)).value_or(Rule::First);
        a.questions = intOf(r, i, 5);
        a.studentsDone = intOf(r, i, 6);
        a.students = intOf(r, i, 7);
        out.push_back(a);
    }
    return out;
}

// One row per student of the assignment, by name and then id, so that students of the same name
// keep a steady order.
std::vector<TeacherQueries::GradeRow> TeacherQueries::grades(qint64 assignmentId) const
{
    const PgResult r = read(
        "SELECT g.student_id, p.display_name, g.questions, g.questions_done, g.score, " EPOCH_MS("g.finished_at") ","
        "       g.late, g.uploaded_late"
        "  FROM vorelle.assignment_grades g JOIN vorelle.people p ON p.id = g.student_id"
        " WHERE g.assignment_id = $1::bigint"
        " ORDER BY p.display_name, p.id",
        {number(assignmentId)});
    error_ = r.ok() ? QString() : r.message();
    std::vector<GradeRow> out;
    for (int i = 0; i < r.rows(); ++i) {
        GradeRow g;
        g.studentId = r.text(i, 0).toLongLong();
        g.name = r.text(i, 1);
        g.questions = intOf(r, i, 2);
        g.questionsDone = intOf(r, i, 3);
        g.score = intOf(r, i, 4);
        g.finished = timeOf(r, i, 5);
        // PostgreSQL's text form of a boolean is t or f.
        g.late = r.text(i, 6) == QLatin1String("t");
        g.uploadedLate = r.text(i, 7) == QLatin1String("t");
        out.push_back(g);
    }
    return out;
}

// Newest first and cut off at 2000, so with more sets than that the oldest are not listed.
std::vector<TeacherQueries::SetInfo> TeacherQueries::sets() const
{
    const PgResult r = read("SELECT id, name, question_count, " EPOCH_MS("created_at")
                                "  FROM vorelle.question_sets ORDER BY created_at DESC, id DESC LIMIT 2000");
    error_ = r.ok() ? QString() : r.message();
    std::vector<SetInfo> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back({r.text(i, 0).toLongLong(), r.text(i, 1), intOf(r, i, 2), timeOf(r, i, 3)});
    return out;
}

// Builds the arrays as PostgreSQL literals. Solutions are nested, one inner array of eight codes
// per question, as in {{1,4,5,1,1,4,5,1},{...}}. set.solutions must be at least as long as
// set.questions, since both are indexed by the same i. The result is the id the server answers
// with.
std::optional<qint64> TeacherQueries::uploadSet(const SetUpload& set) const
{
    QByteArray questions = "{";
    QByteArray solutions = "{";
    for (size_t i = 0; i < set.questions.size(); ++i) {
        if (i > 0) {
            questions += ',';
            solutions += ',';
        }
        questions += QByteArray::number(set.questions[i]);
        solutions += '{';
        for (size_t c = 0; c < 8; ++c)
            solutions += (c > 0 ? "," : "") + QByteArray::number(set.solutions[i][c]);
        solutions += '}';
    }
    questions += '}';
    solutions += '}';
    QStringList names;
    QByteArray data = "{";
    // Names and contents grow together, so the two arrays pair up by position. Hex takes two
    // characters per byte, so a 1 MiB file becomes 2 MiB of parameter text.
    for (size_t i = 0; i < set.midiFiles.size(); ++i) {
        names << set.midiFiles[i].first;
        // Inside an array literal a backslash escapes, so bytea's \x is \\x.
        data += (i > 0 ? ",\"\\\\x" : "\"\\\\x") + set.midiFiles[i].second.toHex() + '"';
    }
    data += '}';
    const PgResult r = db_->exec("SELECT vorelle.upload_set($1, $2, $3::smallint[], $4::smallint[], $5::text[],"
                                " $6::bytea[])",
                                {set.name.toUtf8(), set.questionFile.toUtf8(), questions, solutions,
                                 textArray(names), data},
                                wait_);
    error_ = r.ok() ? QString() : r.message();
    if (!r.ok() || r.isNull(0, 0))
        return std::nullopt;
    return r.text(0, 0).toLongLong();
}

// An invalid opening or due time is sent as an absent value, leaving the server to decide on it.
// The result is the id that assign_set returns.
std::optional<qint64> TeacherQueries::assign(qint64 classId, qint64 setId, const QDateTime& opens,
                                             const QDateTime& due, Rule rule) const
{
    const PgResult r = db_->exec("SELECT vorelle.assign_set($1::bigint, $2::bigint, $3::timestamptz, $4::timestamptz, $5)",
                                {number(classId), number(setId), timeParam(opens), timeParam(due),
                                 ruleKeyword(rule).toUtf8()},
                                wait_);
    error_ = r.ok() ? QString() : r.message();
    if (!r.ok() || r.isNull(0, 0))
        return std::nullopt;
    return r.text(0, 0).toLongLong();
}

// Goes back to Monday at 00:00 in now's own time zone. Qt numbers Monday 1 and Sunday 7, so a
// Wednesday moves by 1 - 3 = -2 days and a Sunday by -6.
QDateTime TeacherQueries::weekStart(const QDateTime& now)
{
    QDateTime start = now;
    start.setDate(now.date().addDays(1 - now.date().dayOfWeek()));
    start.setTime(QTime(0, 0));
    return start;
}

// Class 7 gives vorelle_class_7; both ends of the channel have to build the same name.
QByteArray TeacherQueries::channel(qint64 classId)
{
    return "vorelle_class_" + QByteArray::number(classId);
}

std::optional<qint64> TeacherQueries::giveFile(const QString& path, const QString& name, qint64 classId,
                                               const QDateTime& opens, const QDateTime& due, Rule rule) const
{
    // The files are read before the transaction begins, so a faulty set is reported without
    // anything sent to the server, and no transaction stays open during the disk reads.
    SetUpload set;
    try {
        set = SetUpload::read(path, name);
    } catch (const std::exception& e) {
        error_ = QString::fromStdString(e.what());
        return std::nullopt;
    }
    std::optional<qint64> made;
    // All of it or nothing, each statement waited for no longer than the rest.
    QString problem;
    if (const PgResult begin = db_->exec("BEGIN", {}, wait_); !begin.ok()) {
        problem = begin.message();
    } else {
        // The same set given again is the one on the server (upload_set
        // answers its id); a different one of its name is refused.
        const auto setId = uploadSet(set);
        // The upload is not committed yet, but its id can be used because both statements run in
        // the same transaction.
        if (setId)
            made = assign(classId, *setId, opens, due, rule);
        if (!setId || !made)
            problem = error_;
        else if (const PgResult commit = db_->exec("COMMIT", {}, wait_); !commit.ok())
            problem = commit.message();
        // After a failed statement PostgreSQL refuses further work in the transaction until it is
        // rolled back, and the connection is reused for later queries. The rollback is tried only
        // while the connection still stands, and its own result is not reported, so the first
        // problem stays the one shown.
        if (!problem.isEmpty() && db_->ok())
            db_->exec("ROLLBACK", {}, wait_);
    }
    // Set here once more because the BEGIN and COMMIT failures are held only in problem.
    error_ = problem;
    if (!problem.isEmpty())
        return std::nullopt;
    return made;
}
