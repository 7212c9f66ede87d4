#pragma once

#include "questions/CellTable.h"

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;
class QScrollBar;

// A grid of text cells with optional fixed header rows and columns, a
// current cell moved by keyboard and mouse, grid lines and scrolling.
// All coordinates (CellRect, MouseToCell, the mouseDown position) are the
// widget's own, so they include the border: with the sunken border the
// first cell starts at (2, 2).
class StringGrid : public QWidget {
    Q_OBJECT
public:
    enum Option {
        goFixedVertLine = 1,
        goFixedHorzLine = 2,
        goVertLine = 4,
        goHorzLine = 8,
        goRangeSelect = 16,
        goTabs = 32,
        goEditing = 64,
        goAlwaysShowEditor = 128,
    };
    // The cell state handed to DrawCell.
    enum DrawState { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
    enum class ScrollStyle { None, Both };
    enum class BorderStyle { None, Single };

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    int ColCount() const { return cells_.ColCount(); }
    void setColCount(int n);
    int RowCount() const { return cells_.RowCount(); }
    void setRowCount(int n);

    QString Cells(int col, int row) const { return cells_.cell(col, row); }
    void setCells(int col, int row, const QString& text);
    // What a data cell shows and tells a screen reader for its text: the
    // text itself unless a shower is set (the answer rows keep the
    // program's chord symbols and show them in the student's language).
    using Shower = std::function<QString(const QString&)>;
    void setShower(Shower shower);
    QString shownCell(int col, int row) const;
    // Direct access for bulk work; call cellsReplaced() after changing it.
    CellTable& table() { return cells_; }
    const CellTable& table() const { return cells_; }
    // Brings counts, current cell, marks and picture in line with a table
    // that was changed through table().
    void cellsReplaced();

    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);

    int DefaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);
    int ColWidths(int col) const;
    void setColWidths(int col, int w);
    int RowHeights(int row) const;
    void setRowHeights(int row, int h);

    int Gridlinewidth() const { return gridLineWidth_; }
    void setGridlinewidth(int w);
    int Options() const { return options_; }
    void setOptions(int options);
    ScrollStyle ScrollBars() const { return scrollStyle_; }
    void setScrollBars(ScrollStyle style);
    BorderStyle Border() const { return borderStyle_; }
    void setBorder(BorderStyle style);

    // Background of the data cells; an invalid colour means none.
    QColor Color() const { return color_; }
    void setColor(const QColor& c);
    QColor FixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor& c);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void setDefaultDrawing(bool on);
    // Kept for the stored settings; there is no in-place editor.
    bool EditorMode() const { return editorMode_; }
    void setEditorMode(bool on) { editorMode_ = on; }

    int Col() const { return col_; }
    int Row() const { return row_; }
    // Clamped to the data cells; also collapses the selection to the cell.
    void setCurrentCell(int col, int row);
    QRect Selection() const;  // in cells: left/top..right/bottom inclusive
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }

    // Each coordinate is -1 where it falls on no cell (border, the strip
    // right of or below the last cell).
    void MouseToCell(int x, int y, int& col, int& row) const;
    // The cell's rectangle without its grid lines; empty when the cell is
    // scrolled out of view or does not exist.
    QRect CellRect(int col, int row) const;
    // The area inside the border and scroll bars where cells are drawn.
    QRect clientRect() const;

    // A one-pixel frame along the cell's border drawn over its painting.
    // It lasts until the cell's text is written or the current cell moves
    // onto or off it.
    void frameCell(int col, int row, const QColor& colour);
    bool hasFrame(int col, int row) const;
    // The frame's colour; invalid where the cell has none.
    QColor frameColour(int col, int row) const { return frames_.value({col, row}); }
    // Puts back the frames that the last mouse press (with the second press
    // of its double-click) took away, where their cells have not been
    // written since: for a double-click that means more than two presses.
    void restorePressedFrames();

    int paintCount() const { return paintCount_; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void cellsChanged();

protected:
    // Paints one cell; the base writes the text plainly.
    virtual void DrawCell(QPainter& p, int col, int row, const QRect& rect, int state);

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Axis;  // one direction's layout, see StringGrid.cpp
    Axis horz() const;
    Axis vert() const;
    int lineWidth(bool vertical) const;
    // The cells' area inside the border, before the scroll bars take their share.
    QRect innerRect() const;
    void moveCurrent(int col, int row, bool moveAnchor);
    void dropFrame(int col, int row);
    void updateCell(int col, int row);
    void clampCurrent();
    void resetToFirstDataCell();
    void scrollInView(int col, int row);
    void layoutScrollBars();
    int maxLeftCol() const;
    int maxTopRow() const;
    void drawLines(QPainter& p, const Axis& h, const Axis& v) const;
    void drawFocusRect(QPainter& p, const QRect& r) const;
    bool handleTab(bool backwards);

    CellTable cells_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;   // -1: default width
    std::vector<int> rowHeights_;  // -1: default height
    int gridLineWidth_ = 1;
    int options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    ScrollStyle scrollStyle_ = ScrollStyle::Both;
    BorderStyle borderStyle_ = BorderStyle::Single;
    QColor color_;
    QColor fixedColor_;
    bool defaultDrawing_ = true;
    bool editorMode_ = false;
    int col_ = 1;
    int row_ = 1;
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int leftCol_ = 1;
    int topRow_ = 1;
    bool selecting_ = false;
    QMap<QPair<int, int>, QColor> frames_;
    QMap<QPair<int, int>, QColor> pressDropped_;  // frames the last press took away
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
    bool syncingBars_ = false;
    int paintCount_ = 0;
    Shower shower_;
};
