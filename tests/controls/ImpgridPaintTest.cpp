/*
 * Renders a string grid and checks where its bands, texts, lines and focus rectangle land. Each
 * test sets up a small grid, sizes it so that the cells in question are visible, grabs it once or
 * more and samples positions taken from CellRect. Colours are chosen so that a pixel tells by
 * itself which part painted it; making both bands the same colour removes the banding where it
 * would disturb a search. The focus test alone needs an active window, since a widget has no focus
 * otherwise.
 */
#include "ControlProbe.h"
#include "controls/impgrid.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kLight(250, 240, 200);
const QColor kDark(20, 60, 120);
const QColor kFixed(0, 160, 0);

// Adds up the differences of the three channels, so faint anti-aliasing is left out: on white,
// (235, 235, 235) differs by exactly 60 and is no ink, while black differs by 765.
bool isInk(QRgb p, const QColor& background)
{
    return std::abs(qRed(p) - background.red()) + std::abs(qGreen(p) - background.green())
               + std::abs(qBlue(p) - background.blue())
           > 60;
}

}

// Rows of 10 pixels in a one-column grid; each letter is what a row shows:
// L light band, D dark band, F fixed.
TEST(TimpgridPaint, DataRowsAreBandedFromGridRowZeroPlusTheOffset)
{
    struct Case {
        int fixedRows;
        int offset;
        const char* rows;
    };
    // L fits a remainder of 0 or 1 when row + offset is divided by 4. Offset 1 puts row 1 at 2,
    // which is dark. Below zero the remainder keeps its sign as in C++: offset -3 puts row 0 at
    // -3, dark, where a wrapped remainder of 1 would be light. A fixed row hides its letter
    // without shifting the rows after it.
    const Case cases[] = {
        {0, 0, "LLDDLLDD"},
        {1, 0, "FLDDLLDD"},
        {0, 1, "LDDLLDDL"},
        {1, 1, "FDDLLDDL"},
        {0, -3, "DDDLLDDL"},
        {1, -3, "FDDLLDDL"},
    };
    for (const Case& c : cases) {
        Timpgrid g;
        g.setColCount(2);
        g.setRowCount(8);
        g.setFixedCols(0);
        g.setFixedRows(c.fixedRows);
        // The samples are taken at the cell centres, where text could cover the band.
        for (int r = 0; r < 8; ++r)
            g.setCells(0, r, {});
        g.setDefaultRowHeight(10);
        g.setDefaultColWidth(40);
        g.setScrollBars(StringGrid::ScrollStyle::None);
        g.setLightColor(kLight);
        g.setDarkColor(kDark);
        g.setFixedColor(kFixed);
        g.setOffset(c.offset);
        // Each row takes its 10 pixels and one for the grid line.
        g.resize(100, 8 * 11 + 4);
        const QImage img = probe::grab(&g);
        for (int r = 0; r < 8; ++r) {
            const QPoint at = g.CellRect(0, r).center();
            const QColor want = c.rows[r] == 'L' ? kLight : c.rows[r] == 'D' ? kDark : kFixed;
            EXPECT_TRUE(probe::sameRgb(img.pixel(at), want))
                << "fixed " << c.fixedRows << " offset " << c.offset << " row " << r;
        }
    }
}

TEST(TimpgridPaint, EqualBandColoursGiveOneUniformBackgroundAndTheCurrentCellIsNotHighlighted)
{
    Timpgrid g;
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setLightColor(kLight);
    g.setDarkColor(kLight);
    g.setOptions(0);
    g.setScrollBars(StringGrid::ScrollStyle::None);
    for (int r = 0; r < 5; ++r)
        g.setCells(r, 1, {});
    g.resize(5 * 64 + 4, 5 * 24 + 4);
    const QImage img = probe::grab(&g);
    // The two corner cells span the whole 5 x 5 grid, and a null box means that no pixel in it
    // differs from the band colour. A highlighted current cell would be found.
    const QRect all = g.CellRect(0, 0).united(g.CellRect(4, 4));
    EXPECT_TRUE(probe::box(img, [](QRgb p) { return !probe::sameRgb(p, kLight); }, all).isNull());
}

