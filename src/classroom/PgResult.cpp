/*
 * Holds one PGresult and gives its outcome, its error text and its cells. ok() decides whether
 * there is anything to read: rows() and columns() ask it, isNull() asks them, and text() asks
 * isNull(), so a failed or missing result reads as having no rows.
 */
#include "classroom/PgResult.h"

#include <utility>

PgResult::PgResult(PGresult* result, const QString& connectionError)
    : result_(result)
    , connectionError_(connectionError)
{
}

PgResult::~PgResult()
{
    // PQclear takes null, so a default or moved-from object needs no test here.
    PQclear(result_);
}

PgResult::PgResult(PgResult&& other) noexcept
    : result_(std::exchange(other.result_, nullptr))
    , connectionError_(std::move(other.connectionError_))
{
}

PgResult& PgResult::operator=(PgResult&& other) noexcept
{
    if (this != &other) {
        PQclear(result_);
        result_ = std::exchange(other.result_, nullptr);
        connectionError_ = std::move(other.connectionError_);
    }
    return *this;
}

bool PgResult::ok() const
{
    if (!result_)
        return false;
    const ExecStatusType s = PQresultStatus(result_);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

QString PgResult::sqlState() const
{
    if (!result_)
        return {};
    const char* state = PQresultErrorField(result_, PG_DIAG_SQLSTATE);
    return state ? QString::fromLatin1(state) : QString();
}

QString PgResult::message() const
{
    // From the most exact text to the least: a result without a primary field gives its whole
    // message, and the connection's text serves when neither says anything.
    if (result_) {
        if (const char* primary = PQresultErrorField(result_, PG_DIAG_MESSAGE_PRIMARY))
            return QString::fromUtf8(primary);
        const QString all = QString::fromUtf8(PQresultErrorMessage(result_)).trimmed();
        if (!all.isEmpty())
            return all;
    }
    return connectionError_.trimmed();
}

int PgResult::rows() const
{
    return ok() ? PQntuples(result_) : 0;
}

int PgResult::columns() const
{
    return ok() ? PQnfields(result_) : 0;
}

bool PgResult::isNull(int row, int column) const
{
    // The bounds come first, so libpq is not asked about a row past the end; on a failure rows()
    // is 0 and even row 0 counts as null.
    return row >= rows() || column >= columns() || PQgetisnull(result_, row, column);
}

QString PgResult::text(int row, int column) const
{
    if (isNull(row, column))
        return {};
    return QString::fromUtf8(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
}
