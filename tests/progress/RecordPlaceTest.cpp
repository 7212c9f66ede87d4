// Where the progress record and the weak-spot set live, seen through the
// window: the student's own folder, whatever folder the score files share.
#include "ProgressFixture.h"
#include "app/WindowFixture.h"
#include "controls/impgrid.h"
#include "playback/TMediaPlayer.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressWindow.h"
#include "progress/UnsavedChecks.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

int checksIn(const QString& path)
{
    ProgressStore store(ProgressFixture::storeAt(path));
    if (!store.open().isEmpty())
        return -1;
    return ProgressFixture::rows(store.database(), QStringLiteral("checks"));
}

}

class RecordPlaceTest : public WindowTest {
protected:
    ProgressWindow* openProgress()
    {
        window->MyProgress->trigger();
        processEvents();
        return window->progress().window();
    }
    void answerAndCheck()
    {
        play();
        answerCurrent(0);
        check();
        window->progress().recorderWaitMs = -1;  // however long the record takes
        ASSERT_TRUE(window->progress().flush());
    }
    // A new window for another student of the same lab folder.
    void restartAs(const QString& ownFolder)
    {
        window->close();
        window.reset();
        processEvents();
        privateFolder = ownFolder;
        start();
    }
    TestFolder homes;
};

// A lab shares the score folder; each student's answers, My Progress and
// weak-spot set are their own, in a private folder.
TEST_F(RecordPlaceTest, EachStudentOfALabKeepsARecordAndAWeakSpotSetOfTheirOwn)
{
    writeFiles(20, 3, 20);
    const QString ann = homes.path(QStringLiteral("ann/.local/share/Vorelle"));
    const QString bob = homes.path(QStringLiteral("bob/.local/share/Vorelle"));
    const QString played = QStringLiteral("I V I V I V IV I");
    {
        ProgressStore s(ProgressFixture::storeAt(ann + QStringLiteral("/statistics.sqlite")));
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(s.write({ProgressFixture::check(clock.addSecs(i), played, QStringLiteral("I IV I IV I V IV I"),
                                                      QStringLiteral("Questions02"), i)}),
                      QString());
    }
    privateFolder = ann;
    start();
    answerAndCheck();
    EXPECT_EQ(checksIn(ann + QStringLiteral("/statistics.sqlite")), 7);
    EXPECT_FALSE(QFile::exists(folder(QStringLiteral("statistics.sqlite")))) << "nothing of it in the shared folder";
    EXPECT_EQ(QFileInfo(ann).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFileDevice::Permissions());

    // The weak-spot set: written in Ann's folder, opened, and played from there.
    ProgressWindow* w = openProgress();
    window->progress().seed = [] { return 42u; };
    w->practise->click();
    processEvents();
    const QString set = ann + QStringLiteral("/ChordQuests/WeakSpots.zav");
    ASSERT_TRUE(QFile::exists(set));
    EXPECT_TRUE(QDir(folder(QStringLiteral("ChordQuests"))).entryList({QStringLiteral("WeakSpots*")}).isEmpty());
    EXPECT_EQ(box(window->FileName), QStringLiteral("WeakSpots"));
    EXPECT_EQ(QFileInfo(window->mmPlayer->FileName()).absolutePath(), QFileInfo(set).absolutePath());
    EXPECT_TRUE(QFileInfo(window->mmPlayer->FileName()).isFile());

    // Bob, at the same folder: a record of his own, none of Ann's answers.
    restartAs(bob);
    answerAndCheck();
    EXPECT_EQ(checksIn(bob + QStringLiteral("/statistics.sqlite")), 1);
    EXPECT_EQ(checksIn(ann + QStringLiteral("/statistics.sqlite")), 7);
    w = openProgress();
    ASSERT_EQ(w->files->rowCount(), 1);
    EXPECT_EQ(w->files->item(0, 0)->text(), QStringLiteral("Questions01"));
}

// A page damaged while My Progress is open: the next look sets the file
// aside and says so, as a damaged file found at open is.
TEST_F(RecordPlaceTest, ARecordDamagedUnderTheWindowIsSetAside)
{
    writeFiles(3, 1, 3);
    const QString own = homes.path(QStringLiteral("own"));
    const QString path = own + QStringLiteral("/statistics.sqlite");
    {
        ProgressStore s(ProgressFixture::storeAt(path));
        std::vector<CheckRecord> many;
        for (int i = 0; i < 200; ++i)
            many.push_back(ProgressFixture::check(clock.addSecs(i), QStringLiteral("I V I V I V IV I"),
                                                  QStringLiteral("I IV I IV I V IV I")));
        ASSERT_EQ(s.write(many), QString());
    }
    privateFolder = own;
    start();
    ProgressWindow* w = openProgress();
    ASSERT_EQ(w->files->rowCount(), 1);
    {
        // Every page after the first overwritten, and the file's change
        // counter moved on, as a write by another program would: the
        // window's cache is no longer trusted and its reads meet the damage.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        f.seek(24);
        f.write(QByteArray("\x7f\x7f\x7f\x7f", 4));
        f.seek(4096);
        f.write(QByteArray(size - 4096, '\xA5'));
    }
    w->refresh();
    EXPECT_TRUE(w->status->text().contains(QStringLiteral("a new record was started"))) << w->status->text().toStdString();
    EXPECT_EQ(QDir(own).entryList({QStringLiteral("statistics.sqlite.damaged-*")}).size(), 1);
    EXPECT_EQ(w->files->rowCount(), 0);
    answerAndCheck();
    EXPECT_EQ(checksIn(path), 1);
}

// Answers the last run could not store are stored when My Progress opens,
// and shown with the rest.
TEST_F(RecordPlaceTest, AnswersKeptByTheLastRunAreStoredAndShown)
{
    writeFiles(3, 3, 3);
    privateFolder = homes.path(QStringLiteral("own"));
    ASSERT_TRUE(QDir().mkpath(privateFolder));
    const QString kept = privateFolder + QStringLiteral("/unsaved-answers.json");
    const QString played = QStringLiteral("I V I V I V IV I");
    ASSERT_EQ(UnsavedChecks::save(kept, {ProgressFixture::check(clock, played, played, QStringLiteral("Questions03")),
                                         ProgressFixture::check(clock.addSecs(1), played, played,
                                                                QStringLiteral("Questions03"), 1)}),
              QString());
    start();
    ProgressWindow* w = openProgress();
    ASSERT_EQ(w->files->rowCount(), 1);
    EXPECT_EQ(w->files->item(0, 0)->text(), QStringLiteral("Questions03"));
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_EQ(checksIn(privateFolder + QStringLiteral("/statistics.sqlite")), 2);
}
