/*
 * Drives the string grid and its derived Timpgrid from outside: each test builds its own grid,
 * changes it through setters, simulated keys or mouse events, and reads back cells, rectangles,
 * frames, signals or grabbed pixels. Tests about focus or about events passed on to the window use
 * a shown, active window around the answer row; the others work on a bare grid, which is shown
 * only where repaints are counted. Save and load tests write into a temporary folder and read the
 * file back into a second grid. No state passes from one test to the next.
 */
#include "ControlProbe.h"
#include "controls/impgrid.h"
#include "support/TestFiles.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// The answer row as the main window sets it up: eight 53 x 30 cells in a
// 441 x 30 grid with the sunken border, lines between columns only.
void setUpAnswerRow(Timpgrid& g)
{
    // Each cell takes 54 pixels with the line after it, so the eight need 432. The border takes 2
    // pixels on each side of the 441, which leaves 437 and so a strip of 5 pixels, x 434 to 438,
    // that belongs to no cell. The mouse tests rely on that strip.
    g.setColCount(8);
    g.setRowCount(1);
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setDefaultColWidth(53);
    g.setDefaultRowHeight(30);
    g.setOptions(StringGrid::goVertLine | StringGrid::goTabs);
    g.setScrollBars(StringGrid::ScrollStyle::None);
    g.setColor(Qt::white);
    g.setLightColor(Qt::white);
    g.setDarkColor(Qt::white);
    g.resize(441, 30);
}

// A shown, active window holding one answer row and a line edit after it.
struct AnswerWindow {
    // The layout makes both controls children of the window, so the window deletes them; the two
    // pointers are valid only as long as this struct lives.
    QWidget window;
    Timpgrid* grid = new Timpgrid;
    QLineEdit* edit = new QLineEdit;

    AnswerWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(edit);
        setUpAnswerRow(*grid);
        // The layout would stretch the grid and undo the resize done by the set-up, and with it
        // the pixel positions the tests use. The fixed size prevents that.
        grid->setFixedSize(441, 30);
        window.show();
        window.activateWindow();
        // A widget reports focus only in the active window, so the wait has to come before
        // setFocus. It is an EXPECT because a fatal assertion returns from its function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }
};

}

TEST(StringGrid, CountsBelowOneBecomeOneAndCellsOutsideTheCountsAreKept)
{
    StringGrid g;
    g.setColCount(0);
    g.setRowCount(-4);
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.RowCount(), 1);
    // With the counts at 1 x 1, column 6 and row 3 lie far outside. The text must be readable at
    // once, and again after the counts have grown past it.
    g.setCells(6, 3, "far");
    EXPECT_EQ(g.Cells(6, 3), "far");
    g.setColCount(10);
    g.setRowCount(10);
    EXPECT_EQ(g.Cells(6, 3), "far");
}

TEST(StringGrid, CurrentCellStaysOnDataCellsWhenTheCountsShrink)
{
    StringGrid g;  // 5 x 5 with one fixed row and column
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);
    g.setCurrentCell(4, 4);
    // Column 4 is pulled back to 2, the last of three. With two rows, of which row 0 is fixed, row
    // 1 is the only data row left, so row 4 ends there.
    g.setColCount(3);
    g.setRowCount(2);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 1);
    g.setCurrentCell(0, 0);  // fixed cells cannot be current
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);
}

TEST(Timpgrid, ConstructionAndAddColWriteTheColourNameIntoTheFirstDataRow)
{
    Timpgrid g;
    // Column 0 is fixed, yet it gets the name too: the text goes into row 1 of all five columns,
    // while row 0 stays empty.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.Cells(c, 1), "clblue") << c;
    EXPECT_EQ(g.Cells(0, 0), "");
    g.setColFontColor("clBlack");
    g.AddCol();
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.Cells(5, 1), "clBlack");
    // The new column takes the colour name set just before; the columns that were there keep the
    // text they got at construction.
    EXPECT_EQ(g.Cells(4, 1), "clblue");
}

