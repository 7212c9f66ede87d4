/*
 * Keeps each column only as long as writes of non-empty text have required, and answers reads
 * beyond that with an empty string. The counts are held apart from the storage, so changing them
 * neither adds nor removes cells.
 */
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
    const bool stored = col < int(cols_.size()) && row < int(cols_[col].size());
    if (!stored) {
        if (text.isEmpty())
            return;  // an empty cell needs no storage
        if (col >= int(cols_.size()))
            cols_.resize(std::size_t(col) + 1);
        // Grows this column alone: writing column 2, row 5 of an empty table makes three columns,
        // the first two without rows and the third with six.
        cols_[col].resize(std::size_t(row) + 1);
    }
    cols_[col][row] = text;
}

void CellTable::clearCells(int firstCol, int lastCol, int firstRow, int lastRow)
{
    const int lastStoredCol = std::min(lastCol, int(cols_.size()) - 1);
    for (int c = std::max(0, firstCol); c <= lastStoredCol; ++c) {
        auto& column = cols_[c];
        const int lastStoredRow = std::min(lastRow, int(column.size()) - 1);
        for (int r = std::max(0, firstRow); r <= lastStoredRow; ++r)
            column[r].clear();
        // Only trailing empties can go, because removing one in the middle would shift the rows
        // after it.
        while (!column.empty() && column.back().isEmpty())
            column.pop_back();
    }
}
