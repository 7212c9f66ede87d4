/*
 * Draws and steers a grid of text cells with fixed header cells, a current cell, an optional range
 * selection and coloured frames on single cells. Geometry is worked out afresh from sizes, options
 * and scroll position through a short-lived Axis per direction, which painting, hit testing and
 * scrolling share. Setters that change sizes or counts end in layoutScrollBars() and a repaint,
 * while keys, mouse and program moves meet in moveCurrent(), which clamps, drops frames and
 * scrolls. Fixed counts stay below the cell counts, so a data cell exists to be current.
 */
#include "controls/StringGrid.h"

#include "controls/AccessibleEvents.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kBorder = 2;  // the sunken three-dimensional edge

const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

}

// One direction of the layout: columns across or rows down. Fixed cells
// stand first, then the data cells from the first scrolled one; each cell
// is followed by its grid line.
struct StringGrid::Axis {
    // An Axis is a snapshot: after a scroll, a resize or a change of options it has to be taken
    // anew from horz() or vert().
    const StringGrid* grid = nullptr;
    bool rows = false;
    int start = 0;  // first pixel of the client area
    int end = 0;    // one past its last pixel
    int line = 0;   // effective grid-line width
    int fixed = 0;
    int first = 0;  // first data cell in view
    int count = 0;

    int size(int i) const { return rows ? grid->RowHeights(i) : grid->ColWidths(i); }

    // First pixel after the fixed cells and their lines. With start 2, two fixed cells of 20 and a
    // line of 1 it is 2 + 21 + 21 = 44. It is not cut at end, so it can lie past the client area
    // when the fixed cells overfill it.
    int fixedBoundary() const
    {
        int pos = start;
        for (int i = 0; i < fixed; ++i)
            pos += size(i) + line;
        return pos;
    }

    // Leading edge of cell i, or nothing when it is scrolled away or lies
    // wholly past the client area.
    std::optional<int> cellStart(int i) const
    {
        if (i < 0 || i >= count)
            return std::nullopt;
        int pos = start;
        if (i < fixed) {
            for (int j = 0; j < i; ++j)
                pos += size(j) + line;
        } else {
            // Data cells before the first scrolled one have no place on screen, while fixed cells
            // keep theirs however far the grid is scrolled.
            if (i < first)
                return std::nullopt;
            pos = fixedBoundary();
            // Stopping at end keeps the walk short for a cell far past the view; the test below
            // then turns that position into nothing.
            for (int j = first; j < i && pos < end; ++j)
                pos += size(j) + line;
        }
        if (pos >= end)
            return std::nullopt;
        return pos;
    }

    // Where drawn cells and their lines stop (never past the client area).
    int gridBoundary() const
    {
        int pos = fixedBoundary();
        for (int j = first; j < count && pos < end; ++j)
            pos += size(j) + line;
        return std::min(pos, end);
    }

    // The cell a coordinate falls on; a grid line belongs to the cell
    // before it.
    int cellAt(int n) const
    {
        if (n < start || n >= end)
            return -1;
        // With start 0, one fixed cell of 20, a line of 1, first 5 and data cells of 30, the
        // boundary is 21. Pixel 20 is the fixed cell's line and gives 0, pixel 21 gives 5, and
        // pixel 52 gives 6, because cell 5 and its line end at 51.
        const int fb = fixedBoundary();
        int pos = start;
        int from = 0;
        int to = fixed;
        if (n >= fb) {
            pos = fb;
            from = first;
            to = count;
        }
        for (int i = from; i < to; ++i) {
            pos += size(i) + line;
            if (n < pos)
                return i;
        }
        // Blank room after the last cell gives -1, the same answer as a point outside the client
        // area.
        return -1;
    }

    // Cells in draw order: the fixed ones, then the data cells in view.
    template <class F>
    void forEachVisible(F&& f) const
    {
        // Calls f with the index, the leading pixel and whether the cell is fixed. The last cell
        // may reach past end, so callers that paint rely on clipping.
        int pos = start;
        for (int i = 0; i < fixed && pos < end; ++i) {
            f(i, pos, true);
            pos += size(i) + line;
        }
        pos = std::max(pos, fixedBoundary());
        for (int i = first; i < count && pos < end; ++i) {
            f(i, pos, false);
            pos += size(i) + line;
        }
    }
};

StringGrid::StringGrid(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background before a paint, so whatever paintEvent() leaves untouched
    // keeps its old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    color_ = palette().color(QPalette::Base);
    fixedColor_ = palette().color(QPalette::Button);

    hBar_ = new QScrollBar(Qt::Horizontal, this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    // Without a focus policy a click on a bar leaves the keyboard focus where it was.
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    // Bar values are column and row indices, not pixels. The flag marks values the grid writes
    // itself, which must not come back as a scroll by the user.
    connect(hBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncingBars_ || v == leftCol_)
            return;
        leftCol_ = v;
        update();
    });
    connect(vBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncingBars_ || v == topRow_)
            return;
        topRow_ = v;
        update();
    });
    resize(defaultColWidth_ * 3, defaultRowHeight_ * 3);
}

