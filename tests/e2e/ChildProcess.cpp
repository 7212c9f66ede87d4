/*
 * Builds a child's environment and arguments, starts it with its output going to a log, and
 * follows its end through waitpid. The constructor uses posix_spawn, or startHiding with a fork of
 * its own when a folder is to be hidden. The wait status is collected into status_ by running() or
 * kill(); exitedNormallyWithZero() and describeEnd() only read it, so one of those two must have
 * seen the end first.
 */
#include "ChildProcess.h"

#include <QFile>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const QString& program, const QStringList& args, const QString& logFile,
                           const std::vector<std::pair<QString, QString>>& env, const QString& hiddenFolder)
    : logFile_(logFile)
{
    // The child's environment: ours, less the overridden names, plus the overrides.
    std::vector<QByteArray> envStore;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('='));
        bool overridden = false;
        for (const auto& [k, v] : env)
            overridden = overridden || k.toUtf8() == name;
        if (!overridden)
            envStore.push_back(entry);
    }
    for (const auto& [k, v] : env)
        if (!v.isEmpty())
            envStore.push_back(k.toUtf8() + '=' + v.toUtf8());

    std::vector<QByteArray> argStore{program.toUtf8()};
    for (const QString& a : args)
        argStore.push_back(a.toUtf8());

    // These arrays hold pointers into argStore and envStore, so both stores must be complete
    // before this point and outlive the start of the child. Each array ends with a null pointer,
    // as exec requires.
    std::vector<char*> argv, envp;
    for (QByteArray& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    if (!hiddenFolder.isEmpty()) {
        startHiding(argv, envp, logFile.toUtf8(), hiddenFolder.toUtf8());
        return;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray log = logFile.toUtf8();
    // Standard output is opened first and then duplicated, so both streams share one file offset
    // and neither overwrites the other.
    posix_spawn_file_actions_addopen(&actions, 1, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program.toStdString() + ": " + std::strerror(rc));
    }
}

// Once the fork has succeeded, failures show only as the child's exit status, 126 for the hiding
// and 127 for execve, not as an exception here.
void ChildProcess::startHiding(std::vector<char*>& argv, std::vector<char*>& envp, const QByteArray& log,
                               const QByteArray& folder)
{
    // Everything the child needs is prepared here: between fork and exec it
    // only makes system calls.
    const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        throw std::runtime_error("cannot write " + log.toStdString());
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(out);
        throw std::runtime_error("cannot start " + std::string(argv[0]));
    }
    if (pid_ == 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        // The order matters: a mount namespace of its own first, then every mount in it made
        // private, so that the tmpfs laid over the folder does not spread to the rest of the
        // system.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("none", folder.constData(), "tmpfs", MS_RDONLY, nullptr) != 0) {
            static const char msg[] = "cannot hide a folder (needs root)\n";
            [[maybe_unused]] const auto n = ::write(2, msg, sizeof msg - 1);
            ::_exit(126);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out);
}

ChildProcess::~ChildProcess()
{
    if (running())
        kill();
}

bool ChildProcess::running()
{
    if (pid_ <= 0 || status_)
        return false;
    int st = 0;
    // WNOHANG gives 0 while the child lives. Its pid comes back once, and that call reaps it, so
    // the status must be kept now.
    const pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        status_ = st;
        return false;
    }
    return r == 0;
}

bool ChildProcess::waitForExit(Clock::time_point deadline)
{
    while (running()) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool ChildProcess::exitedNormallyWithZero() const
{
    return status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
}

QString ChildProcess::describeEnd() const
{
    if (!status_)
        return QStringLiteral("still running");
    if (WIFEXITED(*status_))
        return QStringLiteral("exited with code %1").arg(WEXITSTATUS(*status_));
    if (WIFSIGNALED(*status_))
        return QStringLiteral("ended by signal %1").arg(WTERMSIG(*status_));
    return QStringLiteral("ended with status %1").arg(*status_);
}

void ChildProcess::kill()
{
    // This also reaps a child that has already ended, so that the signal cannot hit another
    // process that was given its pid.
    if (!running())
        return;
    ::kill(pid_, SIGKILL);
    int st = 0;
    if (::waitpid(pid_, &st, 0) == pid_)
        status_ = st;
}

QString ChildProcess::logTail(int maxLines) const
{
    QFile f(logFile_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A final newline leaves an empty last element that counts as a line: "a\nb\n" with maxLines 2
    // gives "b" and an empty line.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lines.size() > maxLines)
        lines = lines.mid(lines.size() - maxLines);
    return lines.join(QLatin1Char('\n'));
}
