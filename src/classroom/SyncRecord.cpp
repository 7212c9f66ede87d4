/*
 * Keeps the sync side of the progress record: which checks wait to be sent, what became of them,
 * and the stored list of assignments. pending() hands out waiting checks, mark() stores the state
 * the caller gives them, and retryRefused() puts refused ones back in the queue for a later
 * pending(). The methods return an empty string for success and a reason otherwise. Each group of
 * writes is one transaction, rolled back on failure. pending() and counts() look at one login's
 * checks, while retryRefused() and the assignment methods take no login.
 */
#include "classroom/SyncRecord.h"

#include "progress/ProgressSchema.h"
#include "progress/SqlSteps.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Times are stored as UTC text in whole seconds, so 14:30 at +02:00 becomes 12:30 with a Z.
// Strings of this one shape sort in time order, which the comparison in counts() and its
// MAX(sent_at) rely on.
QString utc(const QDateTime& t) { return t.toUTC().toString(Qt::ISODate); }

// Text that is not a time gives a null QDateTime, not an error.
QDateTime fromUtc(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    return t.isValid() ? t.toUTC() : QDateTime();
}

// Never empty: callers read an empty string as success, so an error without a text of its own
// still needs one.
QString reason(const QSqlError& e)
{
    const QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return t.isEmpty() ? QStringLiteral("the record gave no reason") : t;
}

}

SyncRecord::SyncRecord(const QString& path)
    : store_([&] {
          ProgressStore::Options o;
          o.path = path;
          return o;
      }())
{
}

QString SyncRecord::open() { return store_.open(); }

QString SyncRecord::failed(const QSqlQuery& q) { return reason(q.lastError()); }

// Gives the oldest waiting checks by id, at most limit of them. The output is cleared first and
// again if reading the chords fails, so a failure leaves no checks without their chords.
QString SyncRecord::pending(const QString& login, int limit, std::vector<ServerCheck::Local>* checks)
{
    checks->clear();
    // No login: nothing is anyone's to send.
    if (login.isEmpty())
        return {};
    if (const QString p = open(); !p.isEmpty())
        return p;
    QSqlDatabase& db = store_.database();
    // One read transaction, so that the checks and their chords agree.
    if (const QSqlError e = SqlSteps::exec(db, QStringLiteral("BEGIN")); e.isValid())
        return reason(e);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, client_id, assignment_id, question_row, checked_at, answer_mode FROM checks"
                             " WHERE sync_state = ? AND class_login = ? ORDER BY id LIMIT ?"));
    q.addBindValue(int(ProgressSchema::Pending));
    q.addBindValue(login);
    q.addBindValue(limit);
    if (!q.exec()) {
        const QString p = failed(q);
        SqlSteps::rollback(db);
        return p;
    }
    while (q.next()) {
        ServerCheck::Local l;
        l.localId = q.value(0).toLongLong();
        l.clientId = q.value(1).toString();
        // A NULL assignment leaves the optional unset, which keeps it apart from an id of 0.
        if (!q.value(2).isNull())
            l.assignment = q.value(2).toLongLong();
        l.row = q.value(3).toInt();
        l.checkedAt = q.value(4).toString();
        l.answerMode = q.value(5).toString();
        checks->push_back(l);
    }
    q.finish();
    QSqlQuery chords(db);
    chords.setForwardOnly(true);
    chords.prepare(QStringLiteral("SELECT position, played_roman, answered, answered_roman FROM chord_answers"
                                  " WHERE check_id = ? ORDER BY position"));
    // One prepared statement serves all the checks; after each exec() the next addBindValue()
    // starts again at the first placeholder.
    for (ServerCheck::Local& l : *checks) {
        chords.addBindValue(l.localId);
        if (!chords.exec()) {
            const QString p = failed(chords);
            SqlSteps::rollback(db);
            checks->clear();
            return p;
        }
        while (chords.next()) {
            // Positions are stored from 1 and the arrays count from 0, so position 3 goes to index
            // 2. A row outside 1 to 8 is skipped, as its index would fall outside 0 to 7.
            const int p = chords.value(0).toInt() - 1;
            if (p < 0 || p >= 8)
                continue;
            l.playedRoman[size_t(p)] = chords.value(1).toString();
            l.answered[size_t(p)] = chords.value(2).toString();
            l.answeredRoman[size_t(p)] = chords.value(3).toString();
        }
        chords.finish();
    }
    // Nothing was written, so a rollback is enough to end the read transaction.
    SqlSteps::rollback(db);
    return {};
}

// Marks all the ids or none: a failure at one undoes those before it. An id with no row changes
// nothing and is not an error.
QString SyncRecord::mark(const QList<qint64>& ids, int state, const QDateTime& sentAt)
{
    if (ids.isEmpty())
        return {};
    if (const QString p = open(); !p.isEmpty())
        return p;
    QSqlDatabase& db = store_.database();
    if (const QSqlError e = SqlSteps::beginImmediate(db); e.isValid())
        return reason(e);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE checks SET sync_state = ?, sent_at = ? WHERE id = ?"));
    // An invalid time is stored as NULL, which MAX(sent_at) in counts() passes over.
    const QVariant when = sentAt.isValid() ? QVariant(utc(sentAt)) : QVariant(QMetaType(QMetaType::QString));
    for (qint64 id : ids) {
        q.addBindValue(state);
        q.addBindValue(when);
        q.addBindValue(id);
        if (!q.exec()) {
            // The text is taken before the rollback, so that it is the failed update's own error.
            const QString p = failed(q);
            SqlSteps::rollback(db);
            return p;
        }
    }
    if (const QSqlError e = SqlSteps::commit(db); e.isValid()) {
        // A failed commit can leave the transaction open, and the next begin on this connection
        // would then fail.
        SqlSteps::rollback(db);
        return reason(e);
    }
    return {};
}

