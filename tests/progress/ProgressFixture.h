#pragma once

#include "progress/CheckRecord.h"
#include "progress/ProgressStore.h"

#include <QDateTime>
#include <QStringList>

// Checks made up for the tests, answered in Functions mode.
namespace ProgressFixture {

// Eight function symbols played and answered ("I V vi IV ..."); the
// answer's chords are right where they equal the played ones.
CheckRecord check(const QDateTime& when, const QString& played, const QString& answered,
                  const QString& file = QStringLiteral("Questions01"), int row = 0, bool first = true);

// The number of rows of a table, or -1.
int rows(QSqlDatabase& db, const QString& table);
// The single value of a query, or an invalid QVariant.
QVariant value(QSqlDatabase& db, const QString& sql);

ProgressStore::Options storeAt(const QString& path);
// The statements that take a current record back to version 4, as an older
// program left it (before the class server's columns and table).
inline const char* const kBackToVersion4[] = {
    "DROP INDEX assignments_by_file",           "DROP TABLE assignments",
    "DROP INDEX checks_by_sync_state",          "ALTER TABLE checks DROP COLUMN assignment_id",
    "ALTER TABLE checks DROP COLUMN sent_at",   "ALTER TABLE checks DROP COLUMN class_login",
    "ALTER TABLE checks DROP COLUMN sync_state",
    "PRAGMA user_version = 4"};

// What the record promises of every check it holds, checked: whole (its
// eight chord answers, numbered as the check), and once (no two checks of
// one session with the same time, file and row; the tests make each check's time its own).
// Empty when kept, else the first breach.
QString brokenPromise(QSqlDatabase& db);

}
