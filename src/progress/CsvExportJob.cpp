/*
 * Runs the export on a worker thread and posts progress and the end to the context object's
 * thread. The posted calls use the job's own callbacks, so the job must still exist when they are
 * delivered.
 */
#include "CsvExportJob.h"

#include "ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <exception>

// The context is read from options_, as the parameter has been moved from by then. The thread
// starts in the body, once every member is ready.
CsvExportJob::CsvExportJob(Options options) : options_(std::move(options)), context_(options_.context)
{
    worker_ = std::thread([this] { run(); });
}

CsvExportJob::~CsvExportJob()
{
    cancel();
    wait();
}

void CsvExportJob::wait()
{
    // After the first join this is false, so the destructor may wait again.
    if (worker_.joinable())
        worker_.join();
}

void CsvExportJob::run()
{
    if (options_.threadStarted)
        options_.threadStarted();
    CsvExport::Outcome outcome;
    QString error;
    int shown = -1;
    CsvExport::Options csv = options_.csv;
    csv.cancel = &cancel_;
    csv.progress = [&](int permille) {
        // Passes on changed values only, to spare the event queue.
        if (permille == shown || !context_)
            return;
        shown = permille;
        QMetaObject::invokeMethod(context_, [this, permille] {
            if (options_.progressed)
                options_.progressed(permille);
        }, Qt::QueuedConnection);
    };
    try {
        // A reader of its own on this thread: a connection belongs to the
        // thread that made it.
        ProgressStore::Options o;
        o.path = options_.recordPath;
        ProgressStore store(o);
        const QString problem = store.open();
        if (!problem.isEmpty())
            error = QCoreApplication::translate("CsvExportJob", "The progress record %1 cannot be read: %2.")
                        .arg(QDir::toNativeSeparators(options_.recordPath), problem);
        else
            outcome = CsvExport::write(store.database(), csv);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QCoreApplication::translate("CsvExportJob", "The answers could not be exported.");
    }
    if (context_) {
        QMetaObject::invokeMethod(context_, [this, outcome, error] {
            if (options_.finished)
                options_.finished(outcome, error);
        }, Qt::QueuedConnection);
    }
}
