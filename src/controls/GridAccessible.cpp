/*
 * Presents a string grid as an accessible table and hands out its cells on demand. Child indexes,
 * screen points and the current cell all lead to cellAt, which builds a cell at the first request,
 * registers it with Qt and remembers its id. Later requests for the same position get the same
 * object back, until the set is dropped on destruction or on a change of the table's shape.
 */
#include "controls/GridAccessible.h"

#include "controls/GridCellAccessible.h"
#include "controls/StringGrid.h"

#include <utility>

GridAccessible::GridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

GridAccessible::~GridAccessible() { dropCells(); }

StringGrid* GridAccessible::grid() const { return static_cast<StringGrid*>(widget()); }

void GridAccessible::dropCells()
{
    // Registration gave the cells to Qt's accessibility cache, so they are deleted there by id and
    // not with a plain delete.
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int GridAccessible::rowCount() const { return grid()->RowCount(); }

int GridAccessible::columnCount() const { return grid()->ColCount(); }

int GridAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* GridAccessible::child(int index) const
{
    const int cols = columnCount();
    if (index < 0 || cols <= 0 || index >= childCount())
        return nullptr;
    // Children count row by row: with 4 columns, index 6 is row 1, column 2, and indexOfChild
    // turns that back into 1 * 4 + 2 = 6.
    return cellAt(index / cols, index % cols);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // A cell of another grid names another table and so gets -1, even if its row and column would
    // fit here.
    if (!cell || cell->table() != static_cast<const QAccessibleInterface*>(this))
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    int col = -1;
    int row = -1;
    grid()->MouseToCell(local.x(), local.y(), col, row);
    return col >= 0 && row >= 0 ? cellAt(row, col) : nullptr;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    // The range check comes before the cache lookup, so a position outside the grid never creates
    // an entry.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    const QPair<int, int> key(row, column);
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new GridCellAccessible(grid(), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// Going through cellAt makes a current position outside the grid count as no selection; it may
// also create the cell.
int GridAccessible::selectedCellCount() const { return cellAt(grid()->Row(), grid()->Col()) ? 1 : 0; }

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    if (QAccessibleInterface* current = cellAt(grid()->Row(), grid()->Col()))
        return {current};
    return {};
}

// Changed data keeps the cells, because they read their text from the grid at each request. Other
// changes delete them all, so pointers obtained earlier must not be used afterwards.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // Cells past new edges would dangle; a fresh set is handed out.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        dropCells();
}