StringGrid::~StringGrid() = default;

// ---- cells and counts ---------------------------------------------------

void StringGrid::setColCount(int n)
{
    n = std::max(1, n);
    if (n == ColCount())
        return;
    cells_.setColCount(n);
    // The fixed columns give way so that a data column remains: 3 fixed columns and n = 2 leave 1.
    // clampCurrent() needs this, since std::clamp requires a lower bound not above its upper one.
    if (fixedCols_ >= n)
        fixedCols_ = n - 1;
    cellsReplaced();
}

void StringGrid::setRowCount(int n)
{
    n = std::max(1, n);
    if (n == RowCount())
        return;
    cells_.setRowCount(n);
    if (fixedRows_ >= n)
        fixedRows_ = n - 1;
    cellsReplaced();
}

void StringGrid::setShower(Shower shower)
{
    shower_ = std::move(shower);
    update();
}

QString StringGrid::shownCell(int col, int row) const
{
    // Fixed cells give their stored text even with a shower set; only data cells pass through it.
    const QString text = Cells(col, row);
    return shower_ && col >= fixedCols_ && row >= fixedRows_ ? shower_(text) : text;
}

void StringGrid::setCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0)
        return;
    // Writing a cell repaints it, which takes away any frame drawn on it.
    dropFrame(col, row);
    // A frame taken by a press must not return through restorePressedFrames() once the cell is
    // written. This and the drop above come before the comparison, so writing the same text also
    // removes the frame, though cellsChanged() is not emitted.
    pressDropped_.remove({col, row});
    if (cells_.cell(col, row) == text)
        return;
    cells_.setCell(col, row, text);
    updateCell(col, row);
    AccessibleEvents::cellTextChanged(this, col, row);
    emit cellsChanged();
}

// Called after a change of counts. The fixed counts are settled first because clampCurrent() uses
// them as lower bounds, and all frames go because they are keyed by positions that may no longer
// exist.
void StringGrid::cellsReplaced()
{
    fixedCols_ = std::min(fixedCols_, ColCount() - 1);
    fixedRows_ = std::min(fixedRows_, RowCount() - 1);
    frames_.clear();
    pressDropped_.clear();
    clampCurrent();
    layoutScrollBars();
    update();
    emit cellsChanged();
}

void StringGrid::setFixedCols(int n)
{
    // At least one data column is kept, so asking for 5 fixed columns in a grid of 3 gives 2.
    n = std::clamp(n, 0, ColCount() - 1);
    if (n == fixedCols_)
        return;
    fixedCols_ = n;
    resetToFirstDataCell();
}

void StringGrid::setFixedRows(int n)
{
    n = std::clamp(n, 0, RowCount() - 1);
    if (n == fixedRows_)
        return;
    fixedRows_ = n;
    resetToFirstDataCell();
}

// New fixed counts scroll back to the start and make the first data cell
// current, as the toolkit grid does.
void StringGrid::resetToFirstDataCell()
{
    pressDropped_.clear();
    // Frames on the old and the new current cell leave the map directly instead of through
    // dropFrame(), as the repaint at the end covers the whole grid.
    frames_.remove({col_, row_});
    leftCol_ = anchorCol_ = col_ = fixedCols_;
    topRow_ = anchorRow_ = row_ = fixedRows_;
    frames_.remove({col_, row_});
    layoutScrollBars();
    update();
}

void StringGrid::clampCurrent()
{
    const int maxCol = ColCount() - 1;
    const int maxRow = RowCount() - 1;
    col_ = std::clamp(col_, fixedCols_, maxCol);
    row_ = std::clamp(row_, fixedRows_, maxRow);
    anchorCol_ = std::clamp(anchorCol_, fixedCols_, maxCol);
    anchorRow_ = std::clamp(anchorRow_, fixedRows_, maxRow);
    // The scroll limits here still rest on the present bars; cellsReplaced() calls
    // layoutScrollBars() next, which clamps again once the bars are settled.
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeftCol()));
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTopRow()));
}

// ---- sizes and looks ----------------------------------------------------

void StringGrid::setDefaultColWidth(int w)
{
    w = std::max(0, w);
    // An unchanged default returns before the reset below, so widths set for single columns
    // survive it.
    if (w == defaultColWidth_)
        return;
    defaultColWidth_ = w;
    colWidths_.clear();  // as the toolkit grid: a new default resets every column
    layoutScrollBars();
    update();
}

