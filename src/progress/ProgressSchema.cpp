/*
 * Creates the record's tables and brings older files up to date, one version at a time. step()
 * lists the SQL that leads from one version to the next, version() reads the number SQLite keeps
 * in the file as user_version, and migrate() runs the missing steps in order. Each step and its
 * new number are committed together, so a file is always at a whole version, even when a later
 * step fails. Another program may open the same file at the same time, so the number is read again
 * once the transaction has begun.
 */
#include "ProgressSchema.h"

#include "SqlSteps.h"

#include <QSqlError>
#include <QSqlQuery>

// Returns the statements that lead from version `from` to from + 1. A file already past a step
// never runs it again, so a change to the tables belongs in a new case, together with a higher
// kVersion, and not in an existing one.
QStringList ProgressSchema::step(int from)
{
    switch (from) {
    // A new database file reports version 0 and so starts here, then passes through every later
    // step like an old file. checks and chord_answers hold the single events from which the
    // summaries of the last step can be counted.
    case 0:
        return {
            QStringLiteral("CREATE TABLE sessions ("
                           " id INTEGER PRIMARY KEY,"
                           " kind VARCHAR(16) NOT NULL,"
                           " student VARCHAR(255),"
                           " started_at VARCHAR(20) NOT NULL)"),
            QStringLiteral("CREATE TABLE checks ("
                           " id INTEGER PRIMARY KEY,"
                           " session_id INTEGER NOT NULL REFERENCES sessions(id),"
                           " checked_at VARCHAR(20) NOT NULL,"
                           " local_day INTEGER NOT NULL,"
                           " question_file VARCHAR(255) NOT NULL,"
                           " file_hash VARCHAR(40) NOT NULL,"
                           " question_row SMALLINT NOT NULL,"
                           " level SMALLINT,"
                           " music_key VARCHAR(4),"
                           " answer_mode VARCHAR(16) NOT NULL,"
                           " first_check SMALLINT NOT NULL,"
                           " right_chords SMALLINT NOT NULL,"
                           " scored_chords SMALLINT NOT NULL)"),
            QStringLiteral("CREATE TABLE chord_answers ("
                           " id INTEGER PRIMARY KEY,"
                           " check_id INTEGER NOT NULL REFERENCES checks(id),"
                           " position SMALLINT NOT NULL,"
                           " played VARCHAR(8) NOT NULL,"
                           " played_roman VARCHAR(8) NOT NULL,"
                           " answered VARCHAR(8) NOT NULL,"
                           " answered_roman VARCHAR(8),"
                           " correct SMALLINT NOT NULL,"
                           " counted SMALLINT NOT NULL)"),
        };
    // Checks stored before this step keep NULL for hearings, so the column cannot be NOT NULL; the
    // CSV export writes such a value as an empty field.
    case 1:
        // Version 2 keeps the hearings of each question, and finds the
        // checks of a day range without reading them all.
        return {
            QStringLiteral("ALTER TABLE checks ADD COLUMN hearings SMALLINT"),
            QStringLiteral("CREATE INDEX checks_by_day ON checks (local_day)"),
        };
    // Only first checks are counted, through counted = 1 and first_check = 1. COALESCE is needed
    // because the key columns are NOT NULL and a NULL would make the insert fail. Day 0 was a
    // Thursday, so adding 3 before dividing by 7 starts each week on Monday: day 4, a Monday,
    // gives 7 / 7 = 1, Sunday, day 10, gives 13 / 7 = 1, and day 11 gives 2. Code that adds to the
    // summaries later must use the same keys, or the figures split.
    case 2:
        // Version 3 adds the summaries, counted from the events so far. An
        // answer naming no single function counts under ''; a check of a
        // file outside the levels under level 0.
        return {
            QStringLiteral("CREATE TABLE chord_summary ("
                           " played_roman VARCHAR(8) NOT NULL,"
                           " answered_roman VARCHAR(8) NOT NULL,"
                           " answers INTEGER NOT NULL,"
                           " right_answers INTEGER NOT NULL,"
                           " PRIMARY KEY (played_roman, answered_roman))"),
            QStringLiteral("INSERT INTO chord_summary (played_roman, answered_roman, answers, right_answers)"
                           " SELECT played_roman, COALESCE(answered_roman, ''), COUNT(*), SUM(correct)"
                           " FROM chord_answers WHERE counted = 1 GROUP BY played_roman, COALESCE(answered_roman, '')"),
            QStringLiteral("CREATE TABLE file_summary ("
                           " question_file VARCHAR(255) NOT NULL,"
                           " session_id INTEGER NOT NULL REFERENCES sessions(id),"
                           " level SMALLINT NOT NULL,"
                           " checks INTEGER NOT NULL,"
                           " right_chords INTEGER NOT NULL,"
                           " scored_chords INTEGER NOT NULL,"
                           " last_check INTEGER NOT NULL,"
                           " last_day INTEGER NOT NULL,"
                           " PRIMARY KEY (question_file, session_id))"),
            QStringLiteral("INSERT INTO file_summary (question_file, session_id, level, checks, right_chords,"
                           " scored_chords, last_check, last_day)"
                           " SELECT question_file, session_id, COALESCE(MAX(level), 0), COUNT(*), SUM(right_chords),"
                           " SUM(scored_chords), MAX(id), MAX(local_day) FROM checks WHERE first_check = 1"
                           " GROUP BY question_file, session_id"),
            QStringLiteral("CREATE TABLE week_summary ("
                           " week INTEGER NOT NULL,"
                           " level SMALLINT NOT NULL,"
                           " right_chords INTEGER NOT NULL,"
                           " scored_chords INTEGER NOT NULL,"
                           " PRIMARY KEY (week, level))"),
            QStringLiteral("INSERT INTO week_summary (week, level, right_chords, scored_chords)"
                           " SELECT (local_day + 3) / 7, COALESCE(level, 0), SUM(right_chords), SUM(scored_chords)"
                           " FROM checks WHERE first_check = 1 GROUP BY (local_day + 3) / 7, COALESCE(level, 0)"),
        };
    // An empty list does not stop migrate(), which would still raise the number; each version
    // below kVersion therefore needs its own case.
    default:
        return {};
    }
}

