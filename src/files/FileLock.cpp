#include "files/FileLock.h"

#include "files/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kRetry{2};

// "a.txt" gives ".a.txt.lock", and ".a" gives ".a.lock" with no second dot.
QByteArray lockName(const QByteArray& name) { return (name.startsWith('.') ? name : '.' + name) + ".lock"; }

[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw std::runtime_error(
        QCoreApplication::translate("FileLock", "Cannot lock file \"%1\". %2").arg(QDir::toNativeSeparators(path), why).toStdString());
}

// The account's name, or its number where the system knows no name.
QString userName(uid_t uid)
{
    char buffer[1024];
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString reason(int error)
{
    if (error == ELOOP)
        return QCoreApplication::translate("FileLock", "Its lock file is a symbolic link");
    return QString::fromLocal8Bit(std::strerror(error));
}

}

QString FileLock::lockPathFor(const QString& path)
{
    return QDir(OpenFolder::folderOf(path)).filePath(QFile::decodeName(lockName(OpenFolder::nameOf(path))));
}

FileLock::FileLock(const QString& path, std::chrono::milliseconds patience)
{
    const OpenFolder folder(OpenFolder::folderOf(path), std::nothrow);
    if (!folder.isOpen())
        refuse(path, reason(errno));
    const QByteArray name = lockName(OpenFolder::nameOf(path));
    // Non-blocking, so that a pipe planted in its place cannot hold the open.
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = ::openat(folder.fd(), name.constData(), O_RDWR | kFlags, 0666);
    if (fd_ < 0 && errno == EACCES)  // another user's lock file
        fd_ = ::openat(folder.fd(), name.constData(), O_RDONLY | kFlags, 0666);
    if (fd_ < 0) {
        const int error = errno;
        struct stat st {};
        // Made by someone whose umask keeps others out: only they, or the
        // folder's keeper, can open it to the others.
        if (error == EACCES && folder.entry(name, st) && S_ISREG(st.st_mode) && st.st_uid != ::geteuid())
            refuse(path, QCoreApplication::translate("FileLock", "Its lock file %1 belongs to another user (%2), and others may not read it")
                             .arg(QString::fromUtf8(name), userName(st.st_uid)));
        refuse(path, reason(error));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        refuse(path, QCoreApplication::translate("FileLock", "Its lock file %1 is not a regular file").arg(QString::fromUtf8(name)));
    }
    // The others sharing the folder must be able to open it whatever the
    // umask it was made with, and for writing: on NFS flock() becomes a
    // byte-range lock, which an exclusive lock takes only on a descriptor
    // open for writing. Its content is never used. Should that fail, the
    // lock still holds here, and they are told whose file it is.
    if (st.st_uid == ::geteuid() && (st.st_mode & 0666) != 0666 && ::fchmod(fd_, (st.st_mode & 07777) | 0666) != 0)
        qWarning("Cannot let others open the lock file %s: %s", name.constData(), std::strerror(errno));
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd_);
            fd_ = -1;
            refuse(path, error == EWOULDBLOCK ? QCoreApplication::translate("FileLock", "Another program is changing it; try again")
                                              : reason(error));
        }
        std::this_thread::sleep_for(kRetry);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing the only descriptor releases the lock
}