TEST(Timpgrid, SavedGridLoadsBackWithItsExtraColumnAndRow)
{
    TestFolder dir;
    Timpgrid a;
    a.setColCount(3);
    a.setRowCount(2);
    a.setCells(0, 0, "q1.mid");
    a.setCells(2, 1, "  blanks kept  ");
    // The counts are 3 x 2, so the last cells inside them end at column 2 and row 1. This one lies
    // one column and one row beyond.
    a.setCells(3, 2, "extra corner");  // outside the counts, still in the file
    a.SaveToFile(dir.path("g.zav"));

    Timpgrid b;
    // The loading grid starts at 5 x 5, so the counts checked below must come from the file. The
    // extra cell must not raise them to 4 x 3. The spy has to be in place before the load to hear
    // its signal; how often the signal comes is left open.
    QSignalSpy changed(&b, &StringGrid::cellsChanged);
    b.LoadFromFile(dir.path("g.zav"));
    EXPECT_EQ(b.ColCount(), 3);
    EXPECT_EQ(b.RowCount(), 2);
    EXPECT_EQ(b.Cells(0, 0), "q1.mid");
    EXPECT_EQ(b.Cells(2, 1), "  blanks kept  ");
    EXPECT_EQ(b.Cells(3, 2), "extra corner");
    EXPECT_GE(changed.count(), 1);
}

TEST(Timpgrid, FailedLoadsLeaveTheGridAsItWas)
{
    TestFolder dir;
    Timpgrid g;
    g.setCells(2, 2, "kept");
    // Caught by hand instead of with EXPECT_THROW because the message is checked as well. FAIL
    // leaves the test if the load returns normally.
    try {
        g.LoadFromFile(dir.path("missing.zav"));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }

    Timpgrid big;
    big.setColCount(2);
    big.setRowCount(30);
    big.setCells(1, 29, "row 29");
    big.SaveToFile(dir.path("big.zav"));
    // The file holds 30 rows and the call passes 20, so the load has to throw. The counts and the
    // cell checked next show that nothing of the 2 x 30 file reached the grid before the error.
    EXPECT_THROW(g.LoadFromFile(dir.path("big.zav"), 20), std::runtime_error);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(2, 2), "kept");
}

TEST(Timpgrid, LoadingASmallerFileKeepsTheCurrentCellInside)
{
    TestFolder dir;
    Timpgrid small;
    small.setColCount(2);
    small.setRowCount(2);
    small.SaveToFile(dir.path("s.zav"));
    Timpgrid g;
    // Column 4 and row 4 do not exist in the 2 x 2 file. The load must bring the current cell to
    // column 1, row 1, the only data cell beside the fixed row and column.
    g.setCurrentCell(4, 4);
    g.LoadFromFile(dir.path("s.zav"));
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);
}

TEST(StringGrid, AnswerRowCellsStartInsideTheBorderAndEachLineBelongsToTheCellBeforeIt)
{
    Timpgrid g;
    setUpAnswerRow(g);
    // A cell's left edge is 2 + 54 * column: 56 for column 1 and 380 for column 7. The rectangle
    // keeps its full height of 30 although the client area ends at y 27, so it is not clipped to
    // what can be seen. A column past the last gives an empty rectangle.
    EXPECT_EQ(g.CellRect(0, 0), QRect(2, 2, 53, 30));
    EXPECT_EQ(g.CellRect(1, 0), QRect(56, 2, 53, 30));
    EXPECT_EQ(g.CellRect(7, 0), QRect(2 + 7 * 54, 2, 53, 30));
    EXPECT_TRUE(g.CellRect(8, 0).isEmpty());

    struct Case {
        int x, y, col, row;
    };
    const Case cases[] = {
        {2, 10, 0, 0},     // first pixel inside the border
        {54, 10, 0, 0},    // last pixel of cell 0
        {55, 10, 0, 0},    // the line after it
        {56, 10, 1, 0},
        {433, 10, 7, 0},   // the line after the last cell
        {434, 10, -1, 0},  // the strip with no cell
        {438, 10, -1, 0},
        {1, 10, -1, 0},    // the border
        {10, 1, 0, -1},
        {10, 27, 0, 0},    // last client row; the row is cut by the border
        {10, 28, 0, -1},
        {-5, -5, -1, -1},
    };
    for (const Case& c : cases) {
        // No case expects 9, so a call that leaves an output unwritten fails instead of passing on
        // an old value. Column and row are judged separately: at (10, 1) the column is 0 while the
        // row is -1.
        int col = 9, row = 9;
        g.MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST(StringGrid, KeysMoveTheCurrentCellOfTheAnswerRowAndTabWraps)
{
    AnswerWindow w;
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to;
    };
    // Arrow keys stop at the ends, and Up and Down have nowhere to go in a single row. Tab wraps
    // from 7 to 0 and backwards from 0 to 7. The step back is tried both as Backtab and as Tab
    // with Shift, since either form can arrive.
    const Case cases[] = {
        {3, Qt::Key_Right, {}, 4},     {7, Qt::Key_Right, {}, 7},     {3, Qt::Key_Left, {}, 2},
        {0, Qt::Key_Left, {}, 0},      {5, Qt::Key_Home, {}, 0},      {2, Qt::Key_End, {}, 7},
        {3, Qt::Key_Tab, {}, 4},       {7, Qt::Key_Tab, {}, 0},       {3, Qt::Key_Backtab, Qt::ShiftModifier, 2},
        {0, Qt::Key_Backtab, Qt::ShiftModifier, 7}, {0, Qt::Key_Tab, Qt::ShiftModifier, 7},
        {4, Qt::Key_Up, {}, 4},        {4, Qt::Key_Down, {}, 4},
    };
    for (const Case& c : cases) {
        // Sets the start afresh, so that no case depends on where the one before it ended.
        w.grid->setCurrentCell(c.from, 0);
        QTest::keyClick(w.grid, c.key, c.mods);
        EXPECT_EQ(w.grid->Col(), c.to) << "from " << c.from << " key " << c.key;
        EXPECT_TRUE(w.grid->hasFocus()) << "Tab must not leave the grid";
    }
}

TEST(StringGrid, TabsWrapRowByRowOverTheDataCells)
{
    StringGrid g;  // 5 x 5, cells 1..4 in both directions are data
    // Adds the option to the default ones instead of replacing them.
    g.setOptions(g.Options() | StringGrid::goTabs);
    // From the last column the step goes to the first data column of the next row, (4, 2) to (1,
    // 3), passing over fixed column 0. From the last cell it goes to (1, 1), and backwards from
    // there to (4, 4).
    g.setCurrentCell(4, 2);
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(1, 3));
    g.setCurrentCell(4, 4);
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(1, 1));
    QTest::keyClick(&g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(4, 4));
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(1, 1));
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(4, 4));
}

