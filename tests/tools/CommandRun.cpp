/*
 * Runs the command as a real process and collects its output, and reads a folder tree into a map
 * that tests compare with ==.
 */
#include "CommandRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

CommandRun runCommand(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(VORELLE_QUESTIONS_COMMAND), arguments);
    // A process still running after 60 seconds is killed and waited for. The default result, with
    // exitCode -1, also covers a program that could not be started.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> out;
    // Hidden and System bring in dot files and broken links, which a comparison would otherwise
    // miss.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // A set's lock file stays once made; it holds nothing.
        if (info.fileName().endsWith(QStringLiteral(".lock")) && info.isFile() && info.size() == 0)
            continue;
        QByteArray bytes;
        // Asked before isFile(), which follows links. Recording the target makes a redirected link
        // show up as a change.
        if (info.isSymLink())
            bytes = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isFile()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        }
        out[QDir(folder).relativeFilePath(path)] = bytes;
    }
    return out;
}
