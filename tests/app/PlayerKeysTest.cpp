// The media player as one stop of the focus sequence, its keys, and the
// steps of the progress bar.
#include "WindowFixture.h"

#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

QWidget* pressTab(bool backwards)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return nullptr;
    QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
}

QString nameOf(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }

}  // namespace

TEST_F(WindowTest, TabVisitsThePlayerAsOneStop)
{
    writeFiles();
    TfrmFilePlayer& w = start();

    // Forwards from the player round to the answer grid, which keeps Tab
    // for its cells.
    w.mmPlayer->setFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.mmPlayer);
    QStringList forwards;
    for (int i = 0; i < 9; ++i)
        forwards << nameOf(pressTab(false));
    EXPECT_EQ(forwards, (QStringList{"Score", "FileName", "Button1", "Items", "ShowAns", "AvRepeats", "quesRepeats",
                                     "ShowRes", "ShowRes"}));

    // Backwards from the score box: the player once, then the grid.
    w.Score->setFocus();
    processEvents();
    QStringList backwards;
    for (int i = 0; i < 3; ++i)
        backwards << nameOf(pressTab(true));
    EXPECT_EQ(backwards, (QStringList{"mmPlayer", "ShowRes", "ShowRes"}));
    for (QToolButton* b : w.mmPlayer->findChildren<QToolButton*>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowTest, ArrowsChooseThePlayersButtonAndSpacePressesIt)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    const QList<QToolButton*> buttons = w.mmPlayer->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    const QImage playUnmarked = buttons[0]->grab().toImage();
    w.mmPlayer->setFocus();
    processEvents();
    QSignalSpy pressed(w.mmPlayer, &TMediaPlayer::buttonPressed);

    // Play is chosen first and carries the mark while the player has the focus.
    EXPECT_EQ(w.mmPlayer->selectedButton(), TMediaPlayer::btPlay);
    const QImage playMarked = buttons[0]->grab().toImage();
    EXPECT_NE(playMarked, playUnmarked) << "no mark on the chosen button";
    QTest::keyClick(w.mmPlayer, Qt::Key_Space);
    processEvents();
    EXPECT_EQ(w.state.QuestionHearings, 1);
    EXPECT_TRUE(w.mmPlayer->engine().isPlaying());

    const QImage stopUnmarked = buttons[1]->grab().toImage();
    QTest::keyClick(w.mmPlayer, Qt::Key_Right);
    EXPECT_EQ(w.mmPlayer->selectedButton(), TMediaPlayer::btStop);
    EXPECT_NE(buttons[1]->grab().toImage(), stopUnmarked);
    EXPECT_EQ(buttons[0]->grab().toImage(), playUnmarked);  // the mark moved on
    QTest::keyClick(w.mmPlayer, Qt::Key_Space);
    processEvents();
    EXPECT_FALSE(w.mmPlayer->engine().isPlaying());

    // The ends do not wrap.
    QTest::keyClick(w.mmPlayer, Qt::Key_Right);
    QTest::keyClick(w.mmPlayer, Qt::Key_Right);
    EXPECT_EQ(w.mmPlayer->selectedButton(), TMediaPlayer::btPrev);
    QTest::keyClick(w.mmPlayer, Qt::Key_Space);
    processEvents();
    EXPECT_EQ(w.mmPlayer->Position(), 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.mmPlayer, Qt::Key_Left);
    EXPECT_EQ(w.mmPlayer->selectedButton(), TMediaPlayer::btPlay);

    ASSERT_EQ(pressed.size(), 3);
    EXPECT_EQ(pressed[0][0].value<TMediaPlayer::Button>(), TMediaPlayer::btPlay);
    EXPECT_EQ(pressed[1][0].value<TMediaPlayer::Button>(), TMediaPlayer::btStop);
    EXPECT_EQ(pressed[2][0].value<TMediaPlayer::Button>(), TMediaPlayer::btPrev);
    EXPECT_EQ(w.state.QuestionHearings, 1);

    // Leaving the player takes the mark away.
    w.Score->setFocus();
    processEvents();
    EXPECT_EQ(buttons[0]->grab().toImage(), playUnmarked);
}

TEST_F(WindowTest, TheTrackBarStepsByBarsOfTheProgression)
{
    // Eight 4/4 bars at 90 bpm: a bar lasts 2666 ms, a quarter of it 666 ms.
    FixtureCourse::writeQuestionFile(folder(), "Questions01", FixtureCourse::simpleQuestions("Questions01", 2),
                                     /*skipMidi=*/true);
    for (int r = 0; r < 2; ++r)
        dir.write(QStringLiteral("ChordQuests/Questions01-%1.mid").arg(r), FixtureCourse::midiFile(8, 90));
    TfrmFilePlayer& w = start();
    QSlider* bar = w.trkProgress;
    ASSERT_EQ(bar->maximum(), 21333);
    EXPECT_EQ(bar->pageStep(), 2666);
    EXPECT_EQ(bar->singleStep(), 666);

    // A click in the channel right of the thumb moves one bar, and seeks.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.tickPosition = bar->tickPosition();
    const QRect groove = bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar);
    const QPoint inChannel(groove.left() + groove.width() * 3 / 4, groove.center().y());
    QTest::mousePress(bar, Qt::LeftButton, {}, inChannel);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, inChannel);
    EXPECT_EQ(bar->value(), 2666);
    EXPECT_EQ(w.mmPlayer->Position(), 2666);

    // Keys: an arrow moves a quarter of a bar, a page key a bar.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), 2666 + 666);
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 2 * 2666 + 666);
    EXPECT_EQ(w.mmPlayer->Position(), 2 * 2666 + 666);

    // What a screen reader is told about the bar's step.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    ASSERT_TRUE(accessible && accessible->valueInterface());
    EXPECT_EQ(accessible->valueInterface()->minimumStepSize().toInt(), 666);
}

TEST_F(WindowTest, AFileWithoutTempoOrMeterStepsByTwoSeconds)
{
    writeFiles();  // 120 bpm, no time signature
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.trkProgress->pageStep(), 2000);
    EXPECT_EQ(w.trkProgress->singleStep(), 500);
}

TEST_F(WindowTest, EnterOnThePlayerOrAReadOnlyBoxPressesCheckAnswer)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    QWidget* const stops[] = {w.mmPlayer, w.FileName, w.Items, w.AvRepeats, w.quesRepeats};
    QString caption = w.ShowAns->Caption();
    for (QWidget* stop : stops) {
        stop->setFocus();
        processEvents();
        ASSERT_EQ(QApplication::focusWidget(), stop);
        QTest::keyClick(stop, Qt::Key_Return);
        processEvents();
        EXPECT_NE(w.ShowAns->Caption(), caption) << stop->objectName().toStdString();
        caption = w.ShowAns->Caption();
    }
    EXPECT_EQ(box(w.Items), "1");  // read-only still
}
