/*
 * Checks the main window against fixed expectations: where its controls stand, its menus and
 * captions, the marks of its radio items and the Tab order. The two geometry tests share one table
 * of rectangles and scale the form themselves, once to the design size and once to twice that, so
 * the size the window opened at does not matter. Each test writes its question files before it
 * starts the window.
 */
#include "WindowFixture.h"

#include "app/ElasticForm.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

struct Placement {
    // The widget's object name, by which the tests find it at any depth below the window.
    const char* name;
    // Relative to the widget's parent, not to the window: trkProgress at (61, 39) lies in
    // GroupBox1 at (64, 56), so it stands at (125, 95) in the client area.
    QRect rect;
};

// Every control at the design client size 643 x 419, within its parent.
const Placement kDesign[] = {
    {"Label1", {8, 16, 62, 16}},         {"txtFilename", {64, 8, 436, 26}},
    {"GroupBox1", {64, 56, 436, 102}},   {"trkProgress", {61, 39, 291, 21}},
    {"Previous", {176, 64, 110, 30}},    {"NextQuest", {296, 64, 110, 30}},
    {"mmPlayer", {136, 120, 85, 30}},    {"ShowRes", {64, 168, 441, 30}},
    {"DisplayAns", {64, 208, 441, 30}},  {"QuestAns", {0, 394, 643, 25}},
    {"GradButton0", {88, 248, 52, 75}},  {"GradButton6", {424, 248, 52, 75}},
    {"GradButton7", {88, 328, 52, 75}},  {"GradButton13", {424, 328, 52, 75}},
    {"Label2", {8, 256, 57, 16}},        {"Label3", {8, 328, 57, 16}},
    {"GradButton14", {528, 8, 100, 30}}, {"Button1", {528, 48, 100, 30}},
    {"EraseAllChds", {528, 88, 100, 30}}, {"ShowAns", {528, 128, 100, 41}},
    {"Score", {528, 168, 100, 30}},      {"FileName", {528, 232, 100, 30}},
    {"Label4", {528, 264, 57, 14}},      {"Items", {528, 280, 100, 30}},
    {"Hearings", {528, 312, 86, 14}},    {"AvRepeats", {528, 328, 100, 30}},
    {"quesRepeats", {528, 376, 100, 30}}, {"RichEdit1", {229, 165, 185, 89}},
};

}

TEST_F(WindowTest, EveryControlStandsWhereTheDesignPutsIt)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.ElasticForm1->applyScale(QSize(TfrmFilePlayer::kDesignWidth, TfrmFilePlayer::kDesignHeight));
    for (const auto& p : kDesign) {
        auto* c = w.findChild<QWidget*>(QLatin1String(p.name));
        // Ends the test on a missing control, before the next line would use the null pointer.
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->geometry(), p.rect) << p.name;
    }
    // The parents are checked because the rectangles depend on them. mmPlayer lies over the area
    // of GroupBox1 but belongs to the central widget, so its (136, 120) is already a client
    // position.
    EXPECT_EQ(w.findChild<QWidget*>("trkProgress")->parentWidget(), w.GroupBox1);
    EXPECT_EQ(w.mmPlayer->parentWidget(), w.centralWidget());
    // Eight columns of 53 take 424 of the grid's 441 pixels.
    EXPECT_EQ(w.ShowRes->DefaultColWidth(), 53);
    EXPECT_EQ(w.ShowRes->DefaultRowHeight(), 30);
    EXPECT_EQ(w.maximumSize(), QSize(1280, 1024));
}

TEST_F(WindowTest, TwiceTheDesignSizeDoublesEverything)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.ElasticForm1->applyScale(QSize(2 * TfrmFilePlayer::kDesignWidth, 2 * TfrmFilePlayer::kDesignHeight));
    for (const auto& p : kDesign) {
        auto* c = w.findChild<QWidget*>(QLatin1String(p.name));
        // Doubling the position within the parent is enough for nested controls: trkProgress goes
        // to (122, 78) in a box now at (128, 112), which is (250, 190), twice its old (125, 95).
        QRect want(p.rect.x() * 2, p.rect.y() * 2, p.rect.width() * 2, p.rect.height() * 2);
        if (QLatin1String(p.name) == QLatin1String("ShowAns"))
            want.setHeight(41);  // the bitmap button keeps its height
        EXPECT_EQ(c->geometry(), want) << p.name;
    }
    // The cells must grow with the grid, 53 to 106 and 30 to 60, or the columns would fill only
    // half of the doubled width.
    EXPECT_EQ(w.ShowRes->ColWidths(0), 106);
    EXPECT_EQ(w.ShowRes->RowHeights(0), 60);
    EXPECT_EQ(w.Score->font().pixelSize(), 38);
}

