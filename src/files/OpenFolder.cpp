#include "files/OpenFolder.h"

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
        const int error = errno;
        const QString why = error == ENOTDIR ? QStringLiteral("It is not a folder")
                                             : QString::fromLocal8Bit(std::strerror(error));
        throw std::runtime_error(
            QStringLiteral("Cannot open folder \"%1\". %2").arg(QDir::toNativeSeparators(path), why).toStdString());
    }
}

OpenFolder::~OpenFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString OpenFolder::folderOf(const QString& filePath) { return QFileInfo(filePath).absolutePath(); }

QByteArray OpenFolder::nameOf(const QString& filePath) { return QFile::encodeName(QFileInfo(filePath).fileName()); }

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
    return result == 0 || errno == EINVAL;
}