TEST(StringGrid, WithoutTheTabsOptionTabLeavesTheGrid)
{
    AnswerWindow w;
    // Replaces the whole option set, which drops the goTabs given by the set-up. Tab then falls to
    // Qt's own focus chain, where the line edit follows the grid.
    w.grid->setOptions(StringGrid::goVertLine);
    w.grid->setCurrentCell(2, 0);
    QTest::keyClick(w.grid, Qt::Key_Tab);
    EXPECT_EQ(w.grid->Col(), 2);
    EXPECT_TRUE(w.edit->hasFocus());
}

TEST(StringGrid, EnterAndEscapeGoOnToTheWindow)
{
    AnswerWindow w;
    struct KeyLog : QObject {
        QList<int> keys;
        // A key sent to the grid reaches the window only if the grid ignores it and Qt hands it on
        // to the parent. Returning false lets the event continue, so the filter only listens.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                keys << static_cast<QKeyEvent*>(e)->key();
            return false;
        }
    } log;
    w.window.installEventFilter(&log);
    QTest::keyClick(w.grid, Qt::Key_Return);
    QTest::keyClick(w.grid, Qt::Key_Escape);
    // The grid uses this key itself, so it must be absent from the log. Without it, a grid that
    // passed on every key would go unnoticed.
    QTest::keyClick(w.grid, Qt::Key_Right);
    EXPECT_EQ(log.keys, (QList<int>{Qt::Key_Return, Qt::Key_Escape}));
}

TEST(StringGrid, MousePressMakesThePressedCellCurrentTakesTheFocusAndIsReported)
{
    AnswerWindow w;
    // The window starts with the grid focused. Moving the focus away first makes the later check
    // prove that the press brought it back.
    w.edit->setFocus();
    QSignalSpy down(w.grid, &StringGrid::mouseDown);
    const QPoint inCell3 = w.grid->CellRect(3, 0).center();
    QTest::mousePress(w.grid, Qt::LeftButton, Qt::ShiftModifier, inCell3);
    QTest::mouseRelease(w.grid, Qt::LeftButton, Qt::ShiftModifier, inCell3);
    EXPECT_EQ(w.grid->Col(), 3);
    EXPECT_TRUE(w.grid->hasFocus());
    // Fatal, because the lines below index the first signal. Its arguments are the button, the
    // modifiers and the position in the grid's own coordinates.
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toPoint(), inCell3);

    // The strip right of the last cell is no cell: nothing moves, the press
    // is still reported.
    QTest::mouseClick(w.grid, Qt::LeftButton, {}, QPoint(436, 10));
    EXPECT_EQ(w.grid->Col(), 3);
    EXPECT_EQ(down.count(), 2);

    // The right button moves the current cell just as the left one does.
    QTest::mouseClick(w.grid, Qt::RightButton, {}, w.grid->CellRect(6, 0).center());
    EXPECT_EQ(w.grid->Col(), 6);
    EXPECT_EQ(down.count(), 3);
}

