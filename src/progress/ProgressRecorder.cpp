#include "ProgressRecorder.h"

#include "UnsavedChecks.h"
#include "files/FileLock.h"
#include "files/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>

// What the window's thread and the worker share. Held by both, so that a
// worker left behind at the end never touches a destroyed recorder.
struct ProgressRecorder::Shared {
    explicit Shared(Options o) : options(std::move(o)) {}

    void tell(const QString& text);
    // Keeps the queue in the unsaved file (mutex held by the caller for
    // the copy only): the worker as the queue changes, or, once the end has
    // given up on the worker, the end's own thread, and never both at once.
    void keep(const std::vector<CheckRecord>& checks, bool byTheEnd);

    const Options options;
    std::mutex keeping;  // held through each write of the unsaved file
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable tried;
    std::deque<CheckRecord> queue;
    quint64 submitted = 0;   // checks handed in, and 1 for the kept ones of the last run
    quint64 attempted = 0;   // submitted as it was at the last finished try
    bool stopping = false;
    bool finished = false;   // the worker has made its last try
    bool abandoned = false;  // the end gave up waiting; the worker writes nothing more
    bool told = false;
    bool keptByTheEnd = false;  // the end's thread has written the unsaved file
    bool fileHolds = false;  // the unsaved file holds checks of the queue
    QList<qint64> sessions;
    // This run's claim on the unsaved file: a second copy of the program
    // running for the same student keeps its answers in memory, rather than
    // store the same kept answers twice.
    std::unique_ptr<FileLock> unsavedLock;
    QString unsavedPath;  // options.unsavedPath once claimed; empty until then
};

void ProgressRecorder::Shared::tell(const QString& text)
{
    // Posted under the mutex the end gives up under: once it has, the
    // context may be gone, and a worker left behind tells nothing.
    const std::lock_guard lock(mutex);
    if (told || abandoned)
        return;
    told = true;
    if (!options.note || !options.context)
        return;
    auto note = options.note;
    QMetaObject::invokeMethod(options.context, [note, text] { note(text); }, Qt::QueuedConnection);
}

void ProgressRecorder::Shared::keep(const std::vector<CheckRecord>& checks, bool byTheEnd)
{
    const std::lock_guard writing(keeping);
    QString path;
    {
        const std::lock_guard lock(mutex);
        // The end keeps the whole queue itself once it has given up.
        if (abandoned && !byTheEnd)
            return;
        path = unsavedPath;
    }
    if (path.isEmpty())
        return;
    if (options.beforeKeep)
        options.beforeKeep();
    const QString problem = checks.empty() ? UnsavedChecks::remove(path) : UnsavedChecks::save(path, checks);
    if (!problem.isEmpty()) {
        // The answers are still queued; at the end they are lost unless the
        // record can be written, which the student must at least be told.
        if (byTheEnd)
            std::fprintf(stderr, "vorelle: %d answers were not stored: %s\n", int(checks.size()), qPrintable(problem));
        tell(QCoreApplication::translate("ProgressRecorder", "Your answers not yet stored cannot be kept in %1 either: %2")
                 .arg(QDir::toNativeSeparators(path), problem));
        return;
    }
    const std::lock_guard lock(mutex);
    fileHolds = !checks.empty();
}

ProgressRecorder::ProgressRecorder(Options options) : shared_(std::make_shared<Shared>(std::move(options)))
{
    // The worker's first try takes the answers kept by the last run: a
    // flush() from now on waits for it.
    if (!shared_->options.unsavedPath.isEmpty())
        shared_->submitted = 1;
    worker_ = std::thread([shared = shared_] { run(shared); });
}

ProgressRecorder::~ProgressRecorder()
{
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    const bool ended = shared_->tried.wait_for(lock, std::chrono::milliseconds(shared_->options.endWaitMs),
                                               [&] { return shared_->finished; });
    if (ended) {
        const int lost = shared_->unsavedPath.isEmpty() ? int(shared_->queue.size()) : 0;
        lock.unlock();
        worker_.join();
        if (lost > 0)
            std::fprintf(stderr, "vorelle: %d answers were not stored, and not kept for the next run\n", lost);
        return;
    }
    // The worker is held (a file system that does not answer, a statement
    // that does not end): what it has not stored is kept, and the program
    // ends without it. The keeping is on a thread of its own, after any
    // write of the worker's: the folder is likely the one that holds the
    // worker, and the end must not be held with it.
    shared_->abandoned = true;
    const std::vector<CheckRecord> left(shared_->queue.begin(), shared_->queue.end());
    const bool keepable = !left.empty() && !shared_->unsavedPath.isEmpty();
    lock.unlock();
    worker_.detach();
    if (!keepable) {
        if (!left.empty())
            std::fprintf(stderr, "vorelle: %d answers were not stored, and not kept for the next run\n",
                         int(left.size()));
        return;
    }
    try {
        std::thread([shared = shared_, left] {
            shared->keep(left, true);
            {
                const std::lock_guard lock(shared->mutex);
                shared->keptByTheEnd = true;
            }
            shared->tried.notify_all();
        }).detach();
        lock.lock();
        if (shared_->tried.wait_for(lock, std::chrono::milliseconds(shared_->options.lastKeepWaitMs),
                                    [&] { return shared_->keptByTheEnd; }))
            return;
    } catch (const std::exception&) {
        // No thread could be made: they are not kept.
    }
    std::fprintf(stderr, "vorelle: %d answers were not stored, nor kept in %s yet (the disk does not answer)\n",
                 int(left.size()), qPrintable(shared_->options.unsavedPath));
}

