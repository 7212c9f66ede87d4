/*
 * Wraps a libpq connection in two styles: blocking calls, and calls given a PgWait, which drive
 * libpq's non-blocking interface and give up at a deadline or when told to abandon. The latter
 * wait for the socket in waitFor(); when that does not succeed, drop() closes the connection and
 * keeps the reason, after which ok() is false and error() returns that reason. inTransaction()
 * builds on the blocking exec().
 */
#include "classroom/PgConnection.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace {

enum class Ready { Yes, TimedOut, Abandoned, Failed };

// Waits for the connection's socket, in slices of a tenth of a second so
// that `abandon` is heard.
Ready waitFor(int socket, bool forWriting, const QDeadlineTimer& deadline, const PgWait& wait)
{
    if (socket < 0)
        return Ready::Failed;
    for (;;) {
        // The socket is polled before the deadline is checked, so a ready socket counts even when
        // no time is left. With 250 ms left the slices are 100, 100 and about 50 ms.
        const qint64 left = deadline.remainingTime();
        pollfd p{socket, short(forWriting ? POLLOUT : POLLIN), 0};
        const int r = ::poll(&p, 1, int(std::clamp<qint64>(left, 0, 100)));
        if (r > 0)
            return Ready::Yes;
        if (r < 0 && errno != EINTR)
            return Ready::Failed;
        if (wait.abandon && wait.abandon())
            return Ready::Abandoned;
        if (deadline.hasExpired())
            return Ready::TimedOut;
    }
}

QString notAnswered(Ready why, const PgWait& wait)
{
    switch (why) {
    case Ready::TimedOut:
        return QStringLiteral("the server did not answer within %1 s").arg((wait.timeoutMs + 999) / 1000);
    case Ready::Abandoned:
        return QStringLiteral("given up: the program is ending");
    default:
        return QStringLiteral("the connection's socket failed");
    }
}

// libpq wants two parallel arrays that end in a null. The pointers borrow the settings' bytes, so
// settings must outlive the call. With start, the attempt is only begun and the caller has to
// drive it with PQconnectPoll.
PGconn* connect(const PgConnection::Settings& settings, bool start = false)
{
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : settings) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return start ? PQconnectStartParams(keys.data(), values.data(), 0) : PQconnectdbParams(keys.data(), values.data(), 0);
}

// A text libpq made, copied and handed back to libpq; empty for none.
QByteArray taken(char* made)
{
    if (!made)
        return {};
    QByteArray out(made);
    PQfreemem(made);
    return out;
}

} // namespace

PgConnection::PgConnection(const Settings& settings, const std::function<QByteArray()>& askPassword)
    : conn_(connect(settings))
{
    // The password is asked for only when the server demanded one and libpq had none to give. An
    // empty answer keeps the failed connection, so that error() can still tell why.
    if (conn_ && PQstatus(conn_) != CONNECTION_OK && PQconnectionNeedsPassword(conn_) && askPassword) {
        QByteArray password = askPassword();
        if (!password.isEmpty()) {
            Settings withPassword = settings;
            withPassword.emplace_back("password", password);
            PQfinish(conn_);
            conn_ = connect(withPassword);
            withPassword.back().second.fill('\0');
        }
        password.fill('\0');
    }
}

PgConnection::PgConnection(const Settings& settings, const PgWait& wait)
    : conn_(connect(settings, true))
{
    if (!conn_ || PQstatus(conn_) == CONNECTION_BAD)
        return;
    const QDeadlineTimer deadline(wait.timeoutMs);
    // PQconnectPoll wants the socket writable first.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        // The socket is fetched anew each round, as libpq may open another one while connecting.
        // PGRES_POLLING_FAILED ends the loop but keeps conn_, whose own message error() then
        // returns.
        const Ready r = waitFor(PQsocket(conn_), state == PGRES_POLLING_WRITING, deadline, wait);
        if (r != Ready::Yes) {
            drop(notAnswered(r, wait));
            return;
        }
        state = PQconnectPoll(conn_);
    }
}

void PgConnection::drop(const QString& why)
{
    PQfinish(conn_);
    conn_ = nullptr;
    failure_ = why;
}

PgConnection::~PgConnection()
{
    PQfinish(conn_);
}