void StringGrid::setDefaultRowHeight(int h)
{
    h = std::max(0, h);
    if (h == defaultRowHeight_)
        return;
    defaultRowHeight_ = h;
    rowHeights_.clear();
    layoutScrollBars();
    update();
}

int StringGrid::ColWidths(int col) const
{
    // A stored -1, or an index past the end of the list, means the column has no width of its own.
    if (col >= 0 && col < int(colWidths_.size()) && colWidths_[col] >= 0)
        return colWidths_[col];
    return defaultColWidth_;
}

void StringGrid::setColWidths(int col, int w)
{
    // Zero is accepted as a width, while a negative one is ignored because -1 is the mark for the
    // default. The column is not held against ColCount(), so a width can be stored ahead of its
    // column.
    if (col < 0 || w < 0 || ColWidths(col) == w)
        return;
    // Columns skipped over are filled with the default mark: setting column 3 to 50 in an empty
    // list stores -1, -1, -1, 50.
    if (col >= int(colWidths_.size()))
        colWidths_.resize(col + 1, -1);
    colWidths_[col] = w;
    layoutScrollBars();
    update();
}

int StringGrid::RowHeights(int row) const
{
    if (row >= 0 && row < int(rowHeights_.size()) && rowHeights_[row] >= 0)
        return rowHeights_[row];
    return defaultRowHeight_;
}

void StringGrid::setRowHeights(int row, int h)
{
    // Follows the rules of setColWidths(): zero is a height, a negative one is ignored, and the
    // row may lie beyond the present count.
    if (row < 0 || h < 0 || RowHeights(row) == h)
        return;
    if (row >= int(rowHeights_.size()))
        rowHeights_.resize(row + 1, -1);
    rowHeights_[row] = h;
    layoutScrollBars();
    update();
}

void StringGrid::setGridlinewidth(int w)
{
    w = std::max(0, w);
    if (w == gridLineWidth_)
        return;
    gridLineWidth_ = w;
    layoutScrollBars();
    update();
}

void StringGrid::setOptions(int options)
{
    if (options == options_)
        return;
    options_ = options;
    // Without range selection the anchor joins the current cell, so switching the option on again
    // later starts from one cell and not from an old range.
    if (!(options_ & goRangeSelect)) {
        anchorCol_ = col_;
        anchorRow_ = row_;
    }
    // The options decide through lineWidth() whether grid lines take room, so cell positions and
    // the need for bars can change with them.
    layoutScrollBars();
    update();
}

void StringGrid::setScrollBars(ScrollStyle style)
{
    if (style == scrollStyle_)
        return;
    scrollStyle_ = style;
    layoutScrollBars();
    update();
}

void StringGrid::setBorder(BorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    layoutScrollBars();
    update();
}

void StringGrid::setColor(const QColor& c)
{
    if (c == color_)
        return;
    color_ = c;
    update();
}

void StringGrid::setFixedColor(const QColor& c)
{
    if (c == fixedColor_)
        return;
    fixedColor_ = c;
    update();
}

void StringGrid::setDefaultDrawing(bool on)
{
    if (on == defaultDrawing_)
        return;
    defaultDrawing_ = on;
    update();
}

// ---- layout -------------------------------------------------------------

// Either option of a direction gives the lines their room; which of them
// are drawn is decided per area when painting.
int StringGrid::lineWidth(bool vertical) const
{
    const int opts = vertical ? (goFixedVertLine | goVertLine) : (goFixedHorzLine | goHorzLine);
    return (options_ & opts) ? gridLineWidth_ : 0;
}

QRect StringGrid::innerRect() const
{
    const int b = borderStyle_ == BorderStyle::Single ? kBorder : 0;
    return rect().adjusted(b, b, -b, -b);
}

// What is left for cells inside the border and beside the bars. It reads the bars' actual sizes,
// so they have to be placed before the result can be relied on.
QRect StringGrid::clientRect() const
{
    QRect r = innerRect();
    // isVisibleTo() also holds while the grid itself is still hidden, where isVisible() would be
    // false and the bar's room would be forgotten.
    if (vBar_->isVisibleTo(this))
        r.setRight(r.right() - vBar_->width());
    if (hBar_->isVisibleTo(this))
        r.setBottom(r.bottom() - hBar_->height());
    return r;
}

StringGrid::Axis StringGrid::horz() const
{
    const QRect c = clientRect();
    Axis a;
    a.grid = this;
    a.rows = false;
    a.start = c.left();
    // One past the last pixel, unlike QRect::right(), which is the last pixel itself; a negative
    // width counts as zero.
    a.end = c.left() + std::max(0, c.width());
    a.line = lineWidth(true);
    a.fixed = fixedCols_;
    a.first = leftCol_;
    a.count = ColCount();
    return a;
}

