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
// A file that is no database, a damaged one, or one whose schema holds
// anything the program did not make (a planted trigger), is renamed aside
// with the date and a new one started. SQLite runs with its defensive
// settings: the schema is not trusted to call functions, and the file
// cannot be changed other than through ordinary SQL. The record and its
// journal must be regular files or absent (a FIFO would hold the opening
// thread for good). Used from one thread, the one that made it (the
// recorder's worker, or a view's reader).
class ProgressStore {
public:
    struct Options {
        QString path;                                // .../statistics.sqlite
        QString driver = QStringLiteral("QSQLITE");  // tests name a missing one
        int busyTimeoutMs = 5000;                    // for a second writer's lock
        std::function<QDate()> today;                // the date a damaged file is named by; null: the system's
        // Asked before each commit; false rolls the batch back (the
        // program ended without waiting for it). Null: always commit.
        std::function<bool()> beforeCommit;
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

    // After a read that failed: when the file turns out damaged (a page
    // overwritten while the window was open), it is set aside as at open,
    // a new record is opened and true comes back.
    bool setAsideIfDamaged();
    // For the last try at the end, which must not wait long for a lock.
    void setBusyTimeout(int ms);

    // Set when a damaged file was renamed aside; read once.
    QString takeNotice();
    QString path() const { return options_.path; }
    QSqlDatabase& database() { return db_; }
    // The sessions this store has begun.
    QList<qint64> sessionIds() const { return sessions_.values(); }

    // Renames a damaged file (and its journal) to "<path>.damaged-<date>",
    // "-2", "-3" ... when taken; returns the new name, or empty.
    static QString setAside(const QString& path, const QDate& date);

    // Whether a file of the record's family (the record, its journal) is
    // anything but a regular file or absent; the reason, or empty.
    static QString unsafePlace(const QString& path);

private:
    QString openOnce(QString* damage);
    bool stillTheSameFile() const;
    QString writeOnce(const std::vector<CheckRecord>& records, bool* damaged);
    QString recover(const QString& reason);
    QString describe(const QSqlError& error) const;

    Options options_;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    quint64 device_ = 0, inode_ = 0;  // of the file opened, to see it replaced
    QString notice_;
    QHash<QString, qint64> sessions_;  // kind and student -> session id, this run
};
