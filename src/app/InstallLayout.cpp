#include "app/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

InstallLayout InstallLayout::forExecutable(const QString& appDir, const QString& userDataFolder)
{
    InstallLayout layout;
    const QDir exe(appDir);
    const QString beside = exe.filePath(QStringLiteral("Zav_Music"));
    if (QFileInfo(beside).isDir()) {
        layout.dataFolder = QDir::cleanPath(beside);
        layout.userFolder = layout.dataFolder;
        return layout;
    }
    layout.installed = true;
    layout.dataFolder = QDir::cleanPath(exe.filePath(QStringLiteral("../share/vorelle")));
    layout.userFolder = QDir::cleanPath(userDataFolder);
    return layout;
}

InstallLayout InstallLayout::current()
{
    return forExecutable(QCoreApplication::applicationDirPath(), userDataFolder());
}

QString InstallLayout::userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vorelle");
}

QString InstallLayout::questionFolder(const QString& folder)
{
    return QDir::cleanPath(folder) + QStringLiteral("/ChordQuests/");
}

bool InstallLayout::hasQuestionSets(const QString& questionFolder)
{
    return !QDir(questionFolder).entryList({QStringLiteral("*.zav")}, QDir::Files).isEmpty();
}

void InstallLayout::makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("Cannot create folder \"%1\"").arg(QDir::toNativeSeparators(folder)).toStdString());
}
