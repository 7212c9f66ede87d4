#pragma once

#include "CheckRecord.h"
#include "ProgressStore.h"

#include <QList>
#include <QPointer>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Takes the checks from the window and stores them on a thread of its own,
// so that a slow disk or a second writer's lock never holds up a check.
// Checks that cannot be stored stay queued and are tried again at the next
// check and at the end; the first failure of a run is told once, through
// `note`, on the thread of `context`.
class ProgressRecorder {
public:
    struct Options {
        ProgressStore::Options store;
        QObject* context = nullptr;                  // notes are delivered on its thread
        std::function<void(const QString&)> note;    // one clear note per run
    };

    explicit ProgressRecorder(Options options);
    // Stores what is still queued (one last try), then stops.
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    // Never throws, never waits for the disk.
    void record(CheckRecord check);
    // Waits until every check recorded so far has been tried; true when none
    // is left unstored.
    bool flush();
    int unsaved() const;
    // The sessions of this run, for the views' "this session".
    QList<qint64> sessionIds() const;
    QString path() const { return options_.store.path; }

private:
    void run();
    void tell(const QString& text);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable tried_;
    std::deque<CheckRecord> queue_;
    quint64 submitted_ = 0;   // checks handed in
    quint64 attempted_ = 0;   // submitted_ as it was at the last finished try
    bool stopping_ = false;
    bool told_ = false;
    QList<qint64> sessions_;
    std::thread worker_;
};
