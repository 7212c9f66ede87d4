#pragma once

#include "questions/CellTable.h"

#include <QString>
#include <limits>

// The grid's text file: two header lines, the column and row counts, every
// cell column by column (one extra column and row included), two trailer
// lines; single-byte Windows-1252 text, lines ended by CR LF.
namespace GridFile {

inline constexpr const char* kHeader1 = "Quendaroth Improved Grid File";
inline constexpr const char* kHeader2 = "Do < NOT > mess with this!!!";
inline constexpr const char* kTrailer1 = "yes it is a long file in text format.";
inline constexpr const char* kTrailer2 = "Tamper with it and lose it!!!";

// Raises std::runtime_error ("File not found", "Invalid numeric input", or
// the system's reason). A file whose row count exceeds maxRows is refused
// and leaves the table exactly as it was.
void load(const QString& path, CellTable& table, int maxRows = std::numeric_limits<int>::max());
void save(const QString& path, const CellTable& table);

// The same, on bytes already in memory (no file involved).
void parse(const QByteArray& bytes, CellTable& table, int maxRows = std::numeric_limits<int>::max());
QByteArray serialize(const CellTable& table);

}
