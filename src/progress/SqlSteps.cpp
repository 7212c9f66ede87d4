#include "SqlSteps.h"

#include <QSqlQuery>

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

bool SqlSteps::isDamage(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;  // the primary code of an extended one
    return ok && (code == kCorrupt || code == kNotADatabase);
}
