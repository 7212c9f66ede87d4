/*
 * Runs SQL statements on a connection and hands each failure back as a QSqlError, an empty one
 * meaning success. A transaction is beginImmediate(), the work through exec(), then commit(),
 * which rolls back by itself when it fails; isDamage() sorts the errors that come out.
 */
#include "SqlSteps.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace {
// SQLite's result codes, as the driver reports them.
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;
}

QSqlError SqlSteps::exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return {};
    return q.lastError();
}

QSqlError SqlSteps::beginImmediate(QSqlDatabase& db) { return exec(db, QStringLiteral("BEGIN IMMEDIATE")); }

QSqlError SqlSteps::commit(QSqlDatabase& db)
{
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
    // error is kept first, since it is what the caller must see.
    const QSqlError problem = exec(db, QStringLiteral("COMMIT"));
    if (problem.isValid())
        rollback(db);
    return problem;
}

void SqlSteps::rollback(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("ROLLBACK"));  // nothing to undo when it fails: no transaction is open
}

QSqlError SqlSteps::beDefensive(QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The cast below holds only for a variant that carries a sqlite3*, hence the type name test.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return QSqlError(QCoreApplication::translate("SqlSteps", "the database driver gives no SQLite handle"), {}, QSqlError::ConnectionError);
    sqlite3* const sqlite = *static_cast<sqlite3* const*>(handle.constData());
    // sqlite3_db_config writes the setting now in force to this int. It starts at the unwanted
    // value, as trusted does below, so one left unwritten counts as failure.
    int on = 0;
    if (!sqlite || sqlite3_db_config(sqlite, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) != SQLITE_OK || on != 1)
        return QSqlError(QCoreApplication::translate("SqlSteps", "SQLite's defensive mode cannot be set"), {}, QSqlError::ConnectionError);
    int trusted = 1;
    if (sqlite3_db_config(sqlite, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted) != SQLITE_OK || trusted != 0)
        return QSqlError(QCoreApplication::translate("SqlSteps", "SQLite's untrusted schema cannot be set"), {}, QSqlError::ConnectionError);
    return exec(db, QStringLiteral("PRAGMA trusted_schema = OFF"));
}

bool SqlSteps::isDamage(const QSqlError& error)
{
    bool ok = false;
    // Extended code 267 gives 267 & 0xff = 11, which is kCorrupt. An error without a numeric code
    // leaves ok false.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;  // the primary code of an extended one
    return ok && (code == kCorrupt || code == kNotADatabase);
}
