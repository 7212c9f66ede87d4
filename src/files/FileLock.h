#pragma once

#include <QString>

#include <chrono>

// An exclusive lock for one read-modify-write of a file others may update
// at the same time: two students finishing a quiz in one score folder, two
// teachers installing a set of one name. The lock is taken on a lock file
// beside the file (".<name>.lock", made on first use and left there), not on
// the file itself, which every write replaces by a rename. The lock file is
// opened without following links and must be a regular file; its maker lets
// everyone read and write it, whatever the umask (its content is never
// used). flock() is used: on Linux it also works across machines on NFS,
// where it becomes a whole-file byte-range lock that needs the lock file
// open for writing; on a local folder a lock file another student made and
// this one may only read still locks. Every program that changes the file takes the lock; it is
// released by the destructor or when the process ends, however it ends.
class FileLock {
public:
    // How long a lock held by another program is waited for before giving
    // up; a program holds it only for one short update.
    static constexpr std::chrono::milliseconds DefaultPatience{10000};

    // Waits for the lock on the file at path. Raises std::runtime_error
    // "Cannot lock file "<path>". <reason>" when the lock file cannot be
    // made or opened, or the lock is not had within patience. A lock file
    // another user made and others may not read is named as theirs.
    explicit FileLock(const QString& path, std::chrono::milliseconds patience = DefaultPatience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file for the file at path.
    static QString lockPathFor(const QString& path);

private:
    int fd_ = -1;
};
