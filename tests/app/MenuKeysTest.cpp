// The menus keep their access letters: while the menu bar or an open menu
// has the keyboard, the letters of the listening aids are the menu's.
#include "WindowFixture.h"

#include "app/ListeningAids.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

const QString kCheckFirst = QStringLiteral(
    "Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.");
const QString kCheckForMusic = QStringLiteral("Check the answer first. Then the music");

class MenuKeysTest : public WindowTest {
protected:
    // A key from the keyboard to whatever takes it now: an open menu, or
    // the focused control.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, Qt::Key(k), mods);
        processEvents();
    }
};

}

TEST_F(MenuKeysTest, TheOpenMenusAccessLettersWinOverTheAidsKeys)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        QString told;  // the box the keys bring up; empty: none
    };
    const QString about = QStringLiteral("Vorelle ");
    const Case cases[] = {
        // Help > About, not Listen > Hear My Answer.
        {"Alt+H A", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_A, Qt::NoModifier}}, about},
        // The menu Listen's own letters are its items' keys.
        {"Alt+L A", {{Qt::Key_L, Qt::AltModifier}, {Qt::Key_A, Qt::NoModifier}}, kCheckFirst},
        // The menu closed, the bar still has the keyboard: A names no title.
        {"Alt+H Esc A", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier}}, {}},
        // In the window the key is the aid's.
        {"A", {{Qt::Key_A, Qt::NoModifier}}, kCheckFirst},
        // Show the Music's M alike.
        {"Alt+L M", {{Qt::Key_L, Qt::AltModifier}, {Qt::Key_M, Qt::NoModifier}}, kCheckForMusic},
        {"Alt+H Esc M", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_M, Qt::NoModifier}}, {}},
        {"M", {{Qt::Key_M, Qt::NoModifier}}, kCheckForMusic},
    };
    writeFiles();
    TfrmFilePlayer& w = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.ShowRes->setFocus();
        processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w.ShowRes);
        const qsizetype before = dialogs.messageTexts().size();
        if (!c.told.isEmpty())
            dialogs.press(Dialogs::Ok);
        for (const auto& [k, mods] : c.keys)
            key(k, mods);
        const QStringList shown = dialogs.messageTexts().mid(before);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith(c.told)) << shown[0].toStdString();
        }
        // Leave the menus.
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        if (QApplication::focusWidget() == w.menuBar())
            key(Qt::Key_Escape);
        EXPECT_NE(QApplication::focusWidget(), w.menuBar());
    }
}

// The bar's own letter opens the menu; the other titles keep theirs.
TEST_F(MenuKeysTest, EachTitleHasAnAccessLetterOfItsOwn)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    QList<QChar> letters;
    for (QAction* title : w.menuBar()->actions()) {
        const QString text = title->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size())
            letters << text.at(amp + 1).toUpper();
    }
    EXPECT_EQ(letters, (QList<QChar>{u'F', u'L', u'H'}));

    w.ShowRes->setFocus();
    processEvents();
    key(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), w.Listening->Listen);
    key(Qt::Key_Escape);
}
