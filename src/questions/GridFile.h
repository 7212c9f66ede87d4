#pragma once

#include "questions/CellTable.h"

#include <QString>
#include <limits>
#include <vector>

// The grid's text file: two header lines, the column and row counts, every
// cell column by column (one extra column and row included), two trailer
// lines; single-byte Windows-1252 text, lines ended by CR LF.
namespace GridFile {

inline constexpr const char* kHeader1 = "Quendaroth Improved Grid File";
inline constexpr const char* kHeader2 = "Do < NOT > mess with this!!!";
inline constexpr const char* kTrailer1 = "yes it is a long file in text format.";
inline constexpr const char* kTrailer2 = "Tamper with it and lose it!!!";

// The most columns a file may state. The program's question files use ten;
// the bound keeps a damaged count from sending the reader and the grid
// through billions of columns.
inline constexpr int MaxColCount = 256;

// Raises std::runtime_error ("File not found", "Invalid numeric input", or
// the system's reason). Only a regular file is read (see RegularFile). A
// file whose column count exceeds MaxColCount, or whose row count exceeds
// maxRows, is refused with a message naming it and the limit. Whatever
// refuses a file leaves the table exactly as it was, counts and cells; only
// a word for the row count, the grid's own error, leaves the new column
// count in force. Time and memory follow the file's size
// whatever its counts say: once the file ends, the rest of the counted
// area is emptied through the cells actually stored.
//
// maxCellChars bounds the text of a cell by column (columns beyond the list
// take its last entry; an empty list bounds nothing). A longer cell is
// refused with a message naming the file, its row and column and the bound,
// so that a cell no use could need never reaches the grid, whose every
// repaint would measure it.
void load(const QString& path, CellTable& table, int maxRows = std::numeric_limits<int>::max(),
          const std::vector<int>& maxCellChars = {});
void save(const QString& path, const CellTable& table);

// The same, on bytes already in memory; name is the file the messages name.
void parse(const QByteArray& bytes, CellTable& table, int maxRows = std::numeric_limits<int>::max(),
           const QString& name = QString(), const std::vector<int>& maxCellChars = {});
QByteArray serialize(const CellTable& table);

}
