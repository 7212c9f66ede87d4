#pragma once

#include <QString>

// A PostgreSQL server of the tests' own, through scripts/start-postgres.sh:
// started in `folder` (on VORELLE_PG_PORT, or the script's port), with the
// environment then naming its service (PGSERVICEFILE, PGSERVICE,
// PGPASSFILE), and stopped by stop() or when destroyed.
class PgTestServer {
public:
    explicit PgTestServer(const QString& folder);
    ~PgTestServer();
    PgTestServer(const PgTestServer&) = delete;
    PgTestServer& operator=(const PgTestServer&) = delete;

    // Empty when the server is up, else the script's reason.
    QString start();
    void stop();
    // Stops the server keeping its data, and starts it again: a server
    // that goes away and comes back. Empty, or the script's reason.
    QString halt();
    QString resume();
    QString folder() const { return folder_; }
    // The postmaster's process id, 0 when unknown.
    qint64 postmasterPid() const;

private:
    QString folder_;
    bool started_ = false;
};
