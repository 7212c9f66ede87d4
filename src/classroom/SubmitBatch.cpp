#include "classroom/SubmitBatch.h"

const char* const SubmitBatch::kStatement =
    "SELECT r FROM unnest($1::uuid[], $2::bigint[], $3::smallint[], $4::timestamptz[], $5::\"char\"[],"
    " $6::text[], $7::text[]) WITH ORDINALITY AS c(id, a, q, t, m, e, g, n)"
    " CROSS JOIN LATERAL vorelle.submit_check(c.id, c.a, c.q, c.t, c.m, c.e::smallint[], c.g::smallint[], $8) AS r"
    " ORDER BY c.n";

const char* const SubmitBatch::kOneStatement =
    "SELECT vorelle.submit_check($1::uuid, $2::bigint, $3::smallint, $4::timestamptz, $5::\"char\","
    " $6::smallint[], $7::smallint[], $8)";

namespace {

// An element of an array literal, quoted as PostgreSQL's array input reads it.
QByteArray element(const QByteArray& value)
{
    QByteArray out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

template <typename F>
QByteArray arrayOf(const std::vector<ServerCheck>& checks, F value)
{
    QByteArray out = "{";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (i)
            out += ',';
        const std::optional<QByteArray> v = value(checks[i]);
        out += v ? element(*v) : QByteArray("NULL");
    }
    return out + '}';
}

}

PgParams SubmitBatch::params(const std::vector<ServerCheck>& checks, const QByteArray& version)
{
    using V = std::optional<QByteArray>;
    return {
        arrayOf(checks, [](const ServerCheck& c) -> V { return c.id; }),
        arrayOf(checks, [](const ServerCheck& c) -> V {
            return c.assignment ? V(QByteArray::number(*c.assignment)) : std::nullopt;
        }),
        arrayOf(checks, [](const ServerCheck& c) -> V { return QByteArray::number(c.question); }),
        arrayOf(checks, [](const ServerCheck& c) -> V { return c.answeredAt; }),
        arrayOf(checks, [](const ServerCheck& c) -> V { return QByteArray(1, c.mode); }),
        arrayOf(checks, [](const ServerCheck& c) -> V { return c.expected; }),
        arrayOf(checks, [](const ServerCheck& c) -> V { return c.given; }),
        version,
    };
}

PgParams SubmitBatch::oneParams(const ServerCheck& c, const QByteArray& version)
{
    return {c.id,
            c.assignment ? std::optional(QByteArray::number(*c.assignment)) : std::nullopt,
            QByteArray::number(c.question),
            c.answeredAt,
            QByteArray(1, c.mode),
            c.expected,
            c.given,
            version};
}

SubmitBatch::Outcome SubmitBatch::outcome(bool ok, const QString& sqlState, bool connected, bool withAssignment)
{
    if (ok)
        return Outcome::Stored;
    if (!connected || sqlState.isEmpty())
        return Outcome::Lost;
    // Data exceptions, integrity, and a privilege refused for an assignment
    // are the check's own; they come back the same however often it is sent.
    if (sqlState.startsWith(QLatin1String("22")) || sqlState.startsWith(QLatin1String("23")))
        return Outcome::Refused;
    if (sqlState == QLatin1String("42501"))
        return withAssignment ? Outcome::Refused : Outcome::AccountRefused;
    // 28: the sign-in refused; other 42s: a schema this program does not fit.
    if (sqlState.startsWith(QLatin1String("28")) || sqlState.startsWith(QLatin1String("42")))
        return Outcome::AccountRefused;
    // Connection, operator intervention (a server shutting down), resources,
    // conflicts between transactions: worth another try later.
    return Outcome::Lost;
}
