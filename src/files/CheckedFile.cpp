#include "files/CheckedFile.h"

#include "files/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Fault = CheckedFile::Fault;

// "." + name + "." + kRandomChars: a dot file, which file managers do not show
// when a crash leaves one behind.
constexpr int kRandomChars = 6;
constexpr int kCreateAttempts = 100;
// One write() call moves at most this much; the kernel caps a call near 2 GiB.
constexpr qsizetype kChunk = qsizetype(1) << 30;

thread_local Fault planned;
thread_local int taken = 0;

enum class Outcome { Go, Fail, CutShort };

// Counts a step and applies the fault a test planned for it.
Outcome beginStep(bool counted)
{
    if (!counted || ++taken != planned.at)
        return Outcome::Go;
    switch (planned.action) {
    case Fault::Action::Kill:
        ::raise(SIGKILL);
        break;
    case Fault::Action::CutShort:
        return Outcome::CutShort;
    case Fault::Action::Fail:
        break;
    }
    errno = planned.error;
    return Outcome::Fail;
}

[[noreturn]] void raiseError(const QString& path, int error)
{
    throw std::runtime_error(QCoreApplication::translate("CheckedFile", "Cannot create file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)))
                                 .toStdString());
}

QByteArray randomChars()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray chars(kRandomChars, Qt::Uninitialized);
    for (char& c : chars)
        c = kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))];
    return chars;
}

// The new file beside the target, between its creation and the rename.
class NewFile {
public:
    NewFile(const OpenFolder& folder, const QString& path, bool counted)
        : folder_(folder), path_(path), counted_(counted)
    {
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.isEmpty())
            ::unlinkat(folder_.fd(), name_.constData(), 0);
    }

    void create(const QByteArray& targetName)
    {
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            const QByteArray name = "." + targetName + '.' + randomChars();
            if (beginStep(counted_) == Outcome::Fail)
                fail();
            // 0666 less the umask, as any new file of the user's. O_EXCL
            // already refuses a link of the name; O_NOFOLLOW says so.
            fd_ = ::openat(folder_.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                name_ = name;
                return;
            }
            if (errno != EEXIST)
                fail();
        }
        fail();
    }

    void setMode(mode_t mode)
    {
        if (beginStep(counted_) == Outcome::Fail || ::fchmod(fd_, mode & 07777) != 0)
            fail();
    }

    void write(const QByteArray& bytes)
    {
        const char* next = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            std::size_t size = std::size_t(std::min(left, kChunk));
            const Outcome outcome = beginStep(counted_);
            if (outcome == Outcome::CutShort)
                size = std::max<std::size_t>(1, size / 2);
            const ssize_t written = outcome == Outcome::Fail ? -1 : ::write(fd_, next, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                fail();
            if (written == 0) {
                errno = EIO;  // a regular file never takes nothing without a reason
                fail();
            }
            next += written;
            left -= written;
        }
    }

    void sync()
    {
        int result = 0;
        do
            result = beginStep(counted_) == Outcome::Fail ? -1 : ::fsync(fd_);
        while (result != 0 && errno == EINTR);
        if (result != 0)
            fail();
    }

    // A failed close may have lost written data; the descriptor is gone
    // either way.
    void close()
    {
        const bool injected = beginStep(counted_) == Outcome::Fail;
        const int error = errno;
        const int result = ::close(fd_);
        fd_ = -1;
        if (injected)
            errno = error;
        if (injected || result != 0)
            fail();
    }

    // Within the opened folder; a link of the target's name is replaced
    // itself, never what it names.
    void renameTo(const QByteArray& target)
    {
        if (beginStep(counted_) == Outcome::Fail
            || ::renameat(folder_.fd(), name_.constData(), folder_.fd(), target.constData()) != 0)
            fail();
        name_.clear();
    }

private:
    [[noreturn]] void fail() const { raiseError(path_, errno); }

    const OpenFolder& folder_;
    QString path_;  // as the caller named it, for the message
    bool counted_;
    QByteArray name_;
    int fd_ = -1;
};

} // namespace

bool CheckedFile::syncFolder(const QString& folder)
{
    const OpenFolder opened(folder, std::nothrow);
    return opened.isOpen() && opened.sync();
}

void CheckedFile::replace(const QString& path, const QByteArray& bytes, Durability durability)
{
    replaceStreamed(path, [&](const PieceWriter& write) {
        write(bytes);
        return true;
    }, durability);
}

bool CheckedFile::replaceStreamed(const QString& path, const std::function<bool(const PieceWriter& write)>& produce,
                                  Durability durability)
{
    const bool counted = planned.path.isEmpty() || planned.path == path;
    const OpenFolder folder(OpenFolder::folderOf(path), std::nothrow);
    if (!folder.isOpen())
        raiseError(path, errno);
    const QByteArray name = OpenFolder::nameOf(path);
    struct stat old {};
    const bool replacing = folder.entry(name, old);
    // In a folder others can write to, a link of the file's name could send
    // the write anywhere the writer may write: it is never followed.
    if (replacing && S_ISLNK(old.st_mode))
        throw std::runtime_error(QCoreApplication::translate("CheckedFile", "Cannot create file \"%1\". It is a symbolic link, which is never "
                                                "written through; remove it or choose another name")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());

    NewFile file(folder, path, counted);
    file.create(name);
    if (replacing)
        file.setMode(old.st_mode);
    // The new file is removed by its destructor when this gives up or throws.
    if (!produce([&file](const QByteArray& piece) { file.write(piece); }))
        return false;
    if (durability == Durability::Synced)
        file.sync();
    file.close();
    file.renameTo(name);
    if (durability == Durability::Synced && (beginStep(counted) == Outcome::Fail || !folder.sync()))
        raiseError(path, errno);
    return true;
}

qsizetype CheckedFile::temporaryNameOverhead() { return qsizetype(std::strlen("..")) + kRandomChars; }

void CheckedFile::injectFault(const Fault& fault)
{
    planned = fault;
    taken = 0;
}

int CheckedFile::stepsTaken() { return taken; }