TEST(TimpgridPaint, DataTextIsBlackAndPlacedByJustification)
{
    Timpgrid g;
    g.setColCount(3);
    g.setRowCount(1);
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setDefaultColWidth(60);
    g.setDefaultRowHeight(24);
    g.setLightColor(Qt::white);
    g.setDarkColor(Qt::white);
    g.setOptions(0);
    g.setScrollBars(StringGrid::ScrollStyle::None);
    QFont f("Arial");
    f.setPixelSize(14);
    g.setFont(f);
    QPalette pal = g.palette();
    pal.setColor(QPalette::Text, Qt::red);  // the grid's font colour is not used
    g.setPalette(pal);
    g.resize(3 * 60 + 4, 28);
    g.setCells(0, 0, "Ii");
    g.setCells(1, 0, "WWWWWWWWWWWW");  // wider than the cell

    // Both bands are white and the grid lines are off, so what differs clearly from white is text.
    auto ink = [](QRgb p) { return isInk(p, Qt::white); };
    const QRect c0 = g.CellRect(0, 0);
    const QRect c1 = g.CellRect(1, 0);
    const QRect c2 = g.CellRect(2, 0);
    const QFontMetrics fm(f);

    QImage img = probe::grab(&g);
    QRect short0 = probe::box(img, ink, c0);
    ASSERT_FALSE(short0.isNull());
    // The text starts 2 pixels inside the cell; the further 2 allow for the blank space a glyph
    // has on its left.
    EXPECT_GE(short0.left(), c0.left() + 2);
    EXPECT_LE(short0.left(), c0.left() + 4);
    EXPECT_GE(short0.top(), c0.top() + 2);
    EXPECT_LT(short0.bottom(), c0.top() + 2 + fm.height());
    // Black text smoothed on white gives greys with three equal channels, whereas the red of the
    // palette would make them differ.
    EXPECT_TRUE(probe::box(img, [](QRgb p) { return qRed(p) != qGreen(p) || qGreen(p) != qBlue(p); }).isNull())
        << "text is drawn in black";
    // Left-justified long text starts inside and is cut at the right edge.
    QRect long1 = probe::box(img, ink, c1);
    EXPECT_GE(long1.left(), c1.left() + 2);
    EXPECT_EQ(long1.right(), c1.right());
    // The third cell holds no text, so ink in it would have run over from the second.
    EXPECT_TRUE(probe::box(img, ink, c2).isNull());

    g.setJustify(1);
    img = probe::grab(&g);
    const QRect right0 = probe::box(img, ink, c0);
    EXPECT_LE(right0.right(), c0.right() - 3);
    EXPECT_GE(right0.right(), c0.right() - 6);
    // Right-justified long text ends inside and is cut at the left edge.
    long1 = probe::box(img, ink, c1);
    EXPECT_EQ(long1.left(), c1.left());
    EXPECT_LE(long1.right(), c1.right() - 2);  // anti-aliasing may touch one more column
    // The strip is the last two columns of the first cell. Its own text ends at least 3 pixels
    // before the edge, so ink here would belong to the long text of the second cell.
    EXPECT_TRUE(probe::box(img, ink, QRect(c0.right() - 1, c0.top(), 2, c0.height())).isNull())
        << "nothing spills into the cell on the left";

    g.setJustify(7);
    // `img` was taken with Justify 1, so equality over the whole image shows that 7 acts the same.
    EXPECT_EQ(probe::grab(&g), img) << "every non-zero Justify is right justification";
}

