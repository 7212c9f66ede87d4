/*
 * Carries the body's text from the child to the parent over a pipe: the child writes it and leaves
 * with _exit, and the parent reads to the end before it reaps the child. That order matters, since
 * a child with more text than the pipe holds blocks until someone drains it. A bad wait status is
 * added to whatever text had already arrived.
 */
#include "support/ForkedChild.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeAll(int fd, const std::string& text)
{
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write() may take only part of the text, so the loop moves on by what was taken. An
        // interrupted call is repeated; another failure drops the rest.
        const ssize_t n = ::write(fd, next, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        next += n;
        left -= std::size_t(n);
    }
}

} // namespace

std::string runInChild(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::string("no pipe to a child: ") + std::strerror(errno);
    const pid_t pid = ::fork();
    if (pid < 0) {
        // Kept at once, because the close() calls below may overwrite errno.
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return std::string("cannot fork: ") + std::strerror(error);
    }
    if (pid == 0) {
        std::string result;
        try {
            result = body();
        } catch (const std::exception& e) {
            result = std::string("the child threw: ") + e.what();
        }
        writeAll(fds[1], result);
        // The pipe closes with the process: the body may have made close()
        // fail, and nothing of the test runner's is flushed or torn down here.
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[4096];
    for (;;) {
        // Zero means that no writing end is open any more, which is why the parent gave up its own
        // copy first.
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.append(buffer, std::size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return result + "[the child was killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return result + "[the child exited with " + std::to_string(WEXITSTATUS(status)) + "]";
    return result;
}
