// The tip a student sees over the player's Play button names its key, as the
// tips of the other buttons with keys do.
#include "WindowFixture.h"

#include "controls/Gradbtn.h"

#include <QToolButton>

TEST_F(WindowTest, TheTipOverThePlayButtonNamesItsKey)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    // What shows a tip is the widget under the mouse, and the nearest tip
    // up from it: the button's own, over the middle of the button.
    const QRect play = w.mmPlayer->button(TMediaPlayer::btPlay)->geometry();
    QWidget* under = w.mmPlayer->childAt(play.center());
    ASSERT_NE(under, nullptr);
    while (under && under->toolTip().isEmpty())
        under = under->parentWidget();
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->toolTip(), "Play (P)");
    EXPECT_EQ(w.NextQuest->toolTip(), "Next Question (Page Down)");
}
