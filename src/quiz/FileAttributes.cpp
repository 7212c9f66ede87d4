#include "quiz/FileAttributes.h"

#include "files/CheckedFile.h"
#include "files/FileLock.h"
#include "files/OpenFolder.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

QByteArray listedName(const QString& path) { return QFile::encodeName(QFileInfo(path).fileName()); }

// A listing is a few names; anything near this is not one.
constexpr qint64 kMaxListingBytes = 1024 * 1024;

// The file itself, never what a link of its name points to (a score folder
// may be shared with a whole class). -1 when it is no regular file.
int openItself(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool isRegularFile(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The listing's lines without their line ends; the trailing newline of the
// last line does not make an empty line. No listing is an empty one; a
// listing that is there but cannot be read (a link, a pipe, a folder, too
// large) is nothing, so that it is never replaced by one that lacks its names.
std::optional<QList<QByteArray>> readListing(const QString& listPath)
{
    const RegularFile::ReadResult file = RegularFile::read(listPath, kMaxListingBytes, RegularFile::Links::Refuse);
    if (file.failure == RegularFile::ReadResult::Missing)
        return QList<QByteArray>{};
    if (!file.ok())
        return std::nullopt;
    QList<QByteArray> lines = file.bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool sameName(QByteArray line, const QByteArray& name)
{
    if (line.endsWith('\r'))
        line.chop(1);
    return line == name;
}

bool writeListing(const QString& listPath, const QList<QByteArray>& lines)
{
    if (lines.isEmpty())
        return ::unlink(QFile::encodeName(listPath).constData()) == 0 || errno == ENOENT;
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    // The listing names other students' files too: a failed write must leave
    // it as it was, never shortened.
    try {
        CheckedFile::replace(listPath, bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

} // namespace

QString FileAttributes::hiddenListPath(const QString& path)
{
    return QFileInfo(path).absoluteDir().filePath(QStringLiteral(".hidden"));
}

bool FileAttributes::isReadOnly(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && (st.st_mode & kWriteBits) == 0;
}

bool FileAttributes::setReadOnly(const QString& path, bool readOnly)
{
    const int fd = openItself(path);
    if (fd < 0)
        return false;
    struct stat st {};
    bool done = ::fstat(fd, &st) == 0;
    if (done) {
        const mode_t mode = readOnly ? (st.st_mode & ~kWriteBits) : (st.st_mode | S_IWUSR);
        done = ::fchmod(fd, mode & 07777) == 0;
    }
    ::close(fd);
    return done;
}

bool FileAttributes::isHidden(const QString& path)
{
    const QByteArray name = listedName(path);
    const QList<QByteArray> lines = readListing(hiddenListPath(path)).value_or(QList<QByteArray>{});
    return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) { return sameName(line, name); });
}

bool FileAttributes::setHidden(const QString& path, bool hidden)
{
    const QString listPath = hiddenListPath(path);
    const QByteArray name = listedName(path);
    if (hidden && !isRegularFile(path))
        return false;
    // Other programs update the listing of a shared folder too: the read,
    // the change and the write are one step for them.
    std::optional<FileLock> lock;
    try {
        lock.emplace(listPath);
    } catch (const std::runtime_error&) {
        return false;
    }
    std::optional<QList<QByteArray>> listing = readListing(listPath);
    if (!listing)
        return false;
    QList<QByteArray>& lines = *listing;
    if (hidden) {
        if (std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) { return sameName(line, name); }))
            return true;
        lines.append(name);
        return writeListing(listPath, lines);
    }
    // A stale line for a file that is gone goes too, so that a new file of
    // that name does not start out hidden.
    const qsizetype before = lines.size();
    lines.removeIf([&](const QByteArray& line) { return sameName(line, name); });
    return lines.size() == before || writeListing(listPath, lines);
}
