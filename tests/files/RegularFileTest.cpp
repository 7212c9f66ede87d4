/*
 * Runs RegularFile::read over a table of paths and size bounds, then over one path that fails in a
 * way the table does not cover. Each row is compared on the kind of failure, the reason and the
 * bytes. The table's paths are set up in a temporary folder, apart from two device files of the
 * system.
 */
#include "files/RegularFile.h"
#include "support/TestFifo.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using ReadResult = RegularFile::ReadResult;

TEST(RegularFile, ReadsRegularFilesWithinTheBoundAndRefusesEverythingElse)
{
    TestFolder dir;
    // Opening a fifo for reading normally blocks until a writer comes, so this case also shows
    // whether the read would hang.
    const TestFifo fifo(dir.path("pipe"));
    dir.write("ten", "0123456789");
    dir.write("empty", "");
    QDir().mkpath(dir.path("folder"));
    QFile::link(dir.path("ten"), dir.path("link"));
    QFile::link(dir.path("nowhere"), dir.path("dangling"));

    struct Case { QString path; qint64 bound; ReadResult::Failure failure; QString reason; QByteArray bytes; };
    // The bound is inclusive: ten bytes pass with 10 and are refused with 9. An empty file is a
    // success, and a name below a regular file counts as missing.
    const Case cases[] = {
        {dir.path("ten"), 10, ReadResult::None, "", "0123456789"},
        {dir.path("empty"), 10, ReadResult::None, "", ""},
        {dir.path("link"), 10, ReadResult::None, "", "0123456789"},
        {dir.path("ten"), 9, ReadResult::CannotOpen, "it is larger than 9 bytes", ""},
        {dir.path("missing"), 10, ReadResult::Missing, "the file does not exist", ""},
        {dir.path("ten/below"), 10, ReadResult::Missing, "the file does not exist", ""},
        {dir.path("dangling"), 10, ReadResult::Missing, "the file does not exist", ""},
        {dir.path("folder"), 10, ReadResult::CannotOpen, "it is a folder", ""},
        {fifo.path(), 10, ReadResult::CannotOpen, "it is not a regular file", ""},
        {QStringLiteral("/dev/null"), 10, ReadResult::CannotOpen, "it is not a regular file", ""},
        {QStringLiteral("/dev/zero"), 10, ReadResult::CannotOpen, "it is not a regular file", ""},
    };
    for (const auto& c : cases) {
        const ReadResult r = RegularFile::read(c.path, c.bound);
        EXPECT_EQ(r.failure, c.failure) << c.path.toStdString();
        EXPECT_EQ(r.reason, c.reason) << c.path.toStdString();
        // Checked for refused paths too: a failure must hand back no bytes.
        EXPECT_EQ(r.bytes, c.bytes) << c.path.toStdString();
    }
    EXPECT_FALSE(fifo.releasedAReader());
}

TEST(RegularFile, OtherFailuresGiveTheSystemsReason)
{
    // A name longer than any file system allows fails for root too.
    const QString path = QStringLiteral("/tmp/") + QString(300, u'x');
    const ReadResult r = RegularFile::read(path);
    // The system's error here is not that the file is absent, so it must not be reported as
    // Missing.
    EXPECT_EQ(r.failure, ReadResult::CannotOpen);
    EXPECT_EQ(RegularFile::errorText(r, path), QStringLiteral("Cannot open file \"%1\": File name too long").arg(path));
}
