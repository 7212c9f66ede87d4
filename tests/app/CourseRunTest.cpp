// Whole passes through a generated question file, the way a student works.
#include "WindowFixture.h"

#include "controls/impgrid.h"
#include "playback/PlaybackEngine.h"
#include "course/FiguredLevelTable.h"
#include "questions/LevelTable.h"

#include <QLineEdit>
#include <QSet>

#include <QAction>
#include <QTextEdit>

class CourseRunTest : public WindowTest {
protected:
    TfrmFilePlayer& startOnTheBuiltCourse()
    {
        TfrmFilePlayer::Options o;
        o.installFolder = builtInstallFolder();
        o.userFolder = folder();  // the score files and the progress record of these runs stay out of the build
        o.privateFolder = folder();
        o.dialogs = &dialogs;
        engine = PlaybackEngine::createManual();
        o.engine = engine;
        o.now = [this] { return clock; };
        window = std::make_unique<TfrmFilePlayer>(std::move(o));
        window->show();
        processEvents();
        return *window;
    }

    // Plays, answers and checks every question of the pass but the last,
    // which is answered and checked; returns the questions seen.
    QSet<int> answerWholePass(int wrongPerQuestion)
    {
        // Gathers question rows, not order positions, so a question that came up twice would leave
        // the set smaller than the pass.
        QSet<int> rows;
        const int n = window->QuestAns->RowCount();
        for (int q = 0; q < n; ++q) {
            play();
            engine->advanceMs(1000);
            answerCurrent(wrongPerQuestion);
            check();
            rows.insert(window->state.CurrentRow);
            // Leaving the last checked question raises the end-of-pass message, and its answer has
            // to be queued beforehand, so that step is left to the test.
            if (q < n - 1)
                next();
        }
        return rows;
    }
};

TEST_F(CourseRunTest, AllRightThenYesGoesToTheNextFile)
{
    TfrmFilePlayer& w = startOnTheBuiltCourse();
    ASSERT_TRUE(dialogs.shown().empty()) << dialogs.messageTexts().join("; ").toStdString();
    ASSERT_EQ(w.QuestAns->RowCount(), 20);
    const QSet<int> rows = answerWholePass(0);
    EXPECT_EQ(rows.size(), 20);
    EXPECT_EQ(box(w.Score), "100.00%");
    EXPECT_EQ(w.state.CheckedCount, 20);
    EXPECT_EQ(box(w.AvRepeats), "1.00");

    dialogs.press(Dialogs::Yes);
    next();
    EXPECT_EQ(dialogs.lastMessage().buttons, Dialogs::Yes | Dialogs::Retry);
    EXPECT_EQ(box(w.FileName), "Questions02");
    EXPECT_TRUE(w.isChecked(w.levelItem("Level1")));
    EXPECT_EQ(w.state.OrderPosition, 0);
    EXPECT_EQ(box(w.Items), "1");
}

TEST_F(CourseRunTest, TwoWrongChordsAQuestionThenRetryStartsAgain)
{
    TfrmFilePlayer& w = startOnTheBuiltCourse();
    answerWholePass(2);
    // Seven of a question's eight chords are scored, so two wrong ones leave 5 of 7. Over 20
    // questions that is 100 / 140 = 0.71428..., shown as 71.42%: the digits are cut, not rounded
    // up to 71.43.
    EXPECT_EQ(box(w.Score), "71.42%");
    dialogs.press(Dialogs::Retry);
    next();
    // The buttons depend on the result: No with Retry here, Yes with Retry after a perfect pass.
    EXPECT_EQ(dialogs.lastMessage().buttons, Dialogs::No | Dialogs::Retry);
    EXPECT_EQ(box(w.FileName), "Questions01");
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_EQ(w.state.ComparedChords, 0);
    EXPECT_TRUE(box(w.Score).isEmpty());
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_EQ(w.state.QuestionOrder.size(), 20);
}

TEST_F(CourseRunTest, EveryLevelItemLoadsItsFileFromTheBuiltCourse)
{
    TfrmFilePlayer& w = startOnTheBuiltCourse();
    w.Chords1->trigger();
    // Walking the table itself means a level added to it is tested without a change here.
    for (const LevelEntry& level : LevelTable::levels()) {
        w.levelItem(QString::fromLatin1(level.item))->trigger();
        EXPECT_EQ(box(w.FileName), LevelTable::fileBase(level.firstFile)) << level.item;
        EXPECT_TRUE(w.mmPlayer->isOpen()) << level.item;
        // The generated title names its key the way the chord symbols read it.
        EXPECT_TRUE(ChordTables::keyForTitle(w.txtFilename->text()).has_value()) << level.item;
    }
    // A load that fails shows a message, so an empty list confirms that the loop met no failed
    // load.
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messageTexts().join("; ").toStdString();
}

// The second course as the build writes it: every level item loads its
// first file and plays its MIDI files, and Next Question File walks the
// course's files to its last.
TEST_F(CourseRunTest, TheSecondCourseFromTheBuiltCourse)
{
    TfrmFilePlayer& w = startOnTheBuiltCourse();
    for (const FiguredLevel& level : FiguredLevelTable::levels()) {
        w.levelItem(QString::fromLatin1(level.item))->trigger();
        EXPECT_EQ(box(w.FileName), FiguredLevelTable::fileBase(level.firstFile)) << level.item;
        EXPECT_EQ(w.QuestAns->RowCount(), 20) << level.item;
        EXPECT_TRUE(w.mmPlayer->isOpen()) << level.item;
        EXPECT_TRUE(w.txtFilename->text().endsWith(QString::fromUtf8(level.caption))) << level.item;
    }
    w.levelItem(QStringLiteral("Figured1"))->trigger();
    for (int n = 2; n <= FiguredLevelTable::fileCount(); ++n) {
        emit w.Button1->clicked();
        processEvents();
        ASSERT_EQ(box(w.FileName), FiguredLevelTable::fileBase(n));
        EXPECT_TRUE(w.mmPlayer->isOpen()) << n;
        EXPECT_TRUE(w.isChecked(w.levelItem(QString::fromLatin1(FiguredLevelTable::forFile(n)->item)))) << n;
    }
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messageTexts().join("; ").toStdString();
    dialogs.press(Dialogs::Ok);
    emit w.Button1->clicked();
    processEvents();
    EXPECT_EQ(dialogs.lastMessage().text, "Congratulations! That is the last question file of the second course.");
}
