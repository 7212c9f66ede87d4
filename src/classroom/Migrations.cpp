/*
 * Brings a database's schema up to the newest built-in SQL script. apply() works in one
 * transaction: it takes a lock, asks current() for the recorded version, then runs each later
 * script and records it in vorelle.schema_version. The lock comes before the version is read, so
 * that two runs at once do not both apply the same script.
 */
#include "classroom/Migrations.h"

#include "classroom/PgConnection.h"

#include <QFile>

#include <array>

namespace {

struct Migration {
    int version;
    const char* resource;
};

// In ascending order: latest() takes the last entry as the newest, and apply() runs them as
// listed.
constexpr std::array kMigrations = {
    Migration{1, ":/classroom/migrations/0001_class_server.sql"},
    Migration{2, ":/classroom/migrations/0002_teacher_view.sql"},
    Migration{3, ":/classroom/migrations/0003_password_change.sql"},
    Migration{4, ":/classroom/migrations/0004_erase_and_modes.sql"},
};

// Any number of the program's own, the same for every vorelle-class.
constexpr const char* kLockKey = "7364712001";

} // namespace

int Migrations::latest()
{
    return kMigrations.back().version;
}

int Migrations::current(PgConnection& connection, QString* error)
{
    // to_regclass gives null for a missing table instead of an error, which inside apply() would
    // abort the transaction.
    const PgResult table = connection.exec("SELECT to_regclass('vorelle.schema_version') IS NOT NULL");
    if (!table.ok()) {
        *error = table.message();
        return -1;
    }
    if (table.text(0, 0) != QLatin1String("t"))
        return 0;
    const PgResult version = connection.exec("SELECT coalesce(max(version), 0) FROM vorelle.schema_version");
    if (!version.ok()) {
        *error = version.message();
        return -1;
    }
    return version.text(0, 0).toInt();
}

QString Migrations::apply(PgConnection& connection, int* version)
{
    *version = -1;
    int reached = -1;
    const QString problem = inTransaction(connection, [&]() -> QString {
        // Held until the transaction ends, by COMMIT or ROLLBACK, so no unlock is needed.
        const PgResult lock = connection.exec("SELECT pg_advisory_xact_lock($1::bigint)", {QByteArray(kLockKey)});
        if (!lock.ok())
            return lock.message();
        QString error;
        const int from = current(connection, &error);
        if (from < 0)
            return error;
        if (from > latest())
            return QStringLiteral("the schema is at version %1, newer than this command's %2").arg(from).arg(latest());
        // From version 2, entries 1 and 2 are skipped and 3 and 4 run.
        for (const Migration& m : kMigrations) {
            if (m.version <= from)
                continue;
            QFile file(QString::fromLatin1(m.resource));
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("migration %1 is missing from the build").arg(m.version);
            const PgResult run = connection.script(file.readAll());
            if (!run.ok())
                return QStringLiteral("migration %1: %2").arg(m.version).arg(run.message());
            const PgResult mark = connection.exec("INSERT INTO vorelle.schema_version (version) VALUES ($1::int)",
                                                  {QByteArray::number(m.version)});
            if (!mark.ok())
                return mark.message();
        }
        reached = latest();
        return {};
    });
    // Set only after the COMMIT has succeeded; on failure it stays -1.
    if (problem.isEmpty())
        *version = reached;
    return problem;
}
