#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ReadResult = RegularFile::ReadResult;

ReadResult failed(ReadResult::Failure failure, const QString& reason)
{
    ReadResult r;
    r.failure = failure;
    r.reason = reason;
    return r;
}

QString systemReason(int error) { return qt_error_string(error); }

QString tooLarge(qint64 maxBytes)
{
    return QCoreApplication::translate("RegularFile", "it is larger than %1")
        .arg(QLocale::c().formattedDataSize(maxBytes, 0, QLocale::DataSizeTraditionalFormat));
}

// Why a file of this type and size cannot be read, or an empty text.
QString refusal(const struct stat& st, qint64 maxBytes)
{
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("RegularFile", "it is a folder");
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("RegularFile", "it is a symbolic link");
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("RegularFile", "it is not a regular file");
    if (st.st_size > maxBytes)
        return tooLarge(maxBytes);
    return {};
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}

ReadResult RegularFile::read(const QString& path, qint64 maxBytes, Links links)
{
    const bool follow = links == Links::Follow;
    const QByteArray name = QFile::encodeName(path);
    // The type is looked at before opening: opening a pipe for reading
    // waits for a writer, and opening a device can have effects of its own.
    struct stat st {};
    if ((follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(ReadResult::Missing, QCoreApplication::translate("RegularFile", "the file does not exist"));
        return failed(ReadResult::CannotOpen, systemReason(error));
    }
    if (const QString why = refusal(st, maxBytes); !why.isEmpty())
        return failed(ReadResult::CannotOpen, why);

    // Not blocking, and the type checked again on what was opened, in case
    // the name was given to something else in between.
    const Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0)
        return failed(ReadResult::CannotOpen, !follow && errno == ELOOP ? QCoreApplication::translate("RegularFile", "it is a symbolic link")
                                                                         : systemReason(errno));
    if (::fstat(fd.get(), &st) != 0)
        return failed(ReadResult::CannotOpen, systemReason(errno));
    if (const QString why = refusal(st, maxBytes); !why.isEmpty())
        return failed(ReadResult::CannotOpen, why);

    // The file may grow while it is read: one byte past the bound is enough
    // to know it went over.
    ReadResult r;
    r.bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == r.bytes.size()) {
            if (have > maxBytes)
                return failed(ReadResult::CannotRead, tooLarge(maxBytes));
            r.bytes.resize(qsizetype(std::min<qint64>(have * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd.get(), r.bytes.data() + have, size_t(r.bytes.size() - have));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(ReadResult::CannotRead, systemReason(errno));
        }
        if (n == 0)
            break;
        have += n;
    }
    r.bytes.truncate(have);
    return r;
}

QString RegularFile::errorText(const ReadResult& result, const QString& path)
{
    const QString text = result.failure == ReadResult::CannotRead
                             ? QCoreApplication::translate("RegularFile", "Cannot read file \"%1\": %2")
                             : QCoreApplication::translate("RegularFile", "Cannot open file \"%1\": %2");
    return text.arg(QDir::toNativeSeparators(path), result.reason);
}