bool PgConnection::ok() const
{
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

void PgConnection::reset()
{
    if (conn_)
        PQreset(conn_);
}

QString PgConnection::error() const
{
    if (!conn_)
        return failure_.isEmpty() ? QStringLiteral("out of memory for a connection") : failure_;
    return QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
}

bool PgConnection::encrypted() const
{
    return ok() && PQsslInUse(conn_) == 1;
}

PgResult PgConnection::exec(const char* sql, const PgParams& params)
{
    if (!ok())
        return PgResult(nullptr, error());
    std::vector<const char*> values;
    std::vector<int> lengths;
    values.reserve(params.size());
    lengths.reserve(params.size());
    // A parameter without a value becomes SQL NULL, while an empty one stays an empty text. The
    // types are left for the server to infer, so the SQL may need a cast such as $1::int.
    for (const auto& p : params) {
        values.push_back(p ? p->constData() : nullptr);
        lengths.push_back(p ? int(p->size()) : 0);
    }
    PGresult* r = PQexecParams(conn_, sql, int(params.size()), nullptr, values.data(), lengths.data(), nullptr, 0);
    return PgResult(r, error());
}

PgResult PgConnection::exec(const char* sql, const PgParams& params, const PgWait& wait)
{
    if (!ok())
        return PgResult(nullptr, error());
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& p : params) {
        values.push_back(p ? p->constData() : nullptr);
        lengths.push_back(p ? int(p->size()) : 0);
    }
    if (PQsetnonblocking(conn_, 1) != 0 ||
        !PQsendQueryParams(conn_, sql, int(params.size()), nullptr, values.data(), lengths.data(), nullptr, 0))
        return PgResult(nullptr, error());
    // One deadline covers both sending and receiving.
    const QDeadlineTimer deadline(wait.timeoutMs);
    auto given = [&](Ready r) {
        drop(notAnswered(r, wait));
        return PgResult(nullptr, error());
    };
    for (;;) {
        // 0 means all is sent, 1 that some is still queued, -1 a failure.
        const int flushed = PQflush(conn_);
        if (flushed == 0)
            break;
        if (flushed < 0)
            return PgResult(nullptr, error());
        // Reading as well, as libpq asks: the server may be sending meanwhile.
        if (const Ready r = waitFor(PQsocket(conn_), true, deadline, wait); r != Ready::Yes)
            return given(r);
        if (!PQconsumeInput(conn_))
            return PgResult(nullptr, error());
    }
    // Every result up to the end of the statement, the first one kept.
    PGresult* first = nullptr;
    // libpq takes no new query until PQgetResult has returned null, so later results are fetched
    // and cleared too. PQisBusy is asked first because PQgetResult would otherwise block with no
    // deadline.
    for (;;) {
        while (PQisBusy(conn_)) {
            const Ready r = waitFor(PQsocket(conn_), false, deadline, wait);
            if (r != Ready::Yes || !PQconsumeInput(conn_)) {
                PQclear(first);
                return r != Ready::Yes ? given(r) : PgResult(nullptr, error());
            }
        }
        PGresult* next = PQgetResult(conn_);
        if (!next)
            break;
        if (first)
            PQclear(next);
        else
            first = next;
    }
    PQsetnonblocking(conn_, 0);
    return PgResult(first, error());
}

// PQexecParams accepts a single statement; PQexec runs several in one text, stops at the first
// that fails and returns the last result.
PgResult PgConnection::script(const QByteArray& sql)
{
    if (!ok())
        return PgResult(nullptr, error());
    return PgResult(PQexec(conn_, sql.constData()), error());
}

int PgConnection::socket() const
{
    return ok() ? PQsocket(conn_) : -1;
}

std::vector<PgConnection::Notification> PgConnection::notifications(bool* lost)
{
    std::vector<Notification> out;
    const bool read = ok() && PQconsumeInput(conn_) == 1;
    // ok() is asked again because the read itself can reveal that the server has closed the
    // connection. Notifications already queued are still returned below.
    if (lost)
        *lost = !read || !ok();
    if (!conn_)
        return out;
    // A burst of checks notifies at most once a class and transaction; the
    // bound keeps a flood from holding the caller.
    while (out.size() < 10000) {
        PGnotify* n = PQnotifies(conn_);
        if (!n)
            break;
        out.push_back({QByteArray(n->relname), QByteArray(n->extra)});
        PQfreemem(n);
    }
    return out;
}

// For names, which cannot be sent as parameters. The quotes are part of the result: my"name
// becomes "my""name".
QByteArray PgConnection::identifier(const QByteArray& name) const
{
    return ok() ? taken(PQescapeIdentifier(conn_, name.constData(), size_t(name.size()))) : QByteArray();
}

QByteArray PgConnection::literal(const QByteArray& value) const
{
    return ok() ? taken(PQescapeLiteral(conn_, value.constData(), size_t(value.size()))) : QByteArray();
}

// Hashed here, so that the statement setting the password need not carry it in plain text.
std::optional<QByteArray> PgConnection::scramVerifier(const QByteArray& password, const QByteArray& role) const
{
    QByteArray verifier =
        ok() ? taken(PQencryptPasswordConn(conn_, password.constData(), role.constData(), "scram-sha-256"))
             : QByteArray();
    if (verifier.isEmpty())
        return std::nullopt;
    return verifier;
}

// An empty text from work means success and leads to COMMIT; any other text rolls back and is
// returned. work must not end the transaction itself.
QString inTransaction(PgConnection& connection, const std::function<QString()>& work)
{
    const PgResult begin = connection.exec("BEGIN");
    if (!begin.ok())
        return begin.message();
    QString problem = work();
    if (problem.isEmpty()) {
        const PgResult commit = connection.exec("COMMIT");
        if (commit.ok())
            return {};
        problem = commit.message();
    }
    // The rollback's own outcome is ignored, so the caller hears the first problem.
    connection.exec("ROLLBACK");
    return problem;
}
