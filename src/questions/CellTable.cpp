#include "questions/CellTable.h"

#include <algorithm>

void CellTable::setColCount(int n) { colCount_ = std::max(1, n); }
void CellTable::setRowCount(int n) { rowCount_ = std::max(1, n); }

QString CellTable::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= int(cols_.size()))
        return {};
    const auto& column = cols_[col];
    return row < int(column.size()) ? column[row] : QString();
}

void CellTable::setCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0)
        return;
    if (col >= int(cols_.size()))
        cols_.resize(col + 1);
    auto& column = cols_[col];
    if (row >= int(column.size())) {
        if (text.isEmpty())
            return;  // an empty cell needs no storage
        column.resize(row + 1);
    }
    column[row] = text;
}
