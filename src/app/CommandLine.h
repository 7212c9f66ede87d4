#pragma once

#include <QString>
#include <QStringList>

// The program's command line:
//   vorelle             the course, as always
//   vorelle FILE        and then the question file FILE, as File > Open
//   vorelle --help      the usage on standard output
//   vorelle --version   the version on standard output
// Anything else is refused with the usage on standard error and exit code
// 2. "--" ends the options, for a file whose name starts with "-".
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    static constexpr int kUsageExitCode = 2;

    Action action = Action::Run;
    QString file;    // Run: the question file to open, or empty
    QString error;   // Refuse: what was wrong

    // The arguments after the program's name.
    static CommandLine parse(const QStringList& arguments);
    static QString usage();
    static QString version();
};
