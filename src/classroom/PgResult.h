#pragma once

#include <QByteArray>
#include <QString>

#include <libpq-fe.h>

// One statement's result, owned: cleared when destroyed. A missing result
// (the connection lost) counts as a failure with libpq's message.
class PgResult {
public:
    PgResult() = default;
    PgResult(PGresult* result, const QString& connectionError);
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    bool ok() const;
    // The five-character SQLSTATE of a failure ("42501"), empty when none came.
    QString sqlState() const;
    // The server's primary message, or libpq's when no result came.
    QString message() const;
    int rows() const;
    int columns() const;
    bool isNull(int row, int column) const;
    QString text(int row, int column) const;

private:
    PGresult* result_ = nullptr;
    QString connectionError_;
};
