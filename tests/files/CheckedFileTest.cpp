// The checked writer: what a write leaves on disk when it succeeds and when
// any of its steps fails.

#include "files/CheckedFile.h"
#include "support/ForkedChild.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

using Fault = CheckedFile::Fault;

// Calls an architecture lacks (it has only the *at forms) are -1 and left
// out of the filter.
#ifdef SYS_rename
constexpr long kRename = SYS_rename;
#else
constexpr long kRename = -1;
#endif
#ifdef SYS_chmod
constexpr long kChmod = SYS_chmod;
#else
constexpr long kChmod = -1;
#endif
#ifdef SYS_fchmodat2
constexpr long kFchmodat2 = SYS_fchmodat2;
#else
constexpr long kFchmodat2 = 452;  // calls this new have one number on every architecture
#endif

// From now on this process's `calls` fail with EIO without being made (a
// seccomp filter, which lasts until the process ends); "" when the filter is
// in place, else why not. The test process runs only native code, so the
// filter compares call numbers alone.
std::string failSystemCalls(const std::vector<long>& calls)
{
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (long call : calls) {
        if (call < 0)
            continue;
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        return std::string("cannot install a seccomp filter: ") + std::strerror(errno);
    return {};
}

class CheckedFileTest : public ::testing::Test {
protected:
    void TearDown() override { CheckedFile::injectFault({}); }

    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    mode_t modeOf(const QString& name) const
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(dir.path(name)).constData(), &st), 0);
        return st.st_mode & 07777;
    }
    // The message of the error replace() raises, or "" when it succeeds.
    static std::string errorOf(const QString& path, const QByteArray& bytes,
                               CheckedFile::Durability durability = CheckedFile::Durability::Synced)
    {
        try {
            CheckedFile::replace(path, bytes, durability);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }

    TestFolder dir;
};

