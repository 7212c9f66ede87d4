#pragma once

#include <QString>
#include <vector>

// The text cells of a grid with its column and row counts. Storage is not
// bounded by the counts: cells outside the counted area (the grid file
// always carries one extra column and row) are kept until overwritten.
class CellTable {
public:
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Counts below 1 become 1, as the grid does.
    void setColCount(int n);
    void setRowCount(int n);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // Empties the cells of columns firstCol to lastCol, rows firstRow to
    // lastRow, in time bounded by what is stored, however large the range.
    void clearCells(int firstCol, int lastCol, int firstRow, int lastRow);

private:
    int colCount_ = 5;
    int rowCount_ = 5;
    std::vector<std::vector<QString>> cols_;  // cols_[col][row]
};
