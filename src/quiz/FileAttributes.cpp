#include "quiz/FileAttributes.h"

#include "files/CheckedFile.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// The mode's write bits. The "User" flags say what this process may do,
// which for root is everything, so they describe no attribute.
constexpr QFileDevice::Permissions kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

QByteArray listedName(const QString& path) { return QFile::encodeName(QFileInfo(path).fileName()); }

// A listing is a few names; anything near this is not one.
constexpr qint64 kMaxListingBytes = 1024 * 1024;

// The listing's lines without their line ends; the trailing newline of the
// last line does not make an empty line. No listing is an empty one; a
// listing that is there but cannot be read (a pipe, a folder, too large)
// is nothing, so that it is never replaced by one that lacks its names.
std::optional<QList<QByteArray>> readListing(const QString& listPath)
{
    const RegularFile::ReadResult file = RegularFile::read(listPath, kMaxListingBytes);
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
        return !QFile::exists(listPath) || QFile::remove(listPath);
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
    return QFileInfo::exists(path) && (QFile::permissions(path) & kWriteBits) == 0;
}

bool FileAttributes::setReadOnly(const QString& path, bool readOnly)
{
    if (!QFileInfo::exists(path))
        return false;
    QFileDevice::Permissions permissions = QFile::permissions(path);
    if (readOnly)
        permissions &= ~(kWriteBits | QFileDevice::WriteUser);
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return QFile::setPermissions(path, permissions);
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
    std::optional<QList<QByteArray>> listing = readListing(listPath);
    if (!listing)
        return false;
    QList<QByteArray>& lines = *listing;
    if (hidden) {
        if (!QFileInfo::exists(path))
            return false;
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