// Returns -1 when the number cannot be read, which no step uses, and fills error if the caller
// passed one.
int ProgressSchema::version(QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        if (error)
            *error = q.lastError();
        return -1;
    }
    return q.value(0).toInt();
}

QSqlError ProgressSchema::migrate(QSqlDatabase& db)
{
    QSqlError error;
    int v = version(db, &error);
    if (v < 0)
        return error;
    // A file from a newer program is refused before anything is changed, since its tables may
    // differ from what this code expects.
    if (v > kVersion)
        return QSqlError(QStringLiteral("it was written by a newer version of the program (version %1)").arg(v),
                         {}, QSqlError::UnknownError);
    while (v < kVersion) {
        // The transaction opens before the version is read again, so that the number tested and
        // the steps run belong together.
        error = SqlSteps::beginImmediate(db);
        if (error.isValid())
            return error;
        // Another copy of the program may have upgraded it meanwhile.
        const int now = version(db, &error);
        // If v was 1 and another copy has meanwhile made it 2, running step 1 again would fail on
        // the existing column. The transaction is dropped and the loop goes on from 2.
        if (now != v) {
            SqlSteps::rollback(db);
            // A negative number means the second read failed, and error was filled by it.
            if (now < 0)
                return error;
            v = now;
            continue;
        }
        QStringList statements = step(v);
        statements << QStringLiteral("PRAGMA user_version = %1").arg(v + 1);
        for (const QString& sql : statements) {
            error = SqlSteps::exec(db, sql);
            if (error.isValid()) {
                // Undoes the statements of this step that had already run; earlier steps are
                // committed and stay, and the next start resumes from there.
                SqlSteps::rollback(db);
                return error;
            }
        }
        error = SqlSteps::commit(db);
        if (error.isValid())
            return error;
        // Moves on only after the commit, so v matches what the file holds.
        ++v;
    }
    return {};
}