TEST(StringGrid, FramesLastUntilTheirCellIsWrittenOrTheCurrentCellMovesOnOrOff)
{
    Timpgrid g;
    setUpAnswerRow(g);
    // Keeps the current cell away from the cells framed next, so that only the steps below can
    // remove a frame.
    g.setCurrentCell(0, 0);
    const QColor red(255, 0, 0);

    g.frameCell(3, 0, red);
    g.frameCell(5, 0, red);
    const QImage img = probe::grab(&g);
    // The cell spans x 164 to 216. Its left, right and top edges must be red and the pixel one
    // step inside white, which makes the frame one pixel wide. The bottom edge, y 31, lies outside
    // the 30 pixel high grid and cannot be read.
    const QRect r3 = g.CellRect(3, 0);
    EXPECT_TRUE(probe::sameRgb(img.pixel(r3.left(), r3.top() + 10), red));
    EXPECT_TRUE(probe::sameRgb(img.pixel(r3.right(), r3.top() + 10), red));
    EXPECT_TRUE(probe::sameRgb(img.pixel(r3.left() + 20, r3.top()), red));
    EXPECT_TRUE(probe::sameRgb(img.pixel(r3.left() + 1, r3.top() + 10), Qt::white));

    g.setCells(4, 0, "V");  // another cell
    EXPECT_TRUE(g.hasFrame(3, 0));
    g.setCells(3, 0, "ii");
    EXPECT_FALSE(g.hasFrame(3, 0));
    g.frameCell(3, 0, red);
    g.setCells(3, 0, "ii");  // the same entry again still redraws the cell
    EXPECT_FALSE(g.hasFrame(3, 0));

    g.frameCell(2, 0, red);
    g.setCurrentCell(2, 0);  // onto it
    EXPECT_FALSE(g.hasFrame(2, 0));
    g.frameCell(2, 0, red);
    // Both ends of a move lose their frame, the cell left and the cell entered. Cell 5 takes no
    // part in any step and keeps its frame to the end.
    g.setCurrentCell(3, 0);  // off it
    EXPECT_FALSE(g.hasFrame(2, 0));
    EXPECT_TRUE(g.hasFrame(5, 0));

    // Checks that the frames are gone from the picture too, not just from the grid's records.
    // White has full green and so fails the test for red; the search in cell 5 shows that it does
    // find a frame that is there.
    const QImage after = probe::grab(&g);
    EXPECT_TRUE(probe::box(after, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80; },
                           g.CellRect(2, 0).united(g.CellRect(3, 0)))
                    .isNull());
    EXPECT_FALSE(probe::box(after, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80; }, g.CellRect(5, 0))
                     .isNull());
}

// What a press took can be put back (a double-click that hears a bar),
// but not where the cell was written since, nor after another move.
TEST(StringGrid, TheFramesAPressTookCanBePutBackUntilTheCellIsWrittenOrTheCursorMoves)
{
    AnswerWindow w;
    Timpgrid& g = *w.grid;
    const QColor red(255, 0, 0);
    // Lists the framed columns in ascending order, so that each step can compare the whole row at
    // once.
    auto framed = [&g] {
        QList<int> cols;
        for (int c = 0; c < 8; ++c)
            if (g.hasFrame(c, 0))
                cols << c;
        return cols;
    };
    auto frame = [&](const QList<int>& cols) {
        for (int c : cols)
            g.frameCell(c, 0, red);
    };
    auto press = [&g](int col) { QTest::mouseClick(&g, Qt::LeftButton, {}, g.CellRect(col, 0).center()); };
    // A full click, then the double-click event on the same cell. That second event must not
    // discard the frames its first press took, or the restore below would bring nothing back.
    auto doubleClick = [&](int col) {
        press(col);
        QTest::mouseDClick(&g, Qt::LeftButton, {}, g.CellRect(col, 0).center());
    };

    g.setCurrentCell(3, 0);
    frame({3, 5, 6});
    doubleClick(5);  // off 3, onto 5
    EXPECT_EQ(framed(), QList<int>{6});
    g.restorePressedFrames();
    EXPECT_EQ(framed(), (QList<int>{3, 5, 6}));
    EXPECT_EQ(g.frameColour(3, 0), red);
    g.restorePressedFrames();  // once only
    EXPECT_EQ(framed(), (QList<int>{3, 5, 6}));

    // The press takes 5 and 6. Writing cell 6 cancels its share alone, so the restore brings back
    // 5, and 3 was never touched.
    press(6);  // off 5, onto 6; a cell written since the press keeps no frame
    g.setCells(6, 0, "IV");
    g.restorePressedFrames();
    EXPECT_EQ(framed(), (QList<int>{3, 5}));

    // Moves from 6 to 3 and takes the frame of 3. The key then moves on to 4, after which the
    // restore finds nothing, and only 5 is left.
    press(3);
    QTest::keyClick(&g, Qt::Key_Right);  // another move: what the press took is gone
    g.restorePressedFrames();
    EXPECT_EQ(framed(), QList<int>{5});

    frame({3});
    // Comes from cell 4 and takes the frame of 3. The second press replaces that record with an
    // empty one, although the current cell does not move.
    press(3);
    press(3);  // the next press, on the current cell, takes nothing, and is the last
    g.restorePressedFrames();
    EXPECT_EQ(framed(), QList<int>{5});
}

