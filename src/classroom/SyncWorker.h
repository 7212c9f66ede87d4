#pragma once

#include "classroom/ClassAssignment.h"
#include "classroom/PgConnection.h"
#include "classroom/SyncBackoff.h"
#include "classroom/SyncRecord.h"
#include "classroom/SyncStatus.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>

class QTimer;

// The class sync's work, on a thread of its own: its own connection to the
// progress record and its own to the class server. Each round connects
// when needed (fetching the assignments and their sets on every new
// connection), sends the checks waiting for its login a batch at a time,
// marks a batch sent only once the server has answered for it, closes the
// connection once nothing is left to send (a school's hundreds of programs
// hold none of the server's connections while idle), and backs off while
// the server is away. Every wait on the server is bounded and gives up when
// the program ends.
class SyncWorker : public QObject {
    Q_OBJECT
public:
    struct Tuning {
        int batchSize = 100;
        bool batched = true;              // one statement a batch; false: one call a check
        int connectTimeoutMs = 10000;
        int statementTimeoutMs = 20000;
        int backoffFirstMs = 2000;
        int backoffMostMs = 5 * 60 * 1000;
        int soonMs = 300;                 // after a check is recorded: gathers a few
        int idleMs = 30000;               // between looks at the record when all is sent
        // A look that finds nothing waiting connects only to fetch the
        // assignments again, once this long since the last fetch.
        int refreshMs = 10 * 60 * 1000;
        std::function<QDateTime()> now;   // UTC; null: the system's
        // Test seam, on the worker's thread: after the server has committed
        // a batch and before the record marks it sent; false leaves it
        // unmarked and ends the work there (the program killed at that point).
        std::function<bool()> afterServerCommit;
    };

    struct Options {
        QString recordPath;
        QString setsFolder;
        PgConnection::Settings settings;
        // The class login signed in: only the checks made under it are sent.
        QString login;
        QByteArray password;
        QByteArray programVersion;
        Tuning tuning;
    };

    SyncWorker(Options options, std::shared_ptr<std::atomic<bool>> stopping);
    ~SyncWorker() override;

public slots:
    void begin();
    void nudge();
    void finish();

signals:
    void status(const QString& text);
    void assignmentsFetched(const QList<ClassAssignment>& list);
    void sent(int inserted, int duplicates);

private:
    void round();
    void schedule(int ms);
    bool connectNow();
    void fetchAssignments();
    enum class Push { Done, Again, Stop };
    Push pushOnce();
    void offline(const QString& why);
    void refused(const QString& why);
    void report();
    QDateTime now() const;
    bool stopping() const { return stopping_->load(); }
    PgWait waitFor(int ms) const;

    Options options_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::unique_ptr<SyncRecord> record_;
    std::unique_ptr<PgConnection> server_;
    SyncBackoff backoff_;
    QTimer* timer_ = nullptr;
    SyncStatus::Link link_ = SyncStatus::Link::Unknown;
    QString problem_;
    QString recordProblem_;
    QString setNotice_;    // sets refused on this connection
    QString checkNotice_;  // results refused this round
    bool dead_ = false;
    QElapsedTimer fetched_;  // since the assignments were last fetched; invalid: not yet
};
