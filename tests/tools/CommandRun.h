#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

// vorelle-questions run as a teacher runs it, in a child process.
struct CommandRun {
    int exitCode = -1;  // -1: it crashed or hung
    QString out;
    QString err;
};
CommandRun runCommand(const QStringList& arguments);

// Every file and folder below a folder by relative path, with its bytes
// (folders and links with none), to show that a run changed nothing. Empty
// lock files, which stay once made, are left out.
std::map<QString, QByteArray> snapshot(const QString& folder);
