#include "controls/impgrid.h"

#include "questions/GridFile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

Timpgrid::Timpgrid(QWidget* parent)
    : StringGrid(parent)
    , colFontColor_(QStringLiteral("clblue"))
    , fixedFont_(font())
{
    // The first data row starts out holding the column colour name.
    for (int c = 0; c < ColCount(); ++c)
        table().setCell(c, FixedRows(), colFontColor_);
}

void Timpgrid::SaveToFile(const QString& path) const
{
    GridFile::save(path, table());
}

void Timpgrid::LoadFromFile(const QString& path, int maxRows, const std::vector<int>& maxCellChars)
{
    try {
        GridFile::load(path, table(), maxRows, maxCellChars);
    } catch (...) {
        // A count may already be in force when a later line fails.
        cellsReplaced();
        throw;
    }
    cellsReplaced();
}

void Timpgrid::setLightColor(const QColor& c)
{
    if (c == lightColor_)
        return;
    lightColor_ = c;
    update();
}

void Timpgrid::setDarkColor(const QColor& c)
{
    if (c == darkColor_)
        return;
    darkColor_ = c;
    update();
}

void Timpgrid::setGridLineColor(const QColor& c)
{
    if (c == gridLineColor_)
        return;
    gridLineColor_ = c;
    update();
}

void Timpgrid::setFixedJustify(int j)
{
    if (j == fixedJustify_)
        return;
    fixedJustify_ = j;
    update();
}

void Timpgrid::setJustify(int j)
{
    if (j == justify_)
        return;
    justify_ = j;
    update();
}

void Timpgrid::setColFontColor(const QString& name)
{
    if (name == colFontColor_)
        return;
    colFontColor_ = name;
    update();
}

void Timpgrid::setOffset(int offset)
{
    if (offset == offset_)
        return;
    offset_ = offset;
    update();
}

void Timpgrid::setFixedFont(const QFont& f)
{
    if (f == fixedFont_)
        return;
    fixedFont_ = f;
    FixedFontChanged();
}

void Timpgrid::setFixedFontColor(const QColor& c)
{
    if (c == fixedFontColor_)
        return;
    fixedFontColor_ = c;
    FixedFontChanged();
}

void Timpgrid::setVertLab(bool on)
{
    if (on == vertLab_)
        return;
    vertLab_ = on;
    update();
}

void Timpgrid::AddCol()
{
    const int col = ColCount();
    table().setColCount(col + 1);
    table().setCell(col, FixedRows(), colFontColor_);
    cellsReplaced();
}

// Rows go light, light, dark, dark counted from grid row 0 plus the offset;
// everything before the count's start is dark.
QColor Timpgrid::bandColor(int row) const
{
    const long long k = static_cast<long long>(row) + offset_;
    return (k >= 0 && k % 4 < 2) ? lightColor_ : darkColor_;
}

void Timpgrid::drawText(QPainter& p, const QRect& rect, const QString& text, bool right) const
{
    const QFontMetrics fm = p.fontMetrics();
    const int x = right ? rect.x() + rect.width() - fm.horizontalAdvance(text) - 3 : rect.left() + 2;
    p.setClipRect(rect, Qt::IntersectClip);
    p.drawText(QPoint(x, rect.top() + 2 + fm.ascent()), text);
}

void Timpgrid::DrawCell(QPainter& p, int col, int row, const QRect& rect, int)
{
    p.setFont(font());
    const QString text = shownCell(col, row);
    if (col >= FixedCols() && row >= FixedRows()) {
        const QColor band = bandColor(row);
        if (band.isValid())
            p.fillRect(rect, band);
        p.setPen(Qt::black);
        drawText(p, rect, text, justify_ != 0);
    } else if (vertLab_ && row == 0) {
        drawVerticalLabel(p, rect, text);
    } else {
        p.setFont(fixedFont_);
        if (FixedColor().isValid())
            p.fillRect(rect, FixedColor());
        p.setPen(fixedFontColor_);
        drawText(p, rect, text, fixedJustify_ != 0);
    }
}

// The label font asks for a character-cell height of DefaultColWidth - 8
// (0 leaves the size to the font, a negative value is an em height) and
// an average character width of 5 pixels.
void Timpgrid::drawVerticalLabel(QPainter& p, const QRect& rect, const QString& text) const
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setWeight(QFont::Medium);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    const int h = DefaultColWidth() - 8;
    if (h < 0) {
        f.setPixelSize(-h);
    } else if (h > 0) {
        f.setPixelSize(h);
        const qreal cell = QFontMetricsF(f).height();
        if (cell > 0)
            f.setPixelSize(std::max(1, int(std::lround(h * h / cell))));
    }
    const QFontMetricsF fm(f);
    const qreal widthScale = fm.averageCharWidth() > 0 ? 5.0 / fm.averageCharWidth() : 1.0;

    p.save();
    // Not clipped to the cell: the label may run on over its neighbours.
    p.translate(rect.left() + 4, rect.bottom() + 1 - 5);
    p.rotate(-90);  // the text runs upward, the letters' tops to the left
    p.scale(widthScale, 1.0);
    p.setFont(f);
    const QRectF box(0, 0, fm.horizontalAdvance(text), fm.height());
    if (FixedColor().isValid())
        p.fillRect(box, FixedColor());
    p.setPen(fixedFontColor_);
    p.drawText(QPointF(0, fm.ascent()), text);
    p.restore();
}
