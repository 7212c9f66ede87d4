#include "support/TestFifo.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

TestFifo::TestFifo(const QString& path)
    : path_(path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe at " + path.toStdString());
    watchdog_ = std::thread([this] { watch(); });
}

TestFifo::~TestFifo()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
    ::unlink(QFile::encodeName(path_).constData());
}

bool TestFifo::releasedAReader() const
{
    const std::lock_guard lock(mutex_);
    return released_;
}

void TestFifo::watch()
{
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, 5s, [this] { return done_; }))
        return;
    // A reader waiting in open() lets a non-blocking writer in; without one
    // the open fails, and the watchdog keeps trying until the test is over.
    while (!done_) {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            released_ = true;
        }
        wake_.wait_for(lock, 100ms, [this] { return done_; });
    }
}