StringGrid::Axis StringGrid::vert() const
{
    const QRect c = clientRect();
    Axis a;
    a.grid = this;
    a.rows = true;
    a.start = c.top();
    a.end = c.top() + std::max(0, c.height());
    a.line = lineWidth(false);
    a.fixed = fixedRows_;
    a.first = topRow_;
    a.count = RowCount();
    return a;
}

// Each index is -1 on its own when its coordinate hits no cell, so callers have to test both.
void StringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    col = horz().cellAt(x);
    row = vert().cellAt(y);
}

// The rectangle leaves out the grid line and is not cut at the client area. It is empty when the
// cell is scrolled away or past the view, and also for a cell of zero width or height, so callers
// test isEmpty().
QRect StringGrid::CellRect(int col, int row) const
{
    const Axis h = horz();
    const Axis v = vert();
    const auto x = h.cellStart(col);
    const auto y = v.cellStart(row);
    if (!x || !y)
        return {};
    return QRect(*x, *y, ColWidths(col), RowHeights(row));
}

// The last scroll position that still fills the client area to its end.
int StringGrid::maxLeftCol() const
{
    const Axis h = horz();
    const int room = h.end - h.fixedBoundary();
    int used = 0;
    int c = ColCount();
    while (c > fixedCols_) {
        const int w = ColWidths(c - 1) + h.line;
        // The last column is taken even when it is wider than the room, so the result stays a
        // valid column index.
        if (used + w > room && c < ColCount())
            break;
        used += w;
        --c;
    }
    return std::max(fixedCols_, c);
}

// The same count from the bottom for rows; the last row is accepted whatever its height.
int StringGrid::maxTopRow() const
{
    const Axis v = vert();
    const int room = v.end - v.fixedBoundary();
    int used = 0;
    int r = RowCount();
    while (r > fixedRows_) {
        const int h = RowHeights(r - 1) + v.line;
        if (used + h > room && r < RowCount())
            break;
        used += h;
        --r;
    }
    return std::max(fixedRows_, r);
}

// Decides which bars are needed, places them, then brings the scroll position and the bar ranges
// in line. The order matters, because the scroll limits are measured on the client area that the
// placed bars leave.
void StringGrid::layoutScrollBars()
{
    const QRect inner = innerRect();
    bool needH = false;
    bool needV = false;
    // With another scroll style both needs stay false and the bars are hidden, but the scroll
    // position is still kept in range below.
    if (scrollStyle_ == ScrollStyle::Both) {
        int totalW = 0;
        for (int c = 0; c < ColCount(); ++c)
            totalW += ColWidths(c) + lineWidth(true);
        int totalH = 0;
        for (int r = 0; r < RowCount(); ++r)
            totalH += RowHeights(r) + lineWidth(false);
        const int barW = vBar_->sizeHint().width();
        const int barH = hBar_->sizeHint().height();
        // Each bar takes room from the other direction, so look twice.
        needH = totalW > inner.width();
        needV = totalH > inner.height() - (needH ? barH : 0);
        // With an inner area of 100 x 100, bars of 16, cells 90 wide and 120 high, the first look
        // finds only the vertical bar needed. It leaves 84 pixels, so the horizontal one is needed
        // too. needV needs no third look: needH can change here only where needV is already true.
        needH = totalW > inner.width() - (needV ? barW : 0);
    }
    const int barW = vBar_->sizeHint().width();
    const int barH = hBar_->sizeHint().height();
    hBar_->setVisible(needH);
    vBar_->setVisible(needV);
    // bottom() and right() are the last pixels inside, hence the + 1: with bottom 97 and a bar of
    // 16 the bar covers 82 to 97. With both bars shown, each stops short of the corner, which
    // paintEvent() fills.
    if (needH)
        hBar_->setGeometry(inner.left(), inner.bottom() - barH + 1, inner.width() - (needV ? barW : 0), barH);
    if (needV)
        vBar_->setGeometry(inner.right() - barW + 1, inner.top(), barW, inner.height() - (needH ? barH : 0));

    // Setting a range or a value makes a bar emit valueChanged(). The flag keeps the constructor's
    // handlers from taking that for a scroll while the positions are being settled.
    syncingBars_ = true;
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeftCol()));
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTopRow()));
    // The range starts at the first data column, so a bar's value can be used as leftCol_ without
    // conversion.
    hBar_->setRange(fixedCols_, std::max(fixedCols_, maxLeftCol()));
    vBar_->setRange(fixedRows_, std::max(fixedRows_, maxTopRow()));
    hBar_->setValue(leftCol_);
    vBar_->setValue(topRow_);
    syncingBars_ = false;
}

