#pragma once

#include "classroom/PgConnection.h"
#include "classroom/ServerCheck.h"

#include <QString>

#include <vector>

// Checks sent to the class server together: one statement calling
// vorelle.submit_check for each, a single round trip and a single
// transaction (all stored, or none when any is refused), answering
// "inserted" or "duplicate" for each in order. Either answer means the
// server has the check.
namespace SubmitBatch {

extern const char* const kStatement;
extern const char* const kOneStatement;

PgParams params(const std::vector<ServerCheck>& checks, const QByteArray& programVersion);
PgParams oneParams(const ServerCheck& check, const QByteArray& programVersion);

enum class Outcome {
    Stored,          // the server answered for every check
    Refused,         // the server refused (one of) the checks: a fault of the check
    AccountRefused,  // the server refused the caller: nothing can be sent now
    Lost,            // no answer, or one the server may give again later (offline)
};

// What a statement's end means: whether it succeeded, its SQLSTATE, whether
// the connection is still up, and whether the check had an assignment
// (without one, only the caller can be refused).
Outcome outcome(bool ok, const QString& sqlState, bool connected, bool withAssignment = true);

}
