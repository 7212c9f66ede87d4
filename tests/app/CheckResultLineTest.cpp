// The check's result in words in the window: what the screen reader is told
// after Check Answer, with chords as the rows write them, in the empty top of
// the player's frame while the solution is shown.
#include "WindowFixture.h"

#include "app/CheckResultLine.h"
#include "app/ElasticForm.h"
#include "controls/Announcer.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QGroupBox>
#include <QSlider>
#include <QTextEdit>

namespace {

// The fixture's questions are I V I V I V IV I; buttons 0 I, 3 IV, 4 V.
const int kTwoWrong[] = {0, 4, 4, 4, 0, 4, 0, 0};  // bar 3 V for I, bar 7 I for IV
const int kAllRight[] = {0, 4, 0, 4, 0, 4, 3, 0};

}

class CheckResultLineTest : public WindowTest {
protected:
    void enter(const int (&buttons)[8])
    {
        for (int b : buttons)
            pressChord(b);
    }
    CheckResultLine& line() { return *window->checkResultLine; }
    // The line's place is its own: over no control, within the frame,
    // above the progress bar.
    void expectInItsPlace()
    {
        const QRect r = line().geometry();
        EXPECT_EQ(line().parentWidget(), window->GroupBox1);
        EXPECT_TRUE(window->GroupBox1->rect().contains(r)) << "outside the frame";
        for (QWidget* other : window->GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != &line()) {
                EXPECT_FALSE(other->geometry().intersects(r)) << other->objectName().toStdString();
            }
        const QRect player(window->GroupBox1->mapFromParent(window->mmPlayer->geometry().topLeft()),
                           window->mmPlayer->size());
        EXPECT_FALSE(player.intersects(r)) << "over the player";
    }
};

TEST_F(CheckResultLineTest, NothingShowsUntilACheck)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_TRUE(line().isHidden());
    EXPECT_TRUE(line().text().isEmpty());
    enter(kTwoWrong);
    play();
    EXPECT_TRUE(line().isHidden());
    EXPECT_FALSE(w.DisplayAns->isVisible());
}

TEST_F(CheckResultLineTest, ACheckShowsWhatTheScreenReaderIsToldWithChordsAsWritten)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    enter(kTwoWrong);
    play();
    check();
    const QString written = "71.42%; bars 3 and 7 wrong; bar 3: you answered V, it was I; bar 7: you answered I, "
                            "it was IV";
    EXPECT_TRUE(line().isVisible());
    EXPECT_EQ(line().text(), written);
    EXPECT_EQ(line().sentence(), written);
    EXPECT_EQ(line().toolTip(), written + "\nThe first chord sets the key and is not scored.");
    // The screen reader's one message is as before, spoken.
    EXPECT_EQ(w.findChild<Announcer*>()->message(),
              "71.42 percent; bars 3 and 7 wrong; bar 3: you answered five, it was one; bar 7: you answered one, "
              "it was four");
    expectInItsPlace();
}

TEST_F(CheckResultLineTest, EveryChordRightIsAPlainNote)
{
    writeFiles();
    start();
    enter(kAllRight);
    check();
    EXPECT_EQ(line().text(), "100.00%; every chord right");
    EXPECT_TRUE(line().isVisible());
}

// The line names the solution's chords, so it goes wherever the solution
// goes: Hide Answer, the next question, another answer mode.
TEST_F(CheckResultLineTest, ItGoesWithTheSolution)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    enter(kTwoWrong);
    play();
    check();
    ASSERT_TRUE(line().isVisible());

    check();  // Hide Answer
    EXPECT_EQ(w.ShowAns->Caption(), "Check Answer");
    EXPECT_FALSE(w.DisplayAns->isVisible());
    EXPECT_TRUE(line().isHidden());
    EXPECT_TRUE(line().text().isEmpty());
    EXPECT_TRUE(line().toolTip().isEmpty());

    check();  // shown again, not scored again: the same bars, the same score
    EXPECT_TRUE(line().isVisible());
    EXPECT_TRUE(line().text().startsWith("71.42%; bars 3 and 7 wrong;"));

    // Reset Scoring leaves the solution shown, and the line with it.
    w.GradButton14->Click();
    processEvents();
    EXPECT_TRUE(w.DisplayAns->isVisible());
    EXPECT_TRUE(line().isVisible());

    next();
    EXPECT_TRUE(line().isHidden());
    EXPECT_TRUE(line().text().isEmpty());

    enter(kAllRight);
    check();
    ASSERT_TRUE(line().isVisible());
    w.Qualities1->trigger();
    processEvents();
    EXPECT_TRUE(line().isHidden());
}

TEST_F(CheckResultLineTest, ALongResultShowsItsFirstClausesAndTheTipTheWhole)
{
    writeFiles();
    start();
    check();  // nothing entered: every bar from the second on is wrong
    const QString whole = line().sentence();
    EXPECT_TRUE(whole.startsWith("0.00%; bars 2, 3, 4, 5, 6, 7 and 8 wrong; bar 2: you answered nothing, it was V;"))
        << whole.toStdString();
    EXPECT_TRUE(whole.endsWith("bar 8: you answered nothing, it was I"));
    EXPECT_TRUE(line().text().startsWith("0.00%; bars 2, 3, 4, 5, 6, 7 and 8 wrong; "));
    EXPECT_TRUE(line().text().endsWith(u'\u2026')) << line().text().toStdString();
    EXPECT_TRUE(line().toolTip().startsWith(whole));
    // What shows fits its place.
    const QRect needs = line().fontMetrics().boundingRect(line().contentsRect(), Qt::TextWordWrap, line().text());
    EXPECT_LE(needs.height(), line().contentsRect().height());
}

TEST_F(CheckResultLineTest, ItScalesWithTheWindowAndKeepsItsPlace)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    check();
    for (const double scale : {1.0, 2.0, 1.5}) {
        w.ElasticForm1->applyScale(
            QSize(int(scale * TfrmFilePlayer::kDesignWidth), int(scale * TfrmFilePlayer::kDesignHeight)));
        processEvents();
        SCOPED_TRACE(scale);
        expectInItsPlace();
        const QRect needs = line().fontMetrics().boundingRect(line().contentsRect(), Qt::TextWordWrap, line().text());
        EXPECT_LE(needs.height(), line().contentsRect().height());
    }
    w.ElasticForm1->applyScale(QSize(2 * TfrmFilePlayer::kDesignWidth, 2 * TfrmFilePlayer::kDesignHeight));
    EXPECT_EQ(line().geometry(), QRect(16, 12, 840, 62));
}