// Moves the view back if the cell lies before it, or forward in single steps until the cell fits.
// A fixed column or row needs no scrolling in its direction.
void StringGrid::scrollInView(int col, int row)
{
    const int oldLeft = leftCol_;
    const int oldTop = topRow_;
    const QRect c = clientRect();
    if (col >= fixedCols_) {
        if (col < leftCol_)
            leftCol_ = col;
        // CellRect() is measured from leftCol_, so it is asked again after each step. The loop
        // ends at the latest with col as the first data column, which shows the leading part of a
        // cell wider than the room.
        while (leftCol_ < col) {
            const QRect r = CellRect(col, std::max(row, 0));
            if (!r.isEmpty() && r.right() <= c.right())
                break;
            ++leftCol_;
        }
    }
    if (row >= fixedRows_) {
        if (row < topRow_)
            topRow_ = row;
        while (topRow_ < row) {
            const QRect r = CellRect(std::max(col, 0), row);
            if (!r.isEmpty() && r.bottom() <= c.bottom())
                break;
            ++topRow_;
        }
    }
    // The bars are set under the flag, so their handlers stay quiet and the repaint has to be
    // asked for here.
    if (leftCol_ != oldLeft || topRow_ != oldTop) {
        syncingBars_ = true;
        hBar_->setValue(leftCol_);
        vBar_->setValue(topRow_);
        syncingBars_ = false;
        update();
    }
}

void StringGrid::resizeEvent(QResizeEvent*)
{
    layoutScrollBars();
}

// ---- current cell and selection -----------------------------------------

void StringGrid::setCurrentCell(int col, int row)
{
    // The anchor goes along, so a move by the program leaves a single cell selected.
    moveCurrent(col, row, true);
}

// A rectangle in cells, not pixels, with both corners included. Anchor (1, 2) and current cell (3,
// 1) give columns 1 to 3 and rows 1 to 2. Without goRangeSelect it is the current cell alone.
QRect StringGrid::Selection() const
{
    if (!(options_ & goRangeSelect))
        return QRect(QPoint(col_, row_), QPoint(col_, row_));
    return QRect(QPoint(std::min(col_, anchorCol_), std::min(row_, anchorRow_)),
                 QPoint(std::max(col_, anchorCol_), std::max(row_, anchorRow_)));
}

// Targets outside the data cells are clamped to the nearest one, so callers may pass a row of -4
// or one past the end. With moveAnchor false and goRangeSelect set, the anchor stays and the
// selection stretches to the new cell.
void StringGrid::moveCurrent(int col, int row, bool moveAnchor)
{
    col = std::clamp(col, fixedCols_, ColCount() - 1);
    row = std::clamp(row, fixedRows_, RowCount() - 1);
    // Taken before col_ and row_ change, since Selection() reads them; the comparison at the end
    // depends on it.
    const QRect oldSel = Selection();
    const int oldCol = col_;
    const int oldRow = row_;
    const bool moved = col != col_ || row != row_;
    col_ = col;
    row_ = row;
    if (moveAnchor || !(options_ & goRangeSelect)) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
    if (moved) {
        // The current cell leaving or reaching a cell repaints both of them;
        // what a press took before is gone for good.
        pressDropped_.clear();
        dropFrame(oldCol, oldRow);
        dropFrame(col, row);
        // The old cell is marked for repaint while its position still follows the present scroll;
        // scrollInView() may shift everything afterwards.
        updateCell(oldCol, oldRow);
        updateCell(col, row);
        scrollInView(col, row);
    }
    // Stands outside the moved branch because the anchor alone can change the selection, as when a
    // plain click hits the current cell of a range.
    if (oldSel != Selection())
        update();
}

// ---- marks --------------------------------------------------------------

void StringGrid::frameCell(int col, int row, const QColor& colour)
{
    // A new frame replaces the one a press took, so a later restorePressedFrames() does not put
    // the old colour back over it.
    pressDropped_.remove({col, row});
    frames_[{col, row}] = colour;
    updateCell(col, row);
    AccessibleEvents::cellMarkChanged(this, col, row);
}

bool StringGrid::hasFrame(int col, int row) const
{
    return frames_.contains({col, row});
}

void StringGrid::restorePressedFrames()
{
    // The list is emptied into a local copy first, because frameCell() removes entries from
    // pressDropped_ and would otherwise change the map being walked.
    const auto dropped = std::exchange(pressDropped_, {});
    for (auto it = dropped.cbegin(); it != dropped.cend(); ++it)
        frameCell(it.key().first, it.key().second, it.value());
}

void StringGrid::dropFrame(int col, int row)
{
    // Repaint and accessibility event follow only when a frame was there, so callers can drop
    // without asking first.
    if (frames_.remove({col, row})) {
        updateCell(col, row);
        AccessibleEvents::cellMarkChanged(this, col, row);
    }
}

void StringGrid::updateCell(int col, int row)
{
    const QRect r = CellRect(col, row);
    // One pixel more on each side takes in what is drawn next to the cell. A cell out of view asks
    // for nothing.
    if (!r.isEmpty())
        update(r.adjusted(-1, -1, 1, 1));
}

