// The lock for a read-modify-write of a shared file, taken by separate
// processes as separate programs take it.

#include "files/FileLock.h"
#include "support/Children.h"
#include "support/ForkedChild.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Returns the error text, or an empty string when the lock could be taken. The lock is a local of
// the try block, so a success holds nothing once this returns, and the same path can be probed
// again.
std::string lockError(const QString& path, std::chrono::milliseconds patience)
{
    try {
        const FileLock lock(path, patience);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(FileLock, ProcessesUpdatingOneFileTakeTurns)
{
    TestFolder dir;
    const QString counter = dir.write("count", "0");
    const std::vector<int> statuses = runInChildren(2, [&](int) {
        for (int i = 0; i < 300; ++i) {
            // Declared before the QFile, so it is destroyed after it: the file's buffered write is
            // flushed and closed while the lock is still held. The other order would let the
            // second process read the old number.
            const FileLock lock(counter);
            QFile f(counter);
            if (!f.open(QIODevice::ReadWrite))
                return 1;
            const int n = f.readAll().toInt();
            f.resize(0);
            // Reading left the position at the end, and the new number has to start at offset 0.
            f.seek(0);
            f.write(QByteArray::number(n + 1));
        }
        return 0;
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    // Two children add 300 each. An update lost to overlapping reads, both seeing say 41 and both
    // writing 42, would leave less than 600.
    EXPECT_EQ(dir.read("count"), QByteArray("600"));
    EXPECT_TRUE(QFileInfo(dir.path(".count.lock")).isFile());
    // A name that already starts with a dot gets no second one, while "count" above gains one.
    EXPECT_EQ(FileLock::lockPathFor(dir.path(".hidden")), dir.path(".hidden.lock"));
}

TEST(FileLock, ALockHeldElsewhereIsWaitedForThenRefusedAndFreedWhenItsHolderEnds)
{
    TestFolder dir;
    const QString path = dir.path("Anna.rtf");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const FileLock lock(path);
        if (::write(ready[1], "x", 1) != 1)
            ::_exit(1);
        ::pause();  // holds it until killed
        ::_exit(0);
    }
    char c;
    // Blocks until the child has the lock and writes its byte, so the attempt below cannot run
    // before the lock is held.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(lockError(path, 50ms),
              "Cannot lock file \"" + path.toStdString() + "\". Another program is changing it; try again");
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL runs no destructors, so the release has to come from the process ending. waitpid has
    // already seen that end, which is why no patience is needed.
    EXPECT_EQ(lockError(path, 0ms), "") << "a killed holder leaves no lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FileLock, ALockFileThatIsALinkOrNoFileIsRefused)
{
    TestFolder dir;
    ASSERT_TRUE(QFile::link(dir.path("elsewhere/made"), dir.path(".Anna.rtf.lock")));
    // Makes the folder the link points into, so that creating a file through the link would be
    // possible and its absence below means something.
    dir.write("elsewhere/keep", "");
    const std::string link = lockError(dir.path("Anna.rtf"), 0ms);
    EXPECT_NE(link.find("Its lock file is a symbolic link"), std::string::npos) << link;
    EXPECT_FALSE(QFileInfo::exists(dir.path("elsewhere/made")));

    ASSERT_TRUE(QDir().mkdir(dir.path(".Bob.rtf.lock")));
    EXPECT_NE(lockError(dir.path("Bob.rtf"), 0ms), "");
}

// A lock file made by one user and opened by another: root makes it, and a
// child that has become "nobody" takes the lock.
TEST(FileLock, AnotherUsersLockFileIsSharedWhenReadableAndNamedWhenNot)
{
    if (::geteuid() != 0) {
        // In CI a skip would go unnoticed, so lacking root is a failure there.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "another user's file needs root to make";
        GTEST_SKIP() << "another user's lock file needs root to make (CI runs as root)";
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user \"nobody\" to lock as";
    // Copied at once, as getpwnam's record may be overwritten by a later lookup.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    TestFolder dir;
    // The folder is the other user's to use; the lock files are root's.
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), uid, gid), 0);
    struct Case {
        const char* name;
        mode_t mode;
        std::string result;
    };
    // With 0644 the other user can read but not write, so read access alone must be enough to
    // lock.
    const Case cases[] = {
        {"Anna.rtf", 0644, "locked"},
        {"Bob.rtf", 0600,
         "Cannot lock file \"" + dir.path("Bob.rtf").toStdString()
             + "\". Its lock file .Bob.rtf.lock belongs to another user (root), and others may not read it"},
    };
    for (const Case& c : cases) {
        const QString lockFile = FileLock::lockPathFor(dir.path(QString::fromLatin1(c.name)));
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, c.mode);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ASSERT_EQ(::fchmod(fd, c.mode), 0);  // whatever the umask
        ::close(fd);
        // All three ids are given up for good, so this happens in a child and the test process
        // stays root for the next case.
        const std::string result = runInChild([&]() -> std::string {
            // Groups go first: once the user id is dropped, the process may no longer change them.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
                return std::string("cannot become nobody: ") + std::strerror(errno);
            const std::string error = lockError(dir.path(QString::fromLatin1(c.name)), 0ms);
            return error.empty() ? "locked" : error;
        });
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST(FileLock, ALockFileMadeUnderAPrivateUmaskCanBeOpenedForWritingByAll)
{
    TestFolder dir;
    const QString path = dir.path("Anna.rtf");
    // The umask belongs to the whole process, so it is changed in a child only.
    const std::string made = runInChild([&]() -> std::string {
        ::umask(077);
        const std::string error = lockError(path, 0ms);
        return error.empty() ? "locked" : error;
    });
    ASSERT_EQ(made, "locked");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(FileLock::lockPathFor(path)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u) << "made 0600 by the umask, then opened to the others (NFS locks need writing)";
}

}
