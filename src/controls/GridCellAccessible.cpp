/*
 * Answers a screen reader's questions about one grid cell, known only by its row and column. No
 * text or state is kept: each answer is read from the grid when asked, after a check that the grid
 * still exists and still has that cell.
 */
#include "controls/GridCellAccessible.h"

#include "controls/SpokenForms.h"
#include "controls/StringGrid.h"

#include <QAccessible>
#include <QStringList>

GridCellAccessible::GridCellAccessible(StringGrid* grid, int row, int col)
    : WidgetPartAccessible(grid), grid_(grid), row_(row), col_(col)
{
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast matters: with two base classes the table-cell part may lie at another address than
    // `this`, and a void pointer cannot correct that later.
    if (t == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool GridCellAccessible::isValid() const
{
    // The cell may outlive its row: after a grid shrinks to 3 rows, row 3 is no longer valid.
    return grid_ && row_ < grid_->RowCount() && col_ < grid_->ColCount();
}

QString GridCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
    case QAccessible::Value:
        // A cell of blanks is an empty cell.
        return grid_->shownCell(col_, row_).trimmed();
    case QAccessible::Description: {
        // The spoken form of the text, and a wrong answer's mark.
        QStringList parts;
        if (const QString said = SpokenForms::of(grid_, grid_->Cells(col_, row_)); !said.isEmpty())
            parts << said;
        if (grid_->frameColour(col_, row_) == QColor(Qt::red))
            parts << wrongDescription();
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QRect GridCellAccessible::rect() const
{
    return isValid() ? onScreen(grid_->CellRect(col_, row_)) : QRect();
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State s = partState();
    // Must come before the lines below, which use grid_ unchecked.
    if (s.invalid)
        return s;
    // A screen reader presents a focused cell only if it could take the focus.
    s.focusable = grid_->focusPolicy() != Qt::NoFocus;
    s.selected = isSelected();
    s.focused = s.selected && grid_->hasFocus();
    // An empty rectangle counts as hidden even while the grid itself is shown.
    s.invisible = !grid_->isVisible() || grid_->CellRect(col_, row_).isEmpty();
    return s;
}

bool GridCellAccessible::isSelected() const
{
    return grid_ && grid_->Col() == col_ && grid_->Row() == row_;
}
