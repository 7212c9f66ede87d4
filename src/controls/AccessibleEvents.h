#pragma once

class QObject;
class StringGrid;

// What the controls tell an assistive technology when their content
// changes, so a screen reader can speak the new caption or cell. Each call
// costs nothing while no assistive technology is listening.
namespace AccessibleEvents {
// The control's name (its caption) changed.
void nameChanged(QObject* control);
// A cell's text changed: the grid reports changed data, the cell a new name.
void cellTextChanged(StringGrid* grid, int col, int row);
// A cell's frame came or went, which changes its description.
void cellMarkChanged(StringGrid* grid, int col, int row);
// The student moved the current cell of a focused grid, or the grid got the
// focus: its current cell becomes the focused object a screen reader reads.
void currentCellFocused(StringGrid* grid);
}