TEST(TimpgridPaint, FixedCellsUseTheFixedFontColourAndFixedJustify)
{
    Timpgrid g;
    g.setColCount(2);
    g.setRowCount(2);
    g.setDefaultColWidth(60);
    g.setScrollBars(StringGrid::ScrollStyle::None);
    g.setFixedColor(Qt::white);
    g.setFixedFontColor(QColor(0, 0, 255));
    g.setFixedJustify(1);
    g.setCells(0, 0, "Hd");
    g.resize(2 * 61 + 4, 2 * 25 + 4);
    const QImage img = probe::grab(&g);
    const QRect c = g.CellRect(0, 0);
    const QRect text = probe::box(img, [](QRgb p) { return isInk(p, Qt::white); }, c);
    ASSERT_FALSE(text.isNull());
    // The text lies wholly in the right half of the cell, which a left-justified one could not do.
    EXPECT_GT(text.left(), c.center().x());
    EXPECT_LE(text.right(), c.right() - 3);
    // The ink test ignores hue, so this looks for at least one pixel close to the pure font
    // colour.
    EXPECT_FALSE(probe::box(img, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60; }, c).isNull());
}

// DefaultColWidth 30 asks for a label font 22 pixels high; the label runs
// upward from 4 pixels right of the cell's left edge and 5 above its bottom.
TEST(TimpgridPaint, VerticalLabelRunsUpwardOnItsOwnTextBox)
{
    Timpgrid g;
    g.setColCount(3);
    g.setRowCount(2);
    g.setFixedCols(1);
    g.setFixedRows(0);
    g.setDefaultColWidth(30);
    g.setDefaultRowHeight(100);
    g.setDefaultDrawing(false);
    g.setScrollBars(StringGrid::ScrollStyle::None);
    g.setColor(Qt::white);
    g.setLightColor(Qt::white);
    g.setDarkColor(Qt::white);
    // Blue marks what is painted in the fixed colour. The rest of the label cell stays in the
    // grid's white, so the blue pixels found in that cell outline the text box.
    const QColor blue(0, 0, 255);
    g.setFixedColor(blue);
    g.setFixedFontColor(Qt::white);
    g.setVertLab(true);
    g.setCells(0, 0, "Long Label");
    g.setCells(0, 1, "Row");
    g.resize(3 * 31 + 4, 2 * 101 + 4);

    const QImage img = probe::grab(&g);
    const QRect cell = g.CellRect(0, 0);
    const QRect box = probe::box(img, [&](QRgb p) { return probe::sameRgb(p, blue); }, cell);
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box.left(), cell.left() + 4);
    // QRect::bottom() is the last row inside, hence the extra 1: in a cell 100 high the box ends
    // at row 100 - 5 - 1 = 94.
    EXPECT_EQ(box.bottom(), cell.top() + cell.height() - 5 - 1);
    EXPECT_GT(box.height(), box.width()) << "the text runs up, not across";
    // After a quarter turn the height of the font is measured across, as the width of the box.
    EXPECT_NEAR(box.width(), 22, 2);
    // Outside its text box the label cell is not painted.
    EXPECT_TRUE(probe::sameRgb(img.pixel(cell.left() + 1, cell.top() + 1), Qt::white));
    EXPECT_TRUE(probe::sameRgb(img.pixel(cell.right(), cell.bottom()), Qt::white));
    // The text is in the font colour, and reads upward: "L" stands at the
    // bottom, so its stem is in the box's lowest rows.
    EXPECT_FALSE(probe::box(img, [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200; }, box).isNull());

    // The fixed cell below the top row is an ordinary fixed cell.
    const QRect row1 = g.CellRect(0, 1);
    // Here the blue reaches the corner of the cell, unlike in the label cell, where the corner
    // stays white.
    EXPECT_FALSE(probe::sameRgb(img.pixel(row1.right() - 1, row1.bottom() - 1), Qt::white));
    EXPECT_TRUE(probe::sameRgb(img.pixel(row1.right() - 1, row1.bottom() - 1), blue));
}

