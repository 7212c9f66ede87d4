#include "WindowFixture.h"

#include "playback/PlaybackEngine.h"

#include <QAction>
#include <QSlider>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

TEST_F(WindowTest, EveryPlayPressCountsWhileUnchecked)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    play();
    engine->advanceMs(300);
    play();  // again during the playback
    EXPECT_EQ(w.state.QuestionHearings, 2);
    EXPECT_EQ(w.state.TotalHearings, 2);
    EXPECT_EQ(box(w.quesRepeats), "2");
    EXPECT_TRUE(w.state.PlayedSinceCheck);

    w.mmPlayer->click(TMediaPlayer::btStop);
    w.mmPlayer->click(TMediaPlayer::btPrev);
    EXPECT_EQ(w.state.TotalHearings, 2);  // stop and rewind count nothing

    check();
    play();
    EXPECT_EQ(w.state.TotalHearings, 2);  // checked: no hearing, but played since
    EXPECT_TRUE(w.state.PlayedSinceCheck);
}

TEST_F(WindowTest, HearingsOfOneQuestionNeverShowANegativeCount)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    for (int i = 0; i < 130; ++i)
        w.mmPlayerClick(TMediaPlayer::btPlay, *std::make_unique<bool>(true));
    EXPECT_EQ(w.state.QuestionHearings, 127);
    EXPECT_EQ(box(w.quesRepeats), "127");
    EXPECT_EQ(w.state.TotalHearings, 130);
}

TEST_F(WindowTest, TheTrackBarFollowsThePlayerAndSeeksOnlyWhenTheStudentMovesIt)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    const int length = int(w.mmPlayer->Length());
    ASSERT_EQ(w.trkProgress->maximum(), length);
    play();
    engine->advanceMs(500);
    w.timProgressTimer();
    EXPECT_EQ(w.trkProgress->value(), int(w.mmPlayer->Position()));
    EXPECT_NEAR(w.trkProgress->value(), 500, 10);

    // The student drags the bar: the player follows.
    w.trkProgress->setFocus();
    w.trkProgress->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.mmPlayer->Position(), w.trkProgress->value());

    // At the end the bar rests at its maximum; Play starts again.
    engine->advanceMs(length * 2);
    w.timProgressTimer();
    EXPECT_EQ(w.trkProgress->value(), length);
    play();
    EXPECT_EQ(w.state.QuestionHearings, 2);
    engine->advanceMs(100);
    EXPECT_LT(w.mmPlayer->Position(), 200);
}

TEST_F(WindowTest, TheTimersWritesNeverSeek)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    play();
    engine->advanceMs(400);
    w.mmPlayer->Stop();
    const qint64 stoppedAt = w.mmPlayer->Position();
    w.timProgressTimer();
    w.timProgressTimer();
    EXPECT_EQ(w.mmPlayer->Position(), stoppedAt);
    // Stop and Play go on from the stopped position.
    play();
    engine->advanceMs(100);
    EXPECT_NEAR(double(w.mmPlayer->Position()), double(stoppedAt + 100), 10);
}

TEST_F(WindowTest, ASeekWithNothingOpenIsThePlayersError)
{
    FixtureCourse::writeQuestionFile(folder(), "Questions01", FixtureCourse::simpleQuestions("Questions01", 2), true);
    dialogs.press(Dialogs::Ok);
    TfrmFilePlayer& w = start();
    w.trkProgress->setEnabled(true);
    w.trkProgress->setRange(0, 1000);
    dialogs.press(Dialogs::Ok);
    w.trkProgress->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dialogs.lastMessage().text, "No MCI device open.");
}
