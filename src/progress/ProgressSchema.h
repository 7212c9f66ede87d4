#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// The tables of the progress record and the steps that bring a file of an
// older version up to date. The version is kept in PRAGMA user_version.
// Every statement is standard SQL that PostgreSQL runs as well, so that a
// class database on a server could use the same tables (but for the
// random ids version 4 gives the checks of an older file).
//
//   sessions       one run of practice, a quiz or a weak-spot set
//   checks         one Check Answer: the question and its circumstances, and
//                  the id the program gave it (client_id, unique), so that
//                  a check kept for a later run is never stored twice
//   chord_answers  the eight chords of a check; id = check id * 8 + position - 1,
//                  so that a run of checks is a run of chord rows
//
// The events are never changed or removed. Three small summaries, written in
// the same transaction as the events they count and made again from them
// by the upgrade, let the window open without reading every answer:
//
//   chord_summary  answers per chord played and chord answered, all time
//   file_summary   checks and scores per question file and session
//   week_summary   scores per week (from Monday) and level
//
// And, for the class server (version 5): each check's sync state, the class
// login it was made under (NULL: no one was signed in; kept here only) and
// its assignment, and the student's assignments as last fetched:
//
//   assignments    the server's id, the class, the set and its local question
//                  file (base name), opens and due (UTC), the result rule
namespace ProgressSchema {

inline constexpr int kVersion = 5;

// checks.sync_state: what became of a check with the class server.
enum SyncState : int { Pending = 0, Sent = 1, LocalOnly = 2, Refused = 3 };

// Weeks from Monday: 1970-01-01 was a Thursday, so day + 3 counts from the
// Monday before it. The SQL above counts them the same way.
inline constexpr qint64 kWeekShift = 3;
inline qint64 week(qint64 day) { return (day + kWeekShift) / 7; }
inline qint64 mondayOf(qint64 week) { return week * 7 - kWeekShift; }

// The statements that take a file from version `from` to from + 1.
QStringList step(int from);

// Brings the database to kVersion, each step in a transaction of its own.
// Returns the database's error (isValid() false on success).
QSqlError migrate(QSqlDatabase& db);

// The version stored in the file, or -1 with `error` set.
int version(QSqlDatabase& db, QSqlError* error = nullptr);

// The first object of the file's schema (a table, index, view or trigger)
// that the steps up to `version` do not make, or that differs from what they
// make, as "trigger x"; empty when the schema is exactly theirs. A trigger
// planted in a record could drop or change every answer, so anything else
// is refused, but for the statistics tables ANALYZE makes. `error` is set
// when the schema cannot be read.
QString foreignObject(QSqlDatabase& db, int version, QSqlError* error);

}
