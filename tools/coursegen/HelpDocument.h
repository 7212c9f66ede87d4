#pragma once

#include <QByteArray>
#include <QString>

// "Chord Help.pdf": the student's manual, written as HTML in the source
// tree and printed to PDF here. Tables that the program's own tables
// decide (the chord symbols of every key, the function symbols and their
// qualities, the levels) are filled in from those tables, so the manual
// cannot drift from the program.
namespace HelpDocument {

// The source with every placeholder comment replaced by its table:
// <!-- chord-symbol-table -->, <!-- function-table -->, <!-- level-table -->.
// Raises std::runtime_error when the source lacks one of them.
QString expand(const QString& sourceHtml);

// The PDF of an expanded document. The same source gives the same bytes:
// the creation date is fixed rather than the time of the build.
QByteArray render(const QString& expandedHtml);

// Reads the source, renders it and writes the PDF; raises
// std::runtime_error with the path on failure.
void build(const QString& sourcePath, const QString& pdfPath);

}