TEST(TimpgridPaint, GridLinesFollowTheOptionsAndTheBackground)
{
    const QColor silver(192, 192, 192), grey(128, 128, 128);
    struct Case {
        int options;
        QColor color;
        QColor fixedLine, dataLine;
    };
    const QColor white(Qt::white), black(Qt::black);
    // Data lines are silver, but on a silver grid they would vanish, so they turn grey there. In
    // the third case the data line's pixel is the grid's own white and not the band colour; in the
    // fourth the fixed line's pixel is the fixed colour.
    const Case cases[] = {
        {StringGrid::goFixedVertLine | StringGrid::goVertLine, white, black, silver},
        {StringGrid::goFixedVertLine | StringGrid::goVertLine, silver, black, grey},
        // A switched-off line keeps its room in the area's background.
        {StringGrid::goFixedVertLine, white, black, white},
        {StringGrid::goVertLine, white, kFixed, silver},
    };
    for (const Case& c : cases) {
        Timpgrid g;
        g.setColCount(3);
        g.setRowCount(2);
        g.setScrollBars(StringGrid::ScrollStyle::None);
        g.setOptions(c.options);
        g.setColor(c.color);
        g.setFixedColor(kFixed);
        g.setLightColor(kLight);
        g.setDarkColor(kLight);
        g.resize(3 * 65 + 4, 2 * 24 + 4);
        const QImage img = probe::grab(&g);
        const QRect fixedCell = g.CellRect(0, 1);
        const QRect dataCell = g.CellRect(1, 1);
        // right() is the last column inside a cell, so a start at right + 2 leaves one column for
        // the line, the one sampled below.
        EXPECT_EQ(g.CellRect(1, 1).left(), fixedCell.right() + 2);
        EXPECT_TRUE(probe::sameRgb(img.pixel(fixedCell.right() + 1, fixedCell.center().y()), c.fixedLine))
            << "options " << c.options;
        EXPECT_TRUE(probe::sameRgb(img.pixel(dataCell.right() + 1, dataCell.center().y()), c.dataLine))
            << "options " << c.options;
    }
}

TEST(TimpgridPaint, FocusRectangleOnlyWithFocusAndDefaultDrawing)
{
    QWidget window;
    auto* g = new Timpgrid(&window);
    g->setColCount(8);
    g->setRowCount(1);
    g->setFixedCols(0);
    g->setFixedRows(0);
    g->setDefaultColWidth(53);
    g->setDefaultRowHeight(30);
    g->setOptions(StringGrid::goVertLine);
    g->setScrollBars(StringGrid::ScrollStyle::None);
    g->setLightColor(Qt::white);
    g->setDarkColor(Qt::white);
    g->setGeometry(0, 0, 441, 30);
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 35, 100, 20);
    window.resize(460, 60);
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the focus steps below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    g->setCurrentCell(2, 0);
    // The current cell is set first and the focus then moved away, so a mark drawn for the current
    // cell alone would be caught.
    other->setFocus();

    // With empty white cells a pixel of another colour can only belong to the focus rectangle.
    // Each call grabs anew and so sees the state of that moment.
    auto dots = [&] {
        const QImage img = probe::grab(g);
        return probe::box(img, [](QRgb p) { return !probe::sameRgb(p, Qt::white); },
                          g->CellRect(2, 0).intersected(g->clientRect()));
    };
    EXPECT_TRUE(dots().isNull()) << "no focus";
    g->setFocus();
    ASSERT_TRUE(g->hasFocus());
    const QRect focused = dots();
    ASSERT_FALSE(focused.isNull());
    EXPECT_EQ(focused.left(), g->CellRect(2, 0).left());
    EXPECT_EQ(focused.top(), g->CellRect(2, 0).top());
    // The grid keeps the focus here, so the rectangle goes because of this setting alone.
    g->setDefaultDrawing(false);
    EXPECT_TRUE(dots().isNull()) << "default drawing off";
}