TEST_F(CheckedFileTest, ReplacesKeepingThePermissionsAndLeavesNoOtherFile)
{
    const QString path = dir.write("Anna.rtf", "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    CheckedFile::injectFault({});
    CheckedFile::replace(path, "new contents");
    EXPECT_EQ(dir.read("Anna.rtf"), QByteArray("new contents"));
    EXPECT_EQ(modeOf("Anna.rtf"), mode_t(0640));
    EXPECT_EQ(entries(), QStringList{"Anna.rtf"});
    // Create, Mode, Write, Sync, Close, Rename, SyncFolder.
    EXPECT_EQ(CheckedFile::stepsTaken(), 7);

    // A new file gets what any new file of the user gets.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    CheckedFile::replace(dir.path("New.rtf"), "");
    EXPECT_EQ(dir.read("New.rtf"), QByteArray());
    EXPECT_EQ(modeOf("New.rtf"), mode_t(0666 & ~mask));
}

TEST_F(CheckedFileTest, AFailureAtAnyStepBeforeTheRenameLeavesTheOldFile)
{
    const QString path = dir.write("Anna.rtf", "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const std::string noSpace = "Cannot create file \"" + path.toStdString() + "\". No space left on device";
    for (int step = 1; step <= 6; ++step) {
        CheckedFile::injectFault(Fault::failing(step, ENOSPC));
        EXPECT_EQ(errorOf(path, "new contents"), noSpace) << "step " << step;
        EXPECT_EQ(dir.read("Anna.rtf"), QByteArray("old contents")) << "step " << step;
        EXPECT_EQ(modeOf("Anna.rtf"), mode_t(0444)) << "step " << step;
        EXPECT_EQ(entries(), QStringList{"Anna.rtf"}) << "step " << step;
    }
    // A folder that cannot be synced is reported too, with the new file in
    // place: the rename is done, but may not last a power failure.
    CheckedFile::injectFault(Fault::failing(7, EIO));
    EXPECT_EQ(errorOf(path, "new contents"), "Cannot create file \"" + path.toStdString() + "\". Input/output error");
    EXPECT_EQ(dir.read("Anna.rtf"), QByteArray("new contents"));
}

TEST_F(CheckedFileTest, AFailedNewFileLeavesNothingBehind)
{
    const QString path = dir.path("New.rtf");
    // Create, Write, Sync, Close, Rename: no Mode step without a target.
    for (int step = 1; step <= 5; ++step) {
        CheckedFile::injectFault(Fault::failing(step, EIO));
        EXPECT_NE(errorOf(path, "contents"), "") << "step " << step;
        EXPECT_EQ(entries(), QStringList{}) << "step " << step;
    }
}

TEST_F(CheckedFileTest, InterruptedAndShortWritesAreContinued)
{
    QByteArray bytes(100000, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    const QString path = dir.write("Anna.rtf", "old");
    const struct {
        Fault fault;
        int steps;  // an interrupted or short write takes one more call
    } cases[] = {
        {Fault::failing(3, EINTR), 8},
        {Fault::cuttingShort(3), 8},
        {Fault::failing(4, EINTR), 8},  // an interrupted sync is repeated
    };
    for (const auto& c : cases) {
        CheckedFile::injectFault(c.fault);
        EXPECT_EQ(errorOf(path, bytes), "") << c.fault.at;
        EXPECT_EQ(dir.read("Anna.rtf"), bytes) << c.fault.at;
        EXPECT_EQ(CheckedFile::stepsTaken(), c.steps) << c.fault.at;
    }
}

TEST_F(CheckedFileTest, BuildOutputSkipsOnlyTheSyncs)
{
    const QString path = dir.write("Questions01.zav", "old");
    CheckedFile::injectFault({});
    CheckedFile::replace(path, "new", CheckedFile::Durability::Unsynced);
    EXPECT_EQ(dir.read("Questions01.zav"), QByteArray("new"));
    EXPECT_EQ(CheckedFile::stepsTaken(), 5);
    CheckedFile::injectFault(Fault::failing(3, ENOSPC));
    EXPECT_NE(errorOf(path, "newer", CheckedFile::Durability::Unsynced), "");
    EXPECT_EQ(dir.read("Questions01.zav"), QByteArray("new"));
}

TEST_F(CheckedFileTest, FaultsCanBeAimedAtOneFile)
{
    const QString other = dir.write("Bob.rtf", "bob");
    const QString path = dir.write("Anna.rtf", "anna");
    CheckedFile::injectFault(Fault::failing(1, EIO, path));
    EXPECT_EQ(errorOf(other, "bob 2"), "");
    EXPECT_NE(errorOf(path, "anna 2"), "");
    EXPECT_EQ(dir.read("Bob.rtf"), QByteArray("bob 2"));
    EXPECT_EQ(dir.read("Anna.rtf"), QByteArray("anna"));
}

// A classmate can plant "Carol.rtf -> /home/carol/notes.txt" in a shared
// score folder: the write is refused and what the link names is untouched,
// whether it exists or not.
TEST_F(CheckedFileTest, ALinkOfTheNamesIsNeverWrittenThrough)
{
    const QString notes = dir.write("home/notes.txt", "Carol's notes");
    ASSERT_TRUE(QFile::link(notes, dir.path("Carol.rtf")));
    ASSERT_TRUE(QFile::link(dir.path("home/new.txt"), dir.path("Dan.rtf")));
    for (const char* name : {"Carol.rtf", "Dan.rtf"}) {
        const std::string message = errorOf(dir.path(name), "scores");
        EXPECT_NE(message.find("is a symbolic link"), std::string::npos) << message;
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_TRUE(QFileInfo(dir.path(name)).isSymLink()) << name;
    }
    EXPECT_EQ(dir.read("home/notes.txt"), QByteArray("Carol's notes"));
    EXPECT_FALSE(QFileInfo::exists(dir.path("home/new.txt")));
    EXPECT_EQ(entries(), (QStringList{"Carol.rtf", "Dan.rtf"})) << "no new file is left behind";
}

// The folder on the way is the user's or the program's choice: a folder
// reached through a link is written in.
TEST_F(CheckedFileTest, AFolderReachedThroughALinkIsWrittenIn)
{
    dir.write("real/Anna.rtf", "old");
    ASSERT_TRUE(QFile::link(dir.path("real"), dir.path("scores")));
    CheckedFile::replace(dir.path("scores/Anna.rtf"), "new");
    EXPECT_EQ(dir.read("real/Anna.rtf"), QByteArray("new"));
}

TEST_F(CheckedFileTest, TheNewFilesNameAddsExactlyTheOverhead)
{
    const long limit = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(limit, CheckedFile::temporaryNameOverhead());
    const qsizetype longest = qsizetype(limit) - CheckedFile::temporaryNameOverhead();
    const QString fits = dir.write(QString(longest, u'a'), "old");
    CheckedFile::replace(fits, "new");
    EXPECT_EQ(dir.read(QString(longest, u'a')), QByteArray("new"));

    const QString tooLong = dir.write(QString(longest + 1, u'b'), "old");
    EXPECT_EQ(errorOf(tooLong, "new"), "Cannot create file \"" + tooLong.toStdString() + "\". File name too long");
    EXPECT_EQ(dir.read(QString(longest + 1, u'b')), QByteArray("old"));
}

// The real system calls failing, not the seam: each family as a whole, so
// that the write fails whichever of its calls the writer makes.
TEST_F(CheckedFileTest, AFailingSystemCallFailsTheWriteAndLeavesTheOldFile)
{
    const struct {
        const char* step;
        std::vector<long> calls;
    } families[] = {
        {"sync", {SYS_fsync, SYS_fdatasync}},
        {"close", {SYS_close}},
        {"rename", {kRename, SYS_renameat, SYS_renameat2}},
        {"permissions", {SYS_fchmod, kChmod, SYS_fchmodat, kFchmodat2}},
    };
    const QString path = dir.path("Anna.rtf");
    const std::string ioError = "Cannot create file \"" + path.toStdString() + "\". Input/output error";
    for (const auto& family : families) {
        dir.write("Anna.rtf", "old contents");
        const std::string result = runInChild([&]() -> std::string {
            const std::string refused = failSystemCalls(family.calls);
            if (!refused.empty())
                return refused;
            try {
                CheckedFile::replace(path, "new contents");
            } catch (const std::runtime_error& e) {
                return e.what();
            }
            return "the write succeeded";
        });
        EXPECT_EQ(result, ioError) << family.step;
        EXPECT_EQ(dir.read("Anna.rtf"), QByteArray("old contents")) << family.step;
        EXPECT_EQ(entries(), QStringList{"Anna.rtf"}) << family.step;
    }
}

}
