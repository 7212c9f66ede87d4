#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

// A program started for a test or a measurement, its output (standard output
// and error together) going to a log file. Its end is observed without an
// event loop, so the caller can poll it between its own checks. A program
// still running when this object goes is killed.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    // env: variables set (or, with an empty value, removed) for the child on
    // top of this process's environment. hiddenFolder: a folder that the
    // child alone sees empty (a mount namespace of its own with an empty
    // file system over it; needs root), to measure the program without a
    // file it would otherwise find. Throws std::runtime_error when the
    // program cannot be started.
    ChildProcess(const QString& program, const QStringList& args, const QString& logFile,
                 const std::vector<std::pair<QString, QString>>& env = {}, const QString& hiddenFolder = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Waits until the program has ended or the deadline has passed; true when
    // it has ended.
    bool waitForExit(Clock::time_point deadline);
    // The raw wait status once ended.
    std::optional<int> status() const { return status_; }
    bool exitedNormallyWithZero() const;
    // "exited with code 3", "ended by signal 11", "still running".
    QString describeEnd() const;
    // Ends the program at once (SIGKILL) and reaps it.
    void kill();
    // The last lines of the log, for failure messages.
    QString logTail(int maxLines = 20) const;

private:
    void startHiding(std::vector<char*>& argv, std::vector<char*>& envp, const QByteArray& log,
                     const QByteArray& folder);

    pid_t pid_ = -1;
    std::optional<int> status_;
    QString logFile_;
};
