/*
 * Gives a test files by name inside its temporary folder and throws when the folder, a write or an
 * open fails, so that a broken setup is not mistaken for a result.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TestFolder::TestFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TestFolder::path(const QString& name) const
{
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

QString TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = path(name);
    // Opening a file does not create its parent folders, so a name like ChordQuests/Week3.zav
    // needs them made first.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + p.toStdString());
    return p;
}

QByteArray TestFolder::read(const QString& name) const
{
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path(name).toStdString());
    return f.readAll();
}

QString builtInstallFolder() { return QStringLiteral(VORELLE_BIN_DIR "/Zav_Music"); }
