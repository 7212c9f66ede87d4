#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// vorelle-questions: reads the teacher's arguments, plans the questions,
// writes the set. Every refusal is one line on `err` naming what was wrong
// and a non-zero result, with nothing written.
namespace QuestionsCommand {

inline constexpr int kBadArguments = 2;
inline constexpr int kFailed = 1;

// arguments: without the program's name. defaultFolder: where the program
// looks for the teacher's sets when --folder is not given.
int run(const QStringList& arguments, const QString& defaultFolder, QTextStream& out, QTextStream& err);

}
