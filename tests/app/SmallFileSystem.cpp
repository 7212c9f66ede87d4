/*
 * Runs the current test again in a child process on a small file system, passes on its result, and
 * can fill a folder until writing fails. A test looks at mountPoint() to tell which of the two
 * runs it is in.
 */
#include "SmallFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kCannotMount = 77;  // the script's status when nothing can be mounted
}

QString SmallFileSystem::mountPoint() { return qEnvironmentVariable("VORELLE_SMALL_FS"); }

// The ASSERT, FAIL and skip macros return from this function only, so the calling test has to
// return by itself afterwards.
void SmallFileSystem::runCurrentTestInside(const QString& size)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(VORELLE_SOURCE_DIR "/scripts/with-small-fs.sh"),
              {size, QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + name});
    ASSERT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
    // -1 waits without a limit; the default would give up after 30 seconds.
    run.waitForFinished(-1);
    const std::string output = run.readAll().toStdString();
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << output;
    if (run.exitCode() == kCannotMount) {
        if (qEnvironmentVariable("CI") == u"true")
            FAIL() << "CI must be able to mount a small tmpfs:\n" << output;
        GTEST_SKIP() << output;
    }
    EXPECT_EQ(run.exitCode(), 0) << output;
    // The filter matched this test, and it ran to the end.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

void SmallFileSystem::fill(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const QByteArray block(4096, 'f');
    ssize_t n = 0;
    // A short write still returns more than 0, so the loop goes on and uses up a last gap smaller
    // than 4096 bytes.
    while ((n = ::write(fd, block.constData(), size_t(block.size()))) > 0) {
    }
    // Saved first, because close() may change errno.
    const int error = errno;
    ::close(fd);
    ASSERT_EQ(n, -1);
    ASSERT_EQ(error, ENOSPC) << std::strerror(error);
}