// ---- painting -----------------------------------------------------------

void StringGrid::DrawCell(QPainter& p, int col, int row, const QRect& rect, int state)
{
    if (!defaultDrawing_)
        return;
    // The focused cell keeps the ordinary text colour, because paintEvent() does not put the
    // highlight behind it even when it is selected.
    const bool highlighted = (state & gdSelected) && !(state & gdFocused) && !(state & gdFixed);
    p.setFont(font());
    p.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    // Long text is cut at the cell's edge. The clip is not undone here: paintEvent() wraps the
    // call in save() and restore().
    p.setClipRect(rect, Qt::IntersectClip);
    // drawText() with a point takes the baseline, so the ascent is added: a cell top of 20 and an
    // ascent of 11 put it at 33.
    p.drawText(QPoint(rect.left() + 2, rect.top() + 2 + p.fontMetrics().ascent()), Cells(col, row));
}

// Paints the grid lines in four areas, divided where the fixed cells end: corner, fixed rows,
// fixed columns and data. Each area has its own options and colours.
void StringGrid::drawLines(QPainter& p, const Axis& h, const Axis& v) const
{
    const int hx = h.fixedBoundary();
    const int vy = v.fixedBoundary();
    const int gx = h.gridBoundary();
    const int gy = v.gridBoundary();
    // Silver lines would not show on a silver background, so that one colour gets grey lines.
    const QColor dataLine = color_.isValid() && color_.rgb() == kSilver.rgb() ? kGrey : kSilver;

    struct Area {
        int x0, y0, x1, y1;
        bool fixed;
    };
    const Area areas[] = {
        {h.start, v.start, hx, vy, true},
        {hx, v.start, gx, vy, true},
        {h.start, vy, hx, gy, true},
        {hx, vy, gx, gy, false},
    };
    for (const Area& a : areas) {
        // Without fixed rows or columns their areas have no extent and are passed over.
        if (a.x0 >= a.x1 || a.y0 >= a.y1)
            continue;
        const bool doHorz = options_ & (a.fixed ? goFixedHorzLine : goHorzLine);
        const bool doVert = options_ & (a.fixed ? goFixedVertLine : goVertLine);
        const QColor on = a.fixed ? Qt::black : dataLine;
        const QColor off = a.fixed ? fixedColor_ : color_;
        p.save();
        // The far edges are one past the area while QRect corners are included, hence the - 1. The
        // walks below run over all visible cells, and this clip keeps each area's lines to itself.
        p.setClipRect(QRect(QPoint(a.x0, a.y0), QPoint(a.x1 - 1, a.y1 - 1)), Qt::IntersectClip);
        // Lines that are switched off still take their room, in the
        // background colour of the area.
        if (v.line > 0) {
            const QColor c = doHorz ? on : off;
            v.forEachVisible([&](int i, int pos, bool) {
                const int y = pos + RowHeights(i);
                // The line begins right after the cell's height. An invalid colour paints nothing
                // and leaves the background paintEvent() has laid down.
                if (c.isValid())
                    p.fillRect(QRect(a.x0, y, a.x1 - a.x0, v.line), c);
            });
        }
        if (h.line > 0) {
            const QColor c = doVert ? on : off;
            h.forEachVisible([&](int i, int pos, bool) {
                const int x = pos + ColWidths(i);
                if (c.isValid())
                    p.fillRect(QRect(x, a.y0, h.line, a.y1 - a.y0), c);
            });
        }
        p.restore();
    }
}

// The dotted rectangle of the focused cell, every other pixel inverted.
void StringGrid::drawFocusRect(QPainter& p, const QRect& r) const
{
    p.save();
    // This mode inverts what is already on the surface, so the dots show on dark and light cells
    // alike and must be drawn after the cell.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::white);
    QVector<QPoint> dots;
    for (int x = r.left(); x <= r.right(); x += 2) {
        dots << QPoint(x, r.top());
        if (r.bottom() != r.top())
            dots << QPoint(x + ((r.bottom() - r.top()) & 1), r.bottom());
    }
    // The sides start two pixels down because the top row already holds the upper left corner.
    for (int y = r.top() + 2; y < r.bottom(); y += 2) {
        dots << QPoint(r.left(), y);
        if (r.right() != r.left())
            dots << QPoint(r.right(), y + ((r.right() - r.left()) & 1));
    }
    // The shift by one can push a last dot past the rectangle: with columns 0 to 8 and an odd
    // height difference the lower row would reach 9.
    dots.erase(std::remove_if(dots.begin(), dots.end(), [&](const QPoint& d) { return !r.contains(d); }),
               dots.end());
    p.drawPoints(dots.constData(), int(dots.size()));
    p.restore();
}

