// vorelle-questions: writes a teacher's own question set, a question file
// and its MIDI files, where the program finds them.

#include "QuestionsCommand.h"
#include "app/InstallLayout.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program's name, so that the user's data folder is the program's.
    QCoreApplication::setApplicationName(QStringLiteral("Vorelle"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return QuestionsCommand::run(arguments, InstallLayout::current().userFolder, out, err);
}
