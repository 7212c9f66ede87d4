#pragma once

#include "classroom/ClassAssignment.h"
#include "classroom/PgConnection.h"
#include "classroom/SyncWorker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

// The student's link to the class server, as the window holds it: a worker
// on a thread of its own sends the progress record's checks and fetches
// the assignments, and this object, on the window's thread, hears what it
// says. Nothing here calls the server or waits for it.
class ClassSync : public QObject {
    Q_OBJECT
public:
    ClassSync(QString recordPath, QString setsFolder, QObject* parent = nullptr);
    ~ClassSync() override;

    // settings: libpq's keywords ("service", "user", ...); an empty password
    // lets libpq find one (its password file). Starting again restarts.
    void start(PgConnection::Settings settings, QByteArray password);
    // Ends the worker; waits at most stopWaitMs for it (a worker still in a
    // look-up of the server's name is left to end on its own).
    void stop();
    // A new check was stored: it is sent soon.
    void checkRecorded();
    QList<ClassAssignment> assignments() const { return assignments_; }
    bool running() const { return thread_ != nullptr; }
    // The class login the sync runs as; empty when it is not running. A
    // check recorded meanwhile is sent as this login, and as no other.
    QString login() const { return running() ? login_ : QString(); }
    QString status() const { return status_; }

    // Tests and the benchmark tune the worker; set before start().
    SyncWorker::Tuning tuning;
    int stopWaitMs = 3000;

signals:
    void statusChanged(QString text);
    void assignmentsChanged();
    // The server has answered for this many checks (inserted, sent before).
    void sent(int inserted, int duplicates);

private:
    QString recordPath_;
    QString setsFolder_;
    QThread* thread_ = nullptr;
    QPointer<SyncWorker> worker_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    QList<ClassAssignment> assignments_;
    QString status_;
    QString login_;
};
