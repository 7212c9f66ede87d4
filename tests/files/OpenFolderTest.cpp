// Making a folder path: the links on the way are followed, as the program's
// own folders may be reached through one (a data folder linked to a larger
// disk, a class's folder linked into the home folder).

#include "files/OpenFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(OpenFolderMakePath, FollowsTheLinksOnTheWay)
{
    TestFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.path("disk/Vorelle")));
    ASSERT_TRUE(QFile::link(dir.path("disk"), dir.path("absolute")));
    ASSERT_TRUE(QFile::link(QStringLiteral("disk"), dir.path("relative")));
    ASSERT_TRUE(QFile::link(dir.path("disk/Vorelle"), dir.path("last")));
    struct Case {
        const char* what;
        QString make;
        QString made;  // where the new folder appears
    };
    const Case cases[] = {
        {"an absolute link", dir.path("absolute/Vorelle/ChordQuests"), dir.path("disk/Vorelle/ChordQuests")},
        {"a relative link, two folders made", dir.path("relative/Scores/2027"), dir.path("disk/Scores/2027")},
        {"a link that is the folder itself", dir.path("last"), dir.path("disk/Vorelle")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenFolder::makePath(c.make, 0700).toStdString(), "") << c.what;
        const QFileInfo made(c.made);
        EXPECT_TRUE(made.isDir() && !made.isSymLink()) << c.what;
        EXPECT_TRUE(QFileInfo(c.make).isDir()) << c.what;
    }
    EXPECT_TRUE(QFileInfo(dir.path("absolute")).isSymLink()) << "the link stays a link";
    EXPECT_EQ(QFileInfo(dir.path("disk/Scores")).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions{})
        << "made with the mode given";
}

TEST(OpenFolderMakePath, ALinkToAFileOrToNothingOnTheWayIsAnError)
{
    TestFolder dir;
    dir.write("notes.txt", "");
    ASSERT_TRUE(QFile::link(dir.path("notes.txt"), dir.path("file")));
    ASSERT_TRUE(QFile::link(dir.path("gone"), dir.path("dangling")));
    EXPECT_EQ(OpenFolder::makePath(dir.path("file/Scores"), 0700), dir.path("file") + QStringLiteral(" is not a folder"));
    EXPECT_NE(OpenFolder::makePath(dir.path("dangling/Scores"), 0700), QString());
    EXPECT_FALSE(QFileInfo::exists(dir.path("gone"))) << "nothing is made where a dangling link points";
}

}