void StringGrid::paintEvent(QPaintEvent*)
{
    ++paintCount_;
    QPainter p(this);

    if (borderStyle_ == BorderStyle::Single) {
        // Sunken edge: shadow outside, dark shadow inside at the top and left.
        const QRect o = rect();
        p.setPen(kGrey);
        p.drawLine(o.left(), o.bottom() - 1, o.left(), o.top());
        p.drawLine(o.left(), o.top(), o.right() - 1, o.top());
        p.setPen(Qt::white);
        p.drawLine(o.right(), o.top(), o.right(), o.bottom());
        p.drawLine(o.right(), o.bottom(), o.left(), o.bottom());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(o.left() + 1, o.bottom() - 2, o.left() + 1, o.top() + 1);
        p.drawLine(o.left() + 1, o.top() + 1, o.right() - 2, o.top() + 1);
        p.setPen(kSilver);
        p.drawLine(o.right() - 1, o.top() + 1, o.right() - 1, o.bottom() - 1);
        p.drawLine(o.right() - 1, o.bottom() - 1, o.left() + 1, o.bottom() - 1);
    }
    // The square where the two bars meet belongs to neither of them nor to the client area, so it
    // is filled here.
    if (hBar_->isVisible() && vBar_->isVisible()) {
        const QRect inner = innerRect();
        p.fillRect(QRect(vBar_->x(), hBar_->y(), vBar_->width(), hBar_->height()).intersected(inner),
                   palette().color(QPalette::Window));
    }

    const QRect client = clientRect();
    if (client.isEmpty())
        return;
    p.setClipRect(client);
    // With no background colour the window's own shows where no cell is.
    p.fillRect(client, color_.isValid() ? color_ : palette().color(QPalette::Window));

    const Axis h = horz();
    const Axis v = vert();
    // Lines come first; each cell then fills just its own rectangle, which leaves them standing.
    drawLines(p, h, v);

    const QRect sel = Selection();
    const bool focused = hasFocus();
    QRect focusCell;
    // Fixed corner, fixed row, fixed column, then the data cells.
    v.forEachVisible([&](int row, int y, bool fixedRow) {
        h.forEachVisible([&](int col, int x, bool fixedCol) {
            const QRect r(x, y, ColWidths(col), RowHeights(row));
            int state = 0;
            // A fixed cell is never marked selected or focused, even if the selection were to
            // touch its index.
            if (fixedRow || fixedCol)
                state |= gdFixed;
            else {
                if (sel.contains(col, row))
                    state |= gdSelected;
                if (focused && col == col_ && row == row_)
                    state |= gdFocused;
            }
            if (defaultDrawing_) {
                QColor fill = (state & gdFixed) ? fixedColor_ : color_;
                // The focused cell of a range keeps the cell colour, which sets it apart from the
                // highlighted rest.
                if ((state & gdSelected) && !(state & gdFocused))
                    fill = palette().color(QPalette::Highlight);
                if (fill.isValid())
                    p.fillRect(r, fill);
            }
            p.save();
            DrawCell(p, col, row, r, state);
            p.restore();
            // The dotted rectangle is left out when goEditing and goAlwaysShowEditor are both set.
            // It is only remembered here and drawn after all cells, so no neighbour paints over
            // it.
            if (defaultDrawing_ && (state & gdFocused)
                && (options_ & (goEditing | goAlwaysShowEditor)) != (goEditing | goAlwaysShowEditor))
                focusCell = r;
        });
    });
    if (!focusCell.isNull())
        drawFocusRect(p, focusCell);

    // Frames go on last, above text and focus dots. Those on cells out of view stay in the map and
    // appear again after scrolling.
    for (auto it = frames_.cbegin(); it != frames_.cend(); ++it) {
        const QRect r = CellRect(it.key().first, it.key().second);
        if (r.isEmpty())
            continue;
        p.setPen(it.value());
        p.setBrush(Qt::NoBrush);
        // drawRect() with a one-pixel pen covers one pixel more than the given size, so a cell of
        // 64 x 24 is drawn as 63 x 23 to stay inside.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// ---- keyboard and mouse -------------------------------------------------

bool StringGrid::handleTab(bool backwards)
{
    int c = col_;
    int r = row_;
    if (backwards) {
        if (--c < fixedCols_) {
            c = ColCount() - 1;
            if (--r < fixedRows_)
                r = RowCount() - 1;
        }
    } else {
        if (++c >= ColCount()) {
            c = fixedCols_;
            if (++r >= RowCount())
                r = fixedRows_;
        }
    }
    moveCurrent(c, r, true);
    return true;
}

bool StringGrid::event(QEvent* e)
{
    // With goTabs the grid keeps Tab for itself instead of passing the focus on.
    if (e->type() == QEvent::KeyPress && (options_ & goTabs)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab with Ctrl or Alt is left to the usual handling. The key is caught here because
        // QWidget::event() would use it to move the focus before keyPressEvent() saw it.
        const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!mods && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
            // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier; both go
            // backwards.
            handleTab(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier));
            k->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void StringGrid::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool extend = (e->modifiers() & Qt::ShiftModifier) && (options_ & goRangeSelect);
    int c = col_;
    int r = row_;
    const QRect client = clientRect();
    // A page is counted in rows of the default height, whatever single rows measure, and is at
    // least one. A client height of 200 with 25 taken by fixed rows and default rows of 24 plus a
    // line of 1 gives 175 / 25 = 7.
    const int pageRows = std::max(1, (client.height() - (vert().fixedBoundary() - client.top()))
                                          / std::max(1, defaultRowHeight_ + lineWidth(false)));
    // The cases may step outside the grid; moveCurrent() clamps the result, so Page Up near the
    // top stops at the first data row.
    switch (e->key()) {
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_PageUp:
        r -= pageRows;
        break;
    case Qt::Key_PageDown:
        r += pageRows;
        break;
    case Qt::Key_Home:
        c = fixedCols_;
        if (ctrl)
            r = fixedRows_;
        break;
    case Qt::Key_End:
        c = ColCount() - 1;
        if (ctrl)
            r = RowCount() - 1;
        break;
    default:
        // Enter, Escape and the rest go on to the window.
        e->ignore();
        return;
    }
    // Ctrl has a meaning here only with Home and End. With arrows and page keys the event is
    // passed on, before anything has moved.
    if (ctrl && e->key() != Qt::Key_Home && e->key() != Qt::Key_End) {
        e->ignore();
        return;
    }
    moveCurrent(c, r, !extend);
    e->accept();
    // Only keys from the keyboard move the focus a screen reader follows;
    // the program's moves (a key it makes after a chord is entered, which
    // has no scan code) are told by the program. Keys pass through the
    // accessibility bridge and come back posted, so spontaneity tells
    // nothing here.
    if (e->nativeScanCode() != 0)
        AccessibleEvents::currentCellFocused(this);
}

void StringGrid::mousePressEvent(QMouseEvent* e)
{
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    int c = -1;
    int r = -1;
    MouseToCell(pos.x(), pos.y(), c, r);
    // The second press of a double-click adds to what its first took.
    if (e->type() != QEvent::MouseButtonDblClick)
        pressDropped_.clear();
    // A fixed cell fails this test, and so does a miss, since -1 is below any fixed count. Such a
    // press leaves the current cell alone but is still reported by mouseDown().
    if (c >= fixedCols_ && r >= fixedRows_) {
        const bool extend = (e->modifiers() & Qt::ShiftModifier) && (options_ & goRangeSelect);
        // moveCurrent() drops frames and clears pressDropped_, so the frames are copied beforehand
        // and the missing ones noted afterwards, for restorePressedFrames() to bring back.
        const auto before = frames_;
        moveCurrent(c, r, !extend);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!frames_.contains(it.key()))
                pressDropped_.insert(it.key(), it.value());
        // A drag can stretch the selection only after a left press on a data cell with range
        // selection on.
        selecting_ = e->button() == Qt::LeftButton && (options_ & goRangeSelect);
        AccessibleEvents::currentCellFocused(this);
    }
    // Emitted last, so a receiver already finds the new current cell and the list of frames the
    // press took.
    emit mouseDown(e->button(), e->modifiers(), pos);
}

void StringGrid::mouseMoveEvent(QMouseEvent* e)
{
    // The button state is checked as well as the flag, so a drag whose release never reached the
    // grid ends at the next move.
    if (!selecting_ || !(e->buttons() & Qt::LeftButton)) {
        selecting_ = false;
        return;
    }
    const QPoint pos = e->position().toPoint();
    int c = -1;
    int r = -1;
    MouseToCell(pos.x(), pos.y(), c, r);
    // The anchor stays where the press put it. Over fixed cells or outside the client area the
    // selection keeps its last extent.
    if (c >= fixedCols_ && r >= fixedRows_)
        moveCurrent(c, r, false);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        selecting_ = false;
}

void StringGrid::focusInEvent(QFocusEvent* e)
{
    // Focus decides between the highlight and the dotted rectangle on the current cell, so that
    // cell is repainted when focus comes, and likewise when it goes.
    updateCell(col_, row_);
    QWidget::focusInEvent(e);
    // After the toolkit has reported the grid itself as focused, which it
    // does once this handler has run: the current cell is what is read.
    QMetaObject::invokeMethod(this, [this] { AccessibleEvents::currentCellFocused(this); }, Qt::QueuedConnection);
}

void StringGrid::focusOutEvent(QFocusEvent* e)
{
    updateCell(col_, row_);
    QWidget::focusOutEvent(e);
}
