#include "app/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    return forExecutable(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString InstallLayout::questionFolder(const QString& folder)
{
    return QDir::cleanPath(folder) + QStringLiteral("/ChordQuests/");
}