TEST(Timpgrid, SettingAPropertyToItsValueDoesNotRepaint)
{
    Timpgrid g;
    g.setLightColor(Qt::yellow);
    g.setFixedFont(QFont("Arial", 9));
    g.show();
    // Fatal, since an unexposed window does not paint and the checks for no repaint would then
    // pass without proving anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // Works off the paints caused by showing the window, which would otherwise be counted against
    // the first setter.
    probe::flush();

    struct Setter {
        const char* name;
        std::function<void()> same;
        std::function<void()> changed;
    };
    // The first action of an entry repeats the value in force, the second sets another. Where the
    // repeated value is a literal such as 0 or false, it must equal the one the grid starts with;
    // the light colour and the fixed font were set above for this. Changes stay in force for later
    // entries, so no property may appear twice.
    const Setter setters[] = {
        {"LightColor", [&] { g.setLightColor(Qt::yellow); }, [&] { g.setLightColor(Qt::cyan); }},
        {"DarkColor", [&] { g.setDarkColor(g.DarkColor()); }, [&] { g.setDarkColor(Qt::blue); }},
        {"GridLineColor", [&] { g.setGridLineColor(g.GridLineColor()); }, [&] { g.setGridLineColor(Qt::red); }},
        {"Justify", [&] { g.setJustify(0); }, [&] { g.setJustify(1); }},
        {"FixedJustify", [&] { g.setFixedJustify(0); }, [&] { g.setFixedJustify(2); }},
        {"ColFontColor", [&] { g.setColFontColor("clblue"); }, [&] { g.setColFontColor("clBlack"); }},
        {"offset", [&] { g.setOffset(0); }, [&] { g.setOffset(-3); }},
        {"FixedFont", [&] { g.setFixedFont(QFont("Arial", 9)); }, [&] { g.setFixedFont(QFont("Arial", 12)); }},
        {"FixedFontColor", [&] { g.setFixedFontColor(g.FixedFontColor()); }, [&] { g.setFixedFontColor(Qt::red); }},
        {"VertLab", [&] { g.setVertLab(false); }, [&] { g.setVertLab(true); }},
        {"Cells", [&] { g.setCells(1, 1, g.Cells(1, 1)); }, [&] { g.setCells(1, 1, "new"); }},
    };
    for (const Setter& s : setters) {
        const int before = g.paintCount();
        s.same();
        probe::flush();
        EXPECT_EQ(g.paintCount(), before) << s.name;
        // Shows that the counter does notice a real change of this property; without it, the check
        // for an unchanged count could pass for a grid that never repaints.
        s.changed();
        probe::flush();
        EXPECT_GT(g.paintCount(), before) << s.name;
    }
}

TEST(StringGrid, KeyboardMovesScrollTheCurrentCellIntoView)
{
    StringGrid g;
    g.setColCount(30);
    g.setRowCount(40);
    g.resize(200, 150);
    g.setCurrentCell(1, 1);
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(29, 39));
    // The last of 30 columns and 40 rows cannot fit in 200 x 150 together with the first ones. The
    // whole cell, not just a part, has to lie inside the client area.
    const QRect cell = g.CellRect(29, 39);
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_TRUE(g.clientRect().contains(cell));
    EXPECT_GT(g.LeftCol(), 1);
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    // Column 0 and row 0 are fixed, so a grid scrolled fully back reports 1 for both.
    EXPECT_EQ(g.LeftCol(), 1);
    EXPECT_EQ(g.TopRow(), 1);
}
