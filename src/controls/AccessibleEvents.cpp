/*
 * Turns changes in the controls into Qt accessibility events. Grid events about one cell go
 * through the grid's accessible table to that cell's own interface, and are dropped when the table
 * or the cell has none. Except for focus moves, the functions return before building anything
 * while accessibility is inactive.
 */
#include "controls/AccessibleEvents.h"

#include "controls/StringGrid.h"

#include <QAccessible>

namespace {

void cellEvent(StringGrid* grid, int col, int row, QAccessible::Event type)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (!cells)
        return;
    // cellAt takes the row first, the reverse of the order used for arguments here.
    if (QAccessibleInterface* cell = cells->cellAt(row, col)) {
        QAccessibleEvent e(cell, type);
        QAccessible::updateAccessibility(&e);
    }
}

}

namespace AccessibleEvents {

void nameChanged(QObject* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent e(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void cellTextChanged(StringGrid* grid, int col, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent data(grid, QAccessibleTableModelChangeEvent::DataChanged);
    data.setFirstRow(row);
    data.setLastRow(row);
    data.setFirstColumn(col);
    data.setLastColumn(col);
    QAccessible::updateAccessibility(&data);
    // The event above names the grid and a one-cell range; this one is sent from the cell itself,
    // whose name is its text.
    cellEvent(grid, col, row, QAccessible::NameChanged);
}

void currentCellFocused(StringGrid* grid)
{
    // Sent whether or not a screen reader listens (the toolkit passes it on
    // only to one that does): a move by the student is rare enough.
    if (!grid->hasFocus())
        return;
    cellEvent(grid, grid->Col(), grid->Row(), QAccessible::Focus);
}

void cellMarkChanged(StringGrid* grid, int col, int row)
{
    if (!QAccessible::isActive())
        return;
    cellEvent(grid, col, row, QAccessible::DescriptionChanged);
}

}
