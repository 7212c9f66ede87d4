#include "questions/MediaLocation.h"

#include "support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(MediaLocation, BesideTheQuestionFileThenTheOwnSetsThenTheCourse)
{
    TestFolder dir;
    const QString beside = dir.path(QStringLiteral("class"));
    const QString own = dir.path(QStringLiteral("own"));
    const QString course = dir.path(QStringLiteral("course"));
    dir.write(QStringLiteral("class/A.mid"), "MThd");
    dir.write(QStringLiteral("own/A.mid"), "MThd");
    dir.write(QStringLiteral("course/A.mid"), "MThd");
    dir.write(QStringLiteral("own/B.mid"), "MThd");
    dir.write(QStringLiteral("course/B.mid"), "MThd");
    dir.write(QStringLiteral("course/C.mid"), "MThd");
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("class/D.mid"))));  // a folder is no MIDI file
    dir.write(QStringLiteral("own/D.mid"), "MThd");

    struct Case { const char* name; QString found; } const cases[] = {
        {"A.mid", beside + "/A.mid"},
        {"B.mid", own + "/B.mid"},
        {"C.mid", course + "/C.mid"},
        {"D.mid", own + "/D.mid"},
        // Found nowhere: the path beside the question file, for the error.
        {"E.mid", beside + "/E.mid"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaLocation::find(beside, own, course, QString::fromLatin1(c.name)), c.found) << c.name;

    // A course file loaded from the course: the same folder once; before
    // any file is loaded there is no folder beside.
    EXPECT_EQ(MediaLocation::folders(course + "/", own, course), (QStringList{course, own}));
    EXPECT_EQ(MediaLocation::folders({}, own, course), (QStringList{own, course}));
    EXPECT_EQ(MediaLocation::find({}, own, course, QStringLiteral("E.mid")), own + "/E.mid");
}
