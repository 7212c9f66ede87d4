/*
 * Moves checks from the caller's thread to a worker that owns the store and does all the writing.
 * record() appends to a queue and wakes the worker, which writes a copy of the whole queue and
 * removes it only on success. Two counters, submitted_ and attempted_, tell the worker when there
 * is something new and flush() when its checks have been tried. The queue, counters, flags and
 * session list are shared, and are read and changed under mutex_.
 */
#include "ProgressRecorder.h"

#include <QDir>
#include <QMetaObject>
#include <exception>

ProgressRecorder::ProgressRecorder(Options options) : options_(std::move(options))
{
    // worker_ is declared last, so every member that run() uses is already built when the thread
    // starts.
    worker_ = std::thread([this] { run(); });
}

ProgressRecorder::~ProgressRecorder()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void ProgressRecorder::record(CheckRecord check)
{
    try {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(check));
            // Counted after the push, so a push that throws leaves no check for flush() to wait
            // for.
            ++submitted_;
        }
        wake_.notify_all();
    } catch (...) {
        // Out of memory: the check goes on without its record.
    }
}

bool ProgressRecorder::flush()
{
    std::unique_lock lock(mutex_);
    const quint64 target = submitted_;
    // attempted_ also moves on after a failed write, so this ends even when the disk refuses; the
    // return value tells the difference.
    tried_.wait(lock, [&] { return attempted_ >= target; });
    return queue_.empty();
}

int ProgressRecorder::unsaved() const
{
    const std::lock_guard lock(mutex_);
    return int(queue_.size());
}

QList<qint64> ProgressRecorder::sessionIds() const
{
    const std::lock_guard lock(mutex_);
    return sessions_;
}

void ProgressRecorder::tell(const QString& text)
{
    {
        const std::lock_guard lock(mutex_);
        if (told_)
            return;
        told_ = true;
    }
    if (!options_.note || !options_.context)
        return;
    // Copied, because the queued call runs after this function has returned.
    auto note = options_.note;
    QMetaObject::invokeMethod(options_.context, [note, text] { note(text); }, Qt::QueuedConnection);
}

void ProgressRecorder::run()
{
    // The store lives on this thread: a Qt SQL connection is used only by
    // the thread that made it.
    ProgressStore store(options_.store);
    for (;;) {
        std::vector<CheckRecord> batch;
        quint64 upTo = 0;
        bool last = false;
        {
            std::unique_lock lock(mutex_);
            // Compares counters instead of testing the queue, or a failed batch would be retried
            // without pause. After three checks fail, both counters are 3 and the worker sleeps;
            // the fourth check wakes it and all four are tried.
            wake_.wait(lock, [&] { return stopping_ || submitted_ > attempted_; });
            last = stopping_;
            upTo = submitted_;
            batch.assign(queue_.begin(), queue_.end());
        }
        QString problem;
        try {
            problem = store.write(batch);
        } catch (const std::exception& e) {
            problem = QString::fromLocal8Bit(e.what());
        }
        // The note is on its way before flush() returns, so that whoever
        // waited sees it on the next turn of its event loop.
        const QString notice = store.takeNotice();
        if (!notice.isEmpty())
            tell(notice);
        if (!problem.isEmpty()) {
            tell(QStringLiteral("Your answers cannot be stored in the progress record %1: %2. They are kept and "
                                "stored when it can be written again.")
                     .arg(QDir::toNativeSeparators(store.path()), problem));
        }
        {
            const std::lock_guard lock(mutex_);
            // New checks are only added at the back, so the first batch.size() entries are still
            // the ones just written.
            if (problem.isEmpty())
                queue_.erase(queue_.begin(), queue_.begin() + qsizetype(batch.size()));
            // Not submitted_, which may have grown during the write; those checks still need a
            // round of their own.
            attempted_ = upTo;
            sessions_ = store.sessionIds();
        }
        tried_.notify_all();
        // last was read together with the batch, so a stop that arrives during a write leads to
        // one more round for what is still queued.
        if (last)
            return;
    }
}
