#include "app/InstallLayout.h"

#include "files/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

InstallLayout InstallLayout::forExecutable(const QString& appDir, const QString& userDataFolder)
{
    InstallLayout layout;
    layout.privateFolder = userDataFolder.isEmpty() ? QString() : QDir::cleanPath(userDataFolder);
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
    // A relative XDG_DATA_HOME is no setting at all (the XDG rule): it would
    // put the files wherever the program happened to be started.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(data))
        return QDir::cleanPath(data) + QStringLiteral("/Vorelle");
    // Without HOME, the account's own home folder; never the root of the
    // file system, which is what an empty home would make of the path.
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) {
        const struct passwd* account = ::getpwuid(::getuid());
        home = account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QString();
    }
    home = QDir::cleanPath(home);
    if (!QDir::isAbsolutePath(home) || home == u"/")
        return {};
    return home + QStringLiteral("/.local/share/Vorelle");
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
    if (folder.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("InstallLayout",
                                                             "No folder for your own files is known: HOME is not "
                                                             "set and your account names no home folder")
                                     .toStdString());
    // The student's own files: for the student's eyes only, as the XDG rules
    // ask of a data folder the program makes.
    if (const QString why = OpenFolder::makePath(folder, 0700); !why.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("InstallLayout", "Cannot create folder \"%1\": %2").arg(QDir::toNativeSeparators(folder), why).toStdString());
}
