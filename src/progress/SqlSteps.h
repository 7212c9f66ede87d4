#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Transactions as the progress record takes them. Qt's transaction() is a
// deferred BEGIN, which fails at once when a second writer holds the file;
// BEGIN IMMEDIATE takes the write lock first and waits the busy timeout
// for it. Each returns the database's error; isValid() is false on success.
namespace SqlSteps {

QSqlError beginImmediate(QSqlDatabase& db);
QSqlError commit(QSqlDatabase& db);
void rollback(QSqlDatabase& db);
QSqlError exec(QSqlDatabase& db, const QString& sql);

// SQLite's defensive settings for a file others may have written: the
// schema may not call functions with side effects (trusted_schema off) and
// nothing may change the file but ordinary SQL (no writable_schema, no
// direct page writes).
QSqlError beDefensive(QSqlDatabase& db);

// Does the error say that the file is no database, or a damaged one?
bool isDamage(const QSqlError& error);

}
