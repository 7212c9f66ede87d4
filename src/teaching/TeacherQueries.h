#pragma once

#include "progress/ConfusionTable.h"
#include "progress/ProgressQueries.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "classroom/PgConnection.h"

struct SetUpload;

// What a teacher reads from the class server and the work they give, over
// a connection signed in with the teacher's own login. The server decides
// what the login sees (its row-level security): nothing here filters
// students; a class that is not the teacher's gives no rows. Every value
// is a bound parameter. A failed statement leaves its result empty and its
// message in lastError().
class TeacherQueries {
public:
    explicit TeacherQueries(PgConnection& db) : db_(&db) {}
    // A connection made within the time limit (the password, when not
    // empty, given for the server to ask); ok() false past it.
    static std::unique_ptr<PgConnection> connect(const PgConnection::Settings& settings, const QByteArray& password,
                                                 int timeoutMs = kDefaultTimeoutMs);
    // The connection read from now on (a new one after a failure).
    void setConnection(PgConnection& db) { db_ = &db; }
    // How long a statement waits for the server: past it the statement
    // fails ("the server did not answer") and the connection is closed.
    static constexpr int kDefaultTimeoutMs = 5000;
    void setTimeout(int ms) { wait_.timeoutMs = ms; }

    // Whether the login is a teacher's, as the server's roles say: false
    // for a login without the teachers' rights, none when it cannot be asked.
    std::optional<bool> isTeacher() const;

    struct ClassInfo {
        qint64 id = 0;
        QString name;
    };
    // The classes the login teaches, by name.
    std::vector<ClassInfo> classes() const;

    struct StudentRow {
        qint64 id = 0;
        QString name;
        int checksThisWeek = 0;
        int checks = 0;
        int rightChords = 0;     // of the 7 scored chords of every check
        int assignmentsDone = 0;  // every question of the set checked
        int assignments = 0;      // of the class
        QDateTime lastSeen;       // the last check answered; invalid: none
        // 0..1 of every scored chord; none without checks.
        std::optional<double> accuracy() const;
    };
    // The students of a class by name; "this week" counts from weekStart.
    std::vector<StudentRow> students(qint64 classId, const QDateTime& weekStart) const;

    // Which chord played was answered as which: of one student, or of a
    // whole class, since a time (invalid: all time). Qualities answers name
    // the chord played when they name its quality, as My Progress counts.
    ConfusionTable studentConfusions(qint64 studentId, const QDateTime& since = {}) const;
    ConfusionTable classConfusions(qint64 classId, const QDateTime& since = {}) const;
    // A student's accuracy a week, oldest first, the weeks starting on
    // Monday in the time zone (an IANA name the server knows).
    std::vector<ProgressQueries::WeekPoint> overTime(qint64 studentId, const QString& timeZone) const;

    enum class Rule { First, Best, Last };
    static QString ruleKeyword(Rule rule);  // "first", "best", "last"
    static std::optional<Rule> ruleNamed(const QString& keyword);

    struct AssignmentRow {
        qint64 id = 0;
        QString setName;
        QDateTime opens;
        QDateTime due;
        Rule rule = Rule::First;
        int questions = 0;
        int studentsDone = 0;
        int students = 0;
    };
    // The class's assignments, the latest due first.
    std::vector<AssignmentRow> assignments(qint64 classId) const;

    enum class Timeliness { NotStarted, OnTime, Late, UploadedLate };
    struct GradeRow {
        qint64 studentId = 0;
        QString name;
        int questions = 0;
        int questionsDone = 0;
        int score = 0;  // right chords of the checks the rule counts
        QDateTime finished;
        bool late = false;          // some counted check answered after the due time
        bool uploadedLate = false;  // answered in time, received after it
        bool done() const { return questions > 0 && questionsDone >= questions; }
        // 0..1 of the set's scored chords, unchecked questions counting none.
        double scoreShare() const { return questions > 0 ? double(score) / (7.0 * questions) : 0.0; }
        Timeliness timeliness() const;
    };
    // Every student of the assignment's class, by name.
    std::vector<GradeRow> grades(qint64 assignmentId) const;

    struct SetInfo {
        qint64 id = 0;
        QString name;
        int questions = 0;
        QDateTime uploaded;
    };
    // The sets teachers have put on the server, the newest first.
    std::vector<SetInfo> sets() const;

    // The set's id on the server, or none (lastError says why).
    std::optional<qint64> uploadSet(const SetUpload& set) const;
    std::optional<qint64> assign(qint64 classId, qint64 setId, const QDateTime& opens, const QDateTime& due,
                                 Rule rule) const;

    // Reads the question file (or the set NAME in a folder), puts the set
    // on the server and gives it to the class, in one transaction: all of
    // it or nothing. The assignment's id, or none (lastError says why).
    std::optional<qint64> giveFile(const QString& path, const QString& name, qint64 classId, const QDateTime& opens,
                                   const QDateTime& due, Rule rule) const;

    // Monday 00:00 of the week of `now`, in `now`'s time zone.
    static QDateTime weekStart(const QDateTime& now);
    // The channel a class's new checks are notified on.
    static QByteArray channel(qint64 classId);

    QString lastError() const { return error_; }

    // For the benchmark: each read is also run under EXPLAIN ANALYZE, and
    // its plan handed over.
    void setPlanSink(std::function<void(const QString& plan)> sink) { plans_ = std::move(sink); }

private:
    PgResult read(const char* sql, const PgParams& params = {}) const;

    ConfusionTable confusions(const char* sql, qint64 id, const QDateTime& since) const;

    PgConnection* db_;
    PgWait wait_{kDefaultTimeoutMs, {}};
    mutable QString error_;
    std::function<void(const QString&)> plans_;
};
