/*
 * Runs the class command on the process's arguments, with the standard streams for output and a
 * terminal prompt for the password.
 */
#include "ClassCommand.h"
#include "PasswordPrompt.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ClassCommand::run(arguments, out, err, [] { return PasswordPrompt::ask("Password: "); });
}
