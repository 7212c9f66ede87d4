/*
 * Opens a folder and works through its descriptor: entry and sync act on what the constructor
 * opened, so they need isOpen to be true. The raising constructor delegates to the one that does
 * not raise and turns its errno into a message. folderOf, nameOf and makePath are static and work
 * on paths alone.
 */
#include "files/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

OpenFolder::OpenFolder(const QString& path, std::nothrow_t) : path_(path)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

OpenFolder::OpenFolder(const QString& path) : OpenFolder(path, std::nothrow)
{
    if (fd_ < 0) {
        // Kept before the calls below can change errno.
        const int error = errno;
        const QString why = error == ENOTDIR ? QCoreApplication::translate("OpenFolder", "It is not a folder")
                                             : QString::fromLocal8Bit(std::strerror(error));
        throw std::runtime_error(
            QCoreApplication::translate("OpenFolder", "Cannot open folder \"%1\". %2").arg(QDir::toNativeSeparators(path), why).toStdString());
    }
}

OpenFolder::~OpenFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString OpenFolder::folderOf(const QString& filePath) { return QFileInfo(filePath).absolutePath(); }

QByteArray OpenFolder::nameOf(const QString& filePath) { return QFile::encodeName(QFileInfo(filePath).fileName()); }

QString OpenFolder::makePath(const QString& folder, mode_t mode)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // Starting at 1 skips the root's slash: "/a/b" is tried as "/a", then as "/a/b".
    for (qsizetype from = 1;;) {
        const qsizetype slash = clean.indexOf(QLatin1Char('/'), from);
        const QString part = slash < 0 ? clean : clean.left(slash);
        const QByteArray name = QFile::encodeName(part);
        struct stat st {};
        // stat follows links, so a link to a folder counts as a folder.
        if (::stat(name.constData(), &st) == 0) {
            // EEXIST means the name appeared after the stat, as when another process makes the
            // same path, and does not stop the walk.
            if (!S_ISDIR(st.st_mode))
                return QCoreApplication::translate("OpenFolder", "%1 is not a folder").arg(QDir::toNativeSeparators(part));
        } else if (::mkdir(name.constData(), mode) != 0 && errno != EEXIST) {
            return QString::fromLocal8Bit(std::strerror(errno));
        }
        if (slash < 0)
            return {};
        from = slash + 1;
    }
}

bool OpenFolder::entry(const QByteArray& name, struct stat& st) const
{
    return ::fstatat(fd_, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool OpenFolder::sync() const
{
    int result = 0;
    do
        result = ::fsync(fd_);
    while (result != 0 && errno == EINTR);
    // fsync gives EINVAL for a descriptor that does not support syncing.
    return result == 0 || errno == EINVAL;
}