TEST_F(WindowTest, MenusAndCaptions)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.windowTitle(), "Zav Chord Function & Names Identification");
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->text();
    // Comparing whole lists checks the order and the number of the menus as well as their texts,
    // with the & that marks each shortcut letter.
    EXPECT_EQ(bar, (QStringList{"&File", "Function/Chord/Quality", "Levels", "&Listen", "&Help"}));
    QStringList file;
    for (QAction* a : w.File1->actions())
        file << a->text();
    EXPECT_EQ(file, (QStringList{"&Open", "Quiz Mode", "Review Scores", "Print Scores", "My Progress", "Class...",
                                  "Assignments...", "&Exit"}));
    // Captions are compared to the character, including the blank at the end of this one and the
    // full stop after vi in the next.
    EXPECT_EQ(w.levelItem("Level10")->text(), "I, IV, V, vi ");
    EXPECT_EQ(w.levelItem("Level16")->text(), "I, IV, V, vi. ii, iii");
    EXPECT_EQ(w.levelItem("Level2")->text(), QString::fromUtf8("I, V, vii°"));
    // Level21 is a submenu, so its caption is its title, where the plain level items have a text.
    EXPECT_EQ(w.Level21->title(), QString::fromUtf8("Borrowed i, ii°, iv, VI"));
    // The first course's nineteen items and two submenus, then the second course.
    EXPECT_EQ(w.Levels->actions().size(), 22);
    EXPECT_EQ(w.Level20->actions().size(), 4);
    EXPECT_EQ(w.Level21->actions().size(), 9);
    EXPECT_FALSE(w.PlayQuestions->isEnabled());
    EXPECT_EQ(w.chordButtons[9]->Caption(), "III");
    EXPECT_EQ(w.Previous->Caption(), "Previous  Question");
    EXPECT_EQ(box(w.Items), "1");
}

TEST_F(WindowTest, RadioItemsUncheckTheirSiblingsOnly)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.Chords1->trigger();
    EXPECT_TRUE(w.Chords1->isChecked());
    EXPECT_FALSE(w.Functions->isChecked());
    EXPECT_TRUE(w.Off1->isChecked());  // another group keeps its mark
    w.Chords1->trigger();              // the checked mode again still clears the answer
    // A second trigger must not toggle the mark off, which would leave the group with no mode
    // chosen.
    EXPECT_TRUE(w.Chords1->isChecked());
}

TEST_F(WindowTest, TabVisitsTheControlsInTheDesignOrder)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    // The stops that follow ShowRes, ending with ShowRes itself: the walk goes once round the
    // whole ring, so an extra stop anywhere shows up as a mismatch.
    QWidget* expected[] = {w.mmPlayer, w.Score, w.FileName, w.Button1, w.Items, w.ShowAns, w.AvRepeats,
                           w.quesRepeats, w.ShowRes};
    w.ShowRes->setFocus();
    processEvents();
    QWidget* current = w.ShowRes;
    // Follows Qt's focus chain instead of sending Tab keys. The chain also holds widgets that Tab
    // passes over, so those without Tab focus, hidden or disabled are skipped. The chain is a
    // ring, so the loop ends as long as one widget qualifies, as ShowRes does.
    auto nextStop = [](QWidget* from) {
        QWidget* c = from->nextInFocusChain();
        while (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisible() || !c->isEnabled())
            c = c->nextInFocusChain();
        return c;
    };
    for (QWidget* want : expected) {
        // The walk goes on from the control actually found, so one misplaced control can make
        // several of the following comparisons fail; the first message names the cause.
        current = nextStop(current);
        EXPECT_EQ(current, want) << current->objectName().toStdString() << " instead of "
                                 << want->objectName().toStdString();
    }
}