// Takes in refused checks of every login, and leaves their sent_at as it was.
QString SyncRecord::retryRefused()
{
    if (const QString p = open(); !p.isEmpty())
        return p;
    QSqlDatabase& db = store_.database();
    if (const QSqlError e = SqlSteps::beginImmediate(db); e.isValid())
        return reason(e);
    if (const QSqlError e = SqlSteps::exec(db, QStringLiteral("UPDATE checks SET sync_state = %1 WHERE sync_state = %2")
                                                   .arg(int(ProgressSchema::Pending))
                                                   .arg(int(ProgressSchema::Refused)));
        e.isValid()) {
        SqlSteps::rollback(db);
        return reason(e);
    }
    if (const QSqlError e = SqlSteps::commit(db); e.isValid()) {
        SqlSteps::rollback(db);
        return reason(e);
    }
    return {};
}

QString SyncRecord::counts(const QString& login, const QDateTime& now, SyncStatus::State* s)
{
    if (const QString p = open(); !p.isEmpty())
        return p;
    QSqlQuery q(store_.database());
    q.setForwardOnly(true);
    // Another student's checks, and those made with no one signed in, are
    // none of this login's.
    q.prepare(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CASE WHEN checked_at < ? THEN 1 ELSE 0 END), 0)"
                             " FROM checks WHERE sync_state = ? AND class_login = ?"));
    // The cutoff is kStaleDays before now, compared as text. With nothing waiting SUM gives NULL,
    // which COALESCE turns into 0.
    q.addBindValue(utc(now.addDays(-SyncStatus::kStaleDays)));
    q.addBindValue(int(ProgressSchema::Pending));
    q.addBindValue(login);
    // An aggregate without GROUP BY gives one row even when nothing matches, so a missing row is
    // treated as a failure.
    if (!q.exec() || !q.next())
        return failed(q);
    s->waiting = q.value(0).toInt();
    s->olderThanWeek = q.value(1).toInt();
    q.finish();
    q.prepare(QStringLiteral("SELECT MAX(sent_at) FROM checks WHERE sync_state = ? AND class_login = ?"));
    q.addBindValue(int(ProgressSchema::Sent));
    q.addBindValue(login);
    if (!q.exec() || !q.next())
        return failed(q);
    // NULL means that no check of this login has a sending time yet.
    s->lastSent = q.value(0).isNull() ? QDateTime() : fromUtc(q.value(0).toString());
    return {};
}

QString SyncRecord::assignments(QList<ClassAssignment>* out)
{
    out->clear();
    if (const QString p = open(); !p.isEmpty())
        return p;
    QSqlQuery q(store_.database());
    q.setForwardOnly(true);
    // A question counts as answered on the assignment by any scoring check.
    if (!q.exec(QStringLiteral("SELECT a.id, a.class_name, a.set_name, a.question_file, a.opens_at, a.due_at,"
                               " a.result_rule, a.questions,"
                               " (SELECT COUNT(DISTINCT c.question_row) FROM checks c"
                               "   WHERE c.assignment_id = a.id AND c.first_check = 1)"
                               " FROM assignments a ORDER BY a.due_at, a.id")))
        return failed(q);
    while (q.next()) {
        ClassAssignment a;
        a.id = q.value(0).toLongLong();
        a.className = q.value(1).toString();
        a.setName = q.value(2).toString();
        a.questionFile = q.value(3).toString();
        a.opens = fromUtc(q.value(4).toString());
        a.due = fromUtc(q.value(5).toString());
        a.rule = q.value(6).toString();
        a.questions = q.value(7).toInt();
        // Counts distinct question rows: two scoring checks on the same row add one.
        a.answered = q.value(8).toInt();
        out->append(a);
    }
    // next() is false both at the end of the rows and on an error, and only lastError() tells them
    // apart. After an error the list may hold the rows read so far.
    return q.lastError().isValid() ? failed(q) : QString();
}

// Swaps the whole table in one transaction, so a failed insert brings the old list back. An empty
// list simply clears it.
QString SyncRecord::replaceAssignments(const QList<ClassAssignment>& list)
{
    if (const QString p = open(); !p.isEmpty())
        return p;
    QSqlDatabase& db = store_.database();
    if (const QSqlError e = SqlSteps::beginImmediate(db); e.isValid())
        return reason(e);
    auto fail = [&](const QSqlQuery& q) {
        const QString p = failed(q);
        SqlSteps::rollback(db);
        return p;
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM assignments")))
        return fail(q);
    q.prepare(QStringLiteral("INSERT INTO assignments (id, class_name, set_name, question_file, opens_at, due_at,"
                             " result_rule, questions) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const ClassAssignment& a : list) {
        // The values are bound by position and must keep the order of the columns in the INSERT.
        for (const QVariant& v : {QVariant(a.id), QVariant(a.className), QVariant(a.setName),
                                  // Empty, not NULL: a set that could not be written.
                                  QVariant(a.questionFile.isNull() ? QStringLiteral("") : a.questionFile),
                                  QVariant(utc(a.opens)), QVariant(utc(a.due)), QVariant(a.rule),
                                  QVariant(a.questions)})
            q.addBindValue(v);
        if (!q.exec())
            return fail(q);
    }
    if (const QSqlError e = SqlSteps::commit(db); e.isValid()) {
        SqlSteps::rollback(db);
        return reason(e);
    }
    return {};
}
