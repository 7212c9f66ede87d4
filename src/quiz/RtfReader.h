#pragma once

#include "quiz/FontSetting.h"

#include <QByteArray>
#include <QStringList>

// What the reader takes from a document: its text as lines and the
// character format its text starts with.
struct RtfDocument {
    QStringList lines;
    // Font name, colour (invalid: automatic) and size of the first text;
    // empty name and size 0 for plain text.
    FontSetting font;
};

// Reads RTF as word processors write it, and anything that does not start
// like RTF as plain text (UTF-8 when it is valid UTF-8, Windows-1252
// otherwise; lines end with CR LF, LF or CR).
//
// Paragraphs (\par, \line, \sect) become lines; table cells are joined by a
// tab, one line per row. Destinations that are not body text (font and
// colour tables, style sheet, document information, pictures, headers and
// footers, field instructions, every {\* ...} group) are skipped.
//
// RTF whose groups are still open when the input ends cannot be read and
// raises std::runtime_error("Failed to Load Stream"); whatever follows the
// brace that closes the document is ignored.
namespace RtfReader {
RtfDocument read(const QByteArray& bytes);
inline QStringList readLines(const QByteArray& bytes) { return read(bytes).lines; }
bool isRtf(const QByteArray& bytes);
// The plain-text reading on its own.
QStringList plainTextLines(const QByteArray& bytes);
}
