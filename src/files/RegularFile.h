#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file that must be an ordinary file on disk. A pipe, a
// device or a socket named where a file is expected could block the reader
// forever or never end, so anything but a regular file is refused before a
// byte is read; so is a file larger than the caller's bound, which keeps the
// reader's memory bounded whatever the path names.
namespace RegularFile {

// The bound the program's readers use: far above any question, MIDI or
// score file, far below what would strain the machine.
inline constexpr qint64 DefaultMaxBytes = 64LL * 1024 * 1024;

struct ReadResult {
    enum Failure { None, Missing, CannotOpen, CannotRead };
    QByteArray bytes;
    Failure failure = None;
    // Why it failed, as a clause: "the file does not exist", "it is a
    // folder", "it is a symbolic link", "it is not a regular file", "it is larger than 64 MB", or
    // the system's reason.
    QString reason;
    bool ok() const { return failure == None; }
};

// Whether a symbolic link named by the path is read through. Files in a
// folder others can write to (score files, their listing) are read only as
// themselves: a link there is "it is a symbolic link".
enum class Links { Follow, Refuse };

ReadResult read(const QString& path, qint64 maxBytes = DefaultMaxBytes, Links links = Links::Follow);

// The error for a failed read: "Cannot open file "<path>": <reason>" or
// "Cannot read file "<path>": <reason>".
QString errorText(const ReadResult& result, const QString& path);

}
