#include "WindowFixture.h"

#include "controls/impgrid.h"
#include "playback/PlaybackEngine.h"

#include <QAction>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QMouseEvent>
#include <QApplication>
#include <QFile>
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

// Pressing the channel with no file open: the error box takes the button's
// release, so the bar is never told the press ended. The seek fails once,
// and the bar does not go on paging into the same error after the box.
TEST_F(WindowTest, AFailedSeekByPressingTheChannelIsReportedOnce)
{
    writeFiles(3, 2, 3);
    TfrmFilePlayer& w = start();
    ASSERT_GT(w.trkProgress->maximum(), w.trkProgress->pageStep());
    QFile::remove(folder("ChordQuests/" + w.QuestAns->Cells(0, w.state.QuestionOrder[1].toInt())));
    dialogs.press(Dialogs::Ok);
    next();
    ASSERT_FALSE(w.mmPlayer->isOpen());
    for (int i = 0; i < 40; ++i)
        dialogs.press(Dialogs::Ok);
    const qsizetype before = dialogs.messageTexts().size();
    // Right of the thumb, in the channel the style draws.
    QStyleOptionSlider option;
    option.initFrom(w.trkProgress);
    option.orientation = Qt::Horizontal;
    option.minimum = w.trkProgress->minimum();
    option.maximum = w.trkProgress->maximum();
    option.sliderPosition = option.sliderValue = w.trkProgress->value();
    option.tickPosition = w.trkProgress->tickPosition();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QRect groove = w.trkProgress->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, w.trkProgress);
    const QPoint channel(groove.right() - 4, groove.center().y());
    auto mouse = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, channel, w.trkProgress->mapToGlobal(channel), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w.trkProgress, &event);
    };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    // The slider's own repeat starts after half a second and goes on every
    // 50 ms: there is no clock of ours to advance here.
    QTest::qWait(900);
    EXPECT_EQ(dialogs.messageTexts().mid(before), QStringList{"No MCI device open."});
    // The next press is a new seek, with its own error.
    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(dialogs.messageTexts().mid(before).size(), 2);
    dialogs.clear();  // the answers queued for boxes that must not come
}
