#pragma once

#include "CheckRecord.h"
#include "ProgressStore.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <thread>

// Takes the checks from the window and stores them on a thread of its own,
// so that a slow disk or a second writer's lock never holds up a check.
// Checks that cannot be stored stay queued and are tried again at the next
// check and at the end; meanwhile they are kept in a private file of their
// own (unsavedPath), which the next run stores first. The first failure of
// a run is told once, through `note`, on the thread of `context`.
class ProgressRecorder {
public:
    struct Options {
        ProgressStore::Options store;
        QObject* context = nullptr;                  // notes are delivered on its thread
        std::function<void(const QString&)> note;    // one clear note per run
        QString unsavedPath;                         // the checks not stored yet; empty: kept in memory only
        int lastTryLockWaitMs = 1000;                // the last try at the end waits no longer for a lock
        int endWaitMs = 3000;                        // the end waits no longer for the worker
        int lastKeepWaitMs = 1000;                   // ... and then no longer for its answers to be kept
        std::function<void()> beforeKeep;            // test seam: before each write of the unsaved file
    };

    explicit ProgressRecorder(Options options);
    // Stores what is still queued (one last try), keeps what it could not
    // store in the unsaved file, then stops; never waits much longer than
    // endWaitMs + lastKeepWaitMs, whatever the worker or the disk is doing
    // (a worker held by the file system is left behind with the state it
    // shares, and what it holds is kept from a thread of its own).
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    // Never throws, never waits for the disk.
    void record(CheckRecord check);
    // Waits until every check recorded so far has been tried; true when none
    // is left unstored.
    bool flush();
    // The same, waiting at most `ms`: false also when the time ran out.
    bool flushFor(int ms);
    int unsaved() const;
    // The sessions of this run, for the views' "this session".
    QList<qint64> sessionIds() const;
    QString path() const;

private:
    struct Shared;
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};
