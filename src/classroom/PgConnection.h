#pragma once

#include "classroom/PgResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <libpq-fe.h>

// Values bound to a statement's $1, $2, ...: text, or none for NULL.
using PgParams = std::vector<std::optional<QByteArray>>;

// How long a connection or a statement may wait for the server, and what
// is asked every tenth of a second whether to give up (the program is
// ending). A server that accepts and then never answers is left when the
// time is up; the connection is then closed, since its state is unknown.
struct PgWait {
    int timeoutMs = 15000;
    std::function<bool()> abandon;
};

// One libpq connection, owned. Every value reaches the server as a bound
// parameter, never inside the statement's text.
class PgConnection {
public:
    using Settings = std::vector<std::pair<QByteArray, QByteArray>>;

    // Connects with libpq's keywords ("service", "sslmode", ...); libpq
    // reads the service file, the password file and its environment as
    // usual. When the server wants a password that none of them gave,
    // `askPassword` (when set) is asked once for it.
    explicit PgConnection(const Settings& settings, const std::function<QByteArray()>& askPassword = {});
    // Connects without blocking for longer than `wait` allows (the host's
    // name is still looked up as libpq does, blocking).
    PgConnection(const Settings& settings, const PgWait& wait);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    bool ok() const;
    QString error() const;
    // Connects again with the same settings (and password) after the
    // connection was lost; ok() says whether it worked.
    void reset();
    bool encrypted() const;

    PgResult exec(const char* sql, const PgParams& params = {});
    // The same, waiting for the answer no longer than `wait` allows.
    PgResult exec(const char* sql, const PgParams& params, const PgWait& wait);
    // A script of several statements with no parameters (the migrations).
    PgResult script(const QByteArray& sql);

    // What LISTEN brings: the socket to watch for it, and the notifications
    // that arrived, read without waiting. `lost` (when given) is set when
    // the connection failed while reading.
    struct Notification {
        QByteArray channel;
        QByteArray payload;
    };
    int socket() const;
    std::vector<Notification> notifications(bool* lost = nullptr);

    // Quoted as the server quotes: an identifier, or a literal.
    QByteArray identifier(const QByteArray& name) const;
    QByteArray literal(const QByteArray& value) const;
    // The SCRAM-SHA-256 verifier of a password for a role, made here, so
    // that the password itself never travels; none on failure.
    std::optional<QByteArray> scramVerifier(const QByteArray& password, const QByteArray& role) const;

private:
    void drop(const QString& why);

    PGconn* conn_ = nullptr;
    QString failure_;  // why conn_ was given up, when it was
};

// Runs `work` inside BEGIN ... COMMIT; a failure of BEGIN, of `work`
// (returning an error text) or of COMMIT rolls back and returns the text.
QString inTransaction(PgConnection& connection, const std::function<QString()>& work);
