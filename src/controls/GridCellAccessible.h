#pragma once

#include "controls/WidgetPartAccessible.h"

#include <QPointer>

class StringGrid;

// One cell of a string grid for a screen reader: its text is its name; a
// cell framed in red (a wrong answer) says so in its description.
class GridCellAccessible : public WidgetPartAccessible, public QAccessibleTableCellInterface {
public:
    // Row comes first here, whereas the grid's own calls such as Cells and CellRect take the
    // column first.
    GridCellAccessible(StringGrid* grid, int row, int col);

    static QString wrongDescription() { return QStringLiteral("wrong"); }

    void* interface_cast(QAccessible::InterfaceType t) override;

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Becomes null by itself when the grid is destroyed, so a cell that outlives its grid can
    // still be asked whether it is valid.
    QPointer<StringGrid> grid_;
    int row_;
    int col_;
};
