#pragma once

#include "CheckRecord.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

class QSqlError;

// The progress record's file, statistics.sqlite: opened, brought to the
// current schema, and written a batch of checks at a time, all or nothing.
// A file that is no database, or a damaged one, is renamed aside with the
// date and a new one started. Used from one thread, the one that made it
// (the recorder's worker, or a view's reader).
class ProgressStore {
public:
    struct Options {
        QString path;                                // .../statistics.sqlite
        QString driver = QStringLiteral("QSQLITE");  // tests name a missing one
        int busyTimeoutMs = 5000;                    // for a second writer's lock
        std::function<QDate()> today;                // the date a damaged file is named by; null: the system's
    };

    static constexpr const char* kFileName = "statistics.sqlite";

    explicit ProgressStore(Options options);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens the file, creating and upgrading it. Returns an empty text, or
    // the reason it cannot be used. notice() says when a damaged file was
    // set aside.
    QString open();
    bool isOpen() const { return open_; }
    void close();

    // Stores the checks in one transaction; on any failure none of them is
    // stored and the reason comes back.
    QString write(const std::vector<CheckRecord>& records);

    // Set when a damaged file was renamed aside; read once.
    QString takeNotice();
    QString path() const { return options_.path; }
    QSqlDatabase& database() { return db_; }
    // The sessions this store has begun.
    QList<qint64> sessionIds() const { return sessions_.values(); }

    // Renames a damaged file (and its journal) to "<path>.damaged-<date>",
    // "-2", "-3" ... when taken; returns the new name, or empty.
    static QString setAside(const QString& path, const QDate& date);

private:
    QString openOnce();
    QString writeOnce(const std::vector<CheckRecord>& records, bool* damaged);
    QString recover(const QString& reason);
    QString describe(const QSqlError& error) const;

    Options options_;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    QString notice_;
    QHash<QString, qint64> sessions_;  // kind and student -> session id, this run
};
