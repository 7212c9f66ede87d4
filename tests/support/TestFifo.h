#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// A named pipe where a reader expects a file, for tests of readers that must
// refuse one. A reader that opens it anyway waits for a writer forever; so
// that such a test fails instead of hanging, a watchdog opens and closes the
// writing end after a grace period, which ends the reader's wait with an
// empty read. A reader that refuses the pipe never meets the watchdog.
class TestFifo {
public:
    explicit TestFifo(const QString& path);
    ~TestFifo();
    TestFifo(const TestFifo&) = delete;
    TestFifo& operator=(const TestFifo&) = delete;

    const QString& path() const { return path_; }
    // Whether the watchdog had to release a waiting reader.
    bool releasedAReader() const;

private:
    void watch();

    QString path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool released_ = false;
    std::thread watchdog_;
};
