#include "support/Children.h"

#include <sys/wait.h>
#include <unistd.h>

std::vector<int> runInChildren(int count, const std::function<int(int)>& work)
{
    // A pipe the children wait on, so that they start their work together
    // rather than one after another as they are forked.
    int start[2];
    if (::pipe(start) != 0)
        return std::vector<int>(size_t(count), -1);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            char c;
            while (::read(start[0], &c, 1) < 0) {
            }
            // _exit: the parent's destructors and buffers are not the child's.
            ::_exit(work(i));
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);  // every child's read returns now
    std::vector<int> statuses;
    for (pid_t pid : children) {
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            statuses.push_back(-1);
        else
            statuses.push_back(WEXITSTATUS(status));
    }
    return statuses;
}
