#pragma once

#include <QByteArray>
#include <QString>

#include <new>
#include <sys/stat.h>

// A folder opened once and then used by its descriptor, so that every name
// looked up, created, renamed or locked in it is in that very folder, even
// when another user renames or replaces the folder's own path meanwhile.
// The links on the way to the folder are followed (that path is the
// program's or the user's choice); the names inside it are never followed
// when written (see CheckedFile).
class OpenFolder {
public:
    // Raises std::runtime_error "Cannot open folder "<path>". <reason>".
    explicit OpenFolder(const QString& path);
    // Does not raise: isOpen() says whether it opened, errno why not.
    OpenFolder(const QString& path, std::nothrow_t);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const QString& path() const { return path_; }
    // The folder and the last component of a file's path.
    static QString folderOf(const QString& filePath);
    static QByteArray nameOf(const QString& filePath);

    // Makes the folder and every missing one above it with the mode (less
    // the umask). Why it could not, as a clause ("/a/file is not a folder",
    // the system's reason), or an empty text when the folder is there.
    static QString makePath(const QString& folder, mode_t mode);

    // lstat of a name in the folder: a link is described as a link. False
    // with errno set when there is nothing of that name or it cannot be asked.
    bool entry(const QByteArray& name, struct stat& st) const;
    // Makes renames in the folder last. False (errno set) when the folder
    // cannot be synced; a file system that cannot sync folders counts as done.
    bool sync() const;

private:
    QString path_;
    int fd_ = -1;
};
