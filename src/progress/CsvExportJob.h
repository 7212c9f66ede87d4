#pragma once

#include "CsvExport.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

// Runs a CsvExport on a thread of its own, with a connection of its own to
// the record, so that the window goes on while a large record is written.
// Progress and the end are delivered on the thread of `context`.
class CsvExportJob {
public:
    struct Options {
        QString recordPath;
        CsvExport::Options csv;  // its progress and cancel are the job's
        QObject* context = nullptr;
        std::function<void(int permille)> progressed;
        // error: empty, or why nothing was written.
        std::function<void(const CsvExport::Outcome& outcome, const QString& error)> finished;
        // Test seam: run first on the job's thread.
        std::function<void()> threadStarted;
    };

    explicit CsvExportJob(Options options);
    // Cancels and waits for the thread.
    ~CsvExportJob();
    CsvExportJob(const CsvExportJob&) = delete;
    CsvExportJob& operator=(const CsvExportJob&) = delete;

    void cancel() { cancel_ = true; }
    // Waits until the thread is done; its end is then queued on the context.
    void wait();

private:
    void run();

    Options options_;
    QObject* context_;  // owns the job, so outlives it
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};