void ProgressRecorder::record(CheckRecord check)
{
    try {
        if (check.id.isNull())
            check.id = QUuid::createUuid();
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->queue.push_back(std::move(check));
            ++shared_->submitted;
        }
        shared_->wake.notify_all();
    } catch (...) {
        // Out of memory: the check goes on without its record.
    }
}

bool ProgressRecorder::flush()
{
    std::unique_lock lock(shared_->mutex);
    const quint64 target = shared_->submitted;
    shared_->tried.wait(lock, [&] { return shared_->attempted >= target || shared_->finished; });
    return shared_->queue.empty();
}

bool ProgressRecorder::flushFor(int ms)
{
    std::unique_lock lock(shared_->mutex);
    const quint64 target = shared_->submitted;
    const bool done = shared_->tried.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        return shared_->attempted >= target || shared_->finished;
    });
    return done && shared_->queue.empty();
}

int ProgressRecorder::unsaved() const
{
    const std::lock_guard lock(shared_->mutex);
    return int(shared_->queue.size());
}

QList<qint64> ProgressRecorder::sessionIds() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->sessions;
}

QString ProgressRecorder::path() const { return shared_->options.store.path; }

void ProgressRecorder::run(const std::shared_ptr<Shared>& shared)
{
    const Options& options = shared->options;
    // The store lives on this thread: a Qt SQL connection is used only by
    // the thread that made it.
    ProgressStore::Options storeOptions = options.store;
    // Once the end has given up waiting, the batch in hand is kept in the
    // unsaved file by the end itself: storing it too would count it twice.
    storeOptions.beforeCommit = [&shared, outer = options.store.beforeCommit] {
        if (outer && !outer())
            return false;
        const std::lock_guard lock(shared->mutex);
        return !shared->abandoned;
    };
    ProgressStore store(storeOptions);
    // The checks an earlier run could not store go first.
    std::unique_ptr<FileLock> claim;
    if (!options.unsavedPath.isEmpty() &&
        OpenFolder::makePath(OpenFolder::folderOf(options.unsavedPath), 0700).isEmpty()) {
        try {
            claim = std::make_unique<FileLock>(options.unsavedPath, std::chrono::milliseconds(0));
        } catch (const std::exception&) {
            // Another copy holds it, or no lock file can be made there.
        }
    }
    if (claim) {
        QString problem;
        std::vector<CheckRecord> earlier = UnsavedChecks::load(options.unsavedPath, &problem);
        if (!problem.isEmpty()) {
            // Kept for a person to look at; never replaced by this run's,
            // which stay in memory when it cannot be renamed aside.
            const QString aside = ProgressStore::setAside(options.unsavedPath, QDate::currentDate());
            if (aside.isEmpty())
                claim.reset();
            shared->tell(QCoreApplication::translate("ProgressRecorder", "The answers kept from an earlier run cannot be read (%1). %2")
                             .arg(problem, aside.isEmpty()
                                               ? QCoreApplication::translate("ProgressRecorder", "The file was left as it is, and answers of this run "
                                                                "that cannot be stored are kept only until the "
                                                                "program ends.")
                                               : QCoreApplication::translate("ProgressRecorder", "The file was kept as %1.")
                                                     .arg(QFileInfo(aside).fileName())));
        }
        const std::lock_guard lock(shared->mutex);
        shared->queue.insert(shared->queue.begin(), std::make_move_iterator(earlier.begin()),
                             std::make_move_iterator(earlier.end()));
        shared->submitted += earlier.size();
        shared->fileHolds = !earlier.empty();
        if (claim) {
            shared->unsavedLock = std::move(claim);
            shared->unsavedPath = options.unsavedPath;
        }
    }
    for (;;) {
        std::vector<CheckRecord> batch;
        quint64 upTo = 0;
        bool last = false;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || shared->submitted > shared->attempted; });
            last = shared->stopping;
            upTo = shared->submitted;
            batch.assign(shared->queue.begin(), shared->queue.end());
        }
        // Within the end's wait, so that another program's lock alone never
        // leaves the worker behind.
        if (last)
            store.setBusyTimeout(std::min(options.lastTryLockWaitMs, options.endWaitMs));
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
            shared->tell(notice);
        if (!problem.isEmpty()) {
            // Without the unsaved file (another copy of the program holds
            // it, or there is none) the answers live as long as this run.
            shared->tell(QCoreApplication::translate("ProgressRecorder", "Your answers cannot be stored in the progress record %1: %2. %3")
                             .arg(QDir::toNativeSeparators(store.path()), problem,
                                  shared->unsavedPath.isEmpty()
                                      ? QCoreApplication::translate("ProgressRecorder", "They are kept until the program ends, and stored if it "
                                                       "can be written again before then.")
                                      : QCoreApplication::translate("ProgressRecorder", "They are kept and stored when it can be written again.")));
        }
        std::vector<CheckRecord> toKeep;
        bool rewrite = false;
        {
            const std::lock_guard lock(shared->mutex);
            if (shared->abandoned)
                return;
            if (problem.isEmpty())
                shared->queue.erase(shared->queue.begin(), shared->queue.begin() + qsizetype(batch.size()));
            // The file follows the queue: all of it while the record cannot
            // be written, what is left (or nothing) once it could.
            rewrite = !problem.isEmpty() || shared->fileHolds;
            if (rewrite)
                toKeep.assign(shared->queue.begin(), shared->queue.end());
        }
        if (rewrite)
            shared->keep(toKeep, false);
        {
            const std::lock_guard lock(shared->mutex);
            shared->attempted = upTo;
            shared->sessions = store.sessionIds();
            shared->finished = last;
        }
        shared->tried.notify_all();
        if (last)
            return;
    }
}
