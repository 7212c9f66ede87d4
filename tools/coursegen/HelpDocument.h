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
// <!-- chord-symbol-table -->, <!-- function-table -->, <!-- level-table -->,
// the tables worded in the document's language ("en", "de", ...). Raises
// std::runtime_error when the source lacks one of them, and
// std::invalid_argument for a language without table words.
QString expand(const QString& sourceHtml, const QString& language = QStringLiteral("en"));

// The PDF of an expanded document, titled by its <title>. The same source
// gives the same bytes: the creation date is fixed rather than the time of
// the build.
QByteArray render(const QString& expandedHtml);

// Reads the source, renders it and writes the PDF; raises
// std::runtime_error with the path on failure.
void build(const QString& sourcePath, const QString& pdfPath, const QString& language = QStringLiteral("en"));

// The language a source's file name gives: "ChordHelp.html" is "en",
// "ChordHelp.fr.html" is "fr". Raises std::runtime_error for a name of
// neither form.
QString languageOfSource(const QString& sourcePath);
// The PDF of a language as installed: "Chord Help.pdf" for English,
// "Chord Help.de.pdf" beside it for German.
QString pdfName(const QString& language);

}
