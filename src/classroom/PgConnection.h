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
    PGconn* conn_ = nullptr;
};

// Runs `work` inside BEGIN ... COMMIT; a failure of BEGIN, of `work`
// (returning an error text) or of COMMIT rolls back and returns the text.
QString inTransaction(PgConnection& connection, const std::function<QString()>& work);
