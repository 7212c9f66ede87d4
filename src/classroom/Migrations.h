#pragma once

#include <QString>

class PgConnection;

// The class server's schema, as versioned SQL migrations built into the
// library (server/migrations). Applying takes an advisory lock and runs
// every migration the database lacks, in one transaction: a failure leaves
// the database as it was.
namespace Migrations {

// The version the newest built-in migration brings the schema to.
int latest();

// Brings the database up to `latest()`. Returns an error text, or empty;
// `version` receives the schema's version afterwards.
QString apply(PgConnection& connection, int* version);

// The schema's version in the database: 0 before the first setup, -1 when
// it cannot be read (the error in `error`).
int current(PgConnection& connection, QString* error);

}
