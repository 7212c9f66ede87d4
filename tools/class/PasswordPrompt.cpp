/*
 * Reads one line from the controlling terminal with the echo off, puts the saved settings back,
 * and returns the line without its newline, or nothing when the terminal cannot be opened or
 * written to.
 */
#include "PasswordPrompt.h"

#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

QByteArray PasswordPrompt::ask(const char* prompt)
{
    // Opened by name so that the prompt works while standard input or output is redirected.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    termios saved{};
    const bool terminal = tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    const std::size_t promptLength = std::char_traits<char>::length(prompt);
    bool wrote = ::write(fd, prompt, promptLength) == ssize_t(promptLength);
    QByteArray password;
    char c = 0;
    while (wrote && password.size() < 1024 && ::read(fd, &c, 1) == 1 && c != '\n')
        password.append(c);
    if (terminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    wrote = ::write(fd, "\n", 1) == 1 && wrote;
    ::close(fd);
    return wrote ? password : QByteArray();
}
