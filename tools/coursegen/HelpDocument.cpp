/*
 * Turns a manual's HTML source into a PDF. The build step reads the source, expand puts generated
 * tables in place of three marker comments, and render lays the page out and prints it into
 * memory, where the creation date is overwritten before the bytes go to the file. The tables take
 * their content from ChordTables, LevelTable and Harmony and their wording from HelpWords.
 * Expansion has to come before rendering, because a marker left in place is an HTML comment and
 * would leave no trace on the page.
 */
#include "HelpDocument.h"
#include "HelpWords.h"

#include "course/CourseGenerator.h"
#include "harmony/Harmony.h"
#include "answering/ChordTables.h"
#include "questions/LevelTable.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <stdexcept>

namespace {

using ChordTables::Key;

// Sharps first, then flats, as the keys are learnt.
constexpr Key kKeyOrder[] = {Key::C, Key::G, Key::D, Key::A, Key::E, Key::B, Key::FSharp,
                             Key::F, Key::BFlat, Key::EFlat, Key::AFlat};

QString esc(const QString& s) { return s.toHtmlEscaped(); }

// The text is taken as HTML, so that the tables can pass bold or monospace markup. Wording that
// could hold an ampersand or an angle bracket has to go through esc first.
QString cell(const QString& text, bool head = false)
{
    return head ? QStringLiteral("<th>%1</th>").arg(text) : QStringLiteral("<td>%1</td>").arg(text);
}

// The trimmed title prefix has to be a letter from A to G with at most one # or b after it;
// HelpWords throws for anything else.
QString keyName(const HelpWords& words, Key key)
{
    return words.majorKeyName(ChordTables::titlePrefix(key).trimmed());
}

// One table of the key's chords, with the title column or without.
QString chordSymbolRows(const HelpWords& words, bool withTitle, bool (*wanted)(const ChordTables::ChordFunction&))
{
    // The heading and every row walk the same function list with the same wanted test, which keeps
    // each chord under its symbol. A change to one loop has to be made in the other.
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    html += cell(esc(words.chordTableKey), true);
    if (withTitle)
        html += cell(esc(words.chordTableTitle), true);
    for (const auto& f : ChordTables::functions())
        if (wanted(f))
            html += cell(esc(QLatin1String(f.symbol)), true);
    html += QStringLiteral("</tr>");
    for (Key key : kKeyOrder) {
        // Captions are indexed by button number, while the columns follow the order of the
        // function list, so f.button links the two.
        const auto captions = ChordTables::chordSymbolCaptions(key);
        html += QStringLiteral("<tr>") + cell(esc(keyName(words, key)));
        if (withTitle)
            html += cell(QStringLiteral("<tt>%1</tt>").arg(esc(ChordTables::titlePrefix(key).trimmed())));
        for (const auto& f : ChordTables::functions())
            if (wanted(f))
                html += cell(esc(words.chordSymbol(captions[size_t(f.button)])));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString chordSymbolTable(const HelpWords& words)
{
    // Columns in the order of the function table; V and viio of the lower
    // row are the upper row's.
    if (!words.splitChordTable)
        return chordSymbolRows(words, true, [](const ChordTables::ChordFunction&) { return true; });
    // Key names of several words ("mi bémol majeur") leave no room for
    // fourteen columns: the major key's chords, then the borrowed ones.
    return chordSymbolRows(words, true, [](const ChordTables::ChordFunction& f) { return f.button < 7; })
         + chordSymbolRows(words, false, [](const ChordTables::ChordFunction& f) { return f.button >= 7; });
}

QString functionTable(const HelpWords& words)
{
    // A tradition that writes the functions its own way gets a column of
    // its own, after the program's symbols.
    const QString extra = words.extraFunctionHeading();
    // The extra column appears in the heading and in the rows under the same test; with an empty
    // heading both leave it out.
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                 + cell(esc(words.functionSymbol), true) + cell(esc(words.functionChord), true)
                 + cell(esc(words.functionQuality), true) + cell(esc(words.functionInC), true)
                 + (extra.isEmpty() ? QString() : cell(esc(extra), true)) + QStringLiteral("</tr>");
    const auto inC = ChordTables::chordSymbolCaptions(Key::C);
    for (const auto& f : ChordTables::functions()) {
        const QString symbol = QLatin1String(f.symbol);
        // A function whose symbol or quality HelpWords does not know raises an exception here, so
        // a new function in ChordTables cannot get a row without its description.
        html += QStringLiteral("<tr>") + cell(QStringLiteral("<b>%1</b>").arg(esc(symbol)))
              + cell(esc(words.functionDescription(symbol))) + cell(esc(words.quality(QLatin1String(f.quality))))
              + cell(esc(words.chordSymbol(inC[size_t(f.button)])))
              + (extra.isEmpty() ? QString() : cell(esc(words.extraFunction(symbol)))) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString levelTable(const HelpWords& words)
{
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                 + cell(esc(words.levelMenu), true) + cell(esc(words.levelFiles), true)
                 + cell(esc(words.levelChords), true) + QStringLiteral("</tr>");
    for (const LevelEntry& level : LevelTable::levels()) {
        QString item = QString::fromUtf8(level.caption);
        // A null parent means the level stands directly in the menu. Any parent other than Level20
        // is shown under the borrowed chords' submenu.
        if (level.parent) {
            // The two submenus hold no file of their own, so the level
            // table does not list them.
            const QString submenu = QLatin1String(level.parent) == QLatin1String("Level20") ? words.mixedSubmenu
                                                                                             : words.borrowedSubmenu;
            item = submenu + QStringLiteral(" > ") + item;
        }
        // Numbers are padded with zeros to two digits: files 3 to 7 give "03 to 07" in English.
        // Each arg call fills the lowest marker left, so the first file goes to %1.
        const QString files = words.fileRange
                                  .arg(level.firstFile, 2, 10, QLatin1Char('0'))
                                  .arg(level.lastFile, 2, 10, QLatin1Char('0'));
        html += QStringLiteral("<tr>") + cell(esc(item.trimmed())) + cell(files)
              + cell(esc(Harmony::chordsOfLevel(level).list())) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// QPdfWriter stamps the time of writing; a fixed stamp of the same length
// keeps every offset of the file valid and the build reproducible.
void fixCreationDate(QByteArray& pdf)
{
    static const QRegularExpression stamp(QStringLiteral(R"(/CreationDate \(D:([0-9]{14})([^)]*)\))"));
    // Latin-1 maps each byte to one character, so the positions of the match are also byte
    // positions in pdf. Decoding as UTF-8 would shift them past the first multi-byte sequence.
    QString text = QString::fromLatin1(pdf);
    auto match = stamp.match(text);
    if (!match.hasMatch())
        return;
    const QByteArray fixedDate = "20240101000000";
    // Fourteen digits replace fourteen, so the position of the zone, found before this change,
    // still holds for the second replacement.
    pdf.replace(match.capturedStart(1), 14, fixedDate);
    const QByteArray zone = match.captured(2).toLatin1();
    QByteArray fixedZone = zone;
    // "Z" or "+hh'mm'" / "-hh'mm'": keep the length, say UTC.
    if (!zone.isEmpty()) {
        // Starting from all zeros, the sign and the quotes are put back: +02'00' becomes +00'00',
        // with quotes at positions 3 and 6, and a lone Z stays Z.
        fixedZone.fill('0');
        fixedZone[0] = zone[0] == 'Z' ? 'Z' : '+';
        for (int k = 1; k < zone.size(); ++k)
            if (zone[k] == '\'')
                fixedZone[k] = '\'';
    }
    pdf.replace(match.capturedStart(2), zone.size(), fixedZone);
}

// The document's own title, so that a viewer shows each language's; the
// English one where the source has none.
QString documentTitle(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const auto match = title.match(html);
    // A title that is present but blank is treated like a missing one.
    const QString text = match.hasMatch() ? match.captured(1).trimmed() : QString();
    return text.isEmpty() ? QStringLiteral("Vorelle: Chord Help") : text;
}

const char* const kStyle = R"(
h1 { font-size: 22pt; margin-bottom: 6px; }
h2 { font-size: 14pt; margin-top: 22px; margin-bottom: 6px; }
h3 { font-size: 11.5pt; margin-top: 14px; margin-bottom: 4px; }
p { margin-top: 4px; margin-bottom: 4px; }
li { margin-bottom: 2px; }
table.grid { border-color: #909090; border-style: solid; margin-top: 6px; margin-bottom: 8px; }
th { background-color: #e6e6e6; font-weight: bold; }
tt { font-family: "Liberation Mono"; }
)";

}

QString HelpDocument::expand(const QString& sourceHtml, const QString& language)
{
    const HelpWords& words = HelpWords::of(language);
    QString html = sourceHtml;
    const struct {
        const char* marker;
        QString (*make)(const HelpWords&);
    } parts[] = {
        {"<!-- chord-symbol-table -->", chordSymbolTable},
        {"<!-- function-table -->", functionTable},
        {"<!-- level-table -->", levelTable},
    };
    // A missing marker is an error, so a misspelt one in the source cannot silently cost the
    // manual a table. Every occurrence of a marker is replaced, not just the first.
    for (const auto& part : parts) {
        const QString marker = QLatin1String(part.marker);
        if (!html.contains(marker))
            throw std::runtime_error(std::string("the help source lacks ") + part.marker);
        html.replace(marker, part.make(words));
    }
    return html;
}

QByteArray HelpDocument::render(const QString& expandedHtml)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    // The style sheet has to be set before setHtml, since Qt applies it only to HTML that is
    // loaded afterwards.
    doc.setDefaultStyleSheet(QLatin1String(kStyle));
    doc.setHtml(expandedHtml);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block because its destructor completes the PDF; the buffer
        // must not be read before that.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setTitle(documentTitle(expandedHtml));
        writer.setCreator(QStringLiteral("Vorelle"));
        doc.print(&writer);
    }
    QByteArray pdf = buffer.data();
    if (!pdf.startsWith("%PDF"))
        throw std::runtime_error("the help document could not be printed to PDF");
    fixCreationDate(pdf);
    return pdf;
}

QString HelpDocument::languageOfSource(const QString& sourcePath)
{
    // "ChordHelp.html" is the English manual, "ChordHelp.de.html" the German.
    static const QRegularExpression named(QStringLiteral(R"(^[^.]+(?:\.([a-z]{2,3}))?\.html$)"));
    // Only the file name is matched, and the part before the language may hold no dot:
    // "Chord.Help.de.html" and "ChordHelp.DE.html" are refused. The code's form is all that is
    // checked here; whether HelpWords has that language shows in expand.
    const auto match = named.match(QFileInfo(sourcePath).fileName());
    if (!match.hasMatch())
        throw std::runtime_error(QStringLiteral("%1: a help source is named NAME.html, or NAME.LANGUAGE.html for a "
                                                "translation (NAME.de.html)")
                                     .arg(sourcePath)
                                     .toStdString());
    return match.captured(1).isEmpty() ? QStringLiteral("en") : match.captured(1);
}

QString HelpDocument::pdfName(const QString& language)
{
    return language == QLatin1String("en") ? QStringLiteral("Chord Help.pdf")
                                           : QStringLiteral("Chord Help.%1.pdf").arg(language);
}

void HelpDocument::build(const QString& sourcePath, const QString& pdfPath, const QString& language)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file %1: %2").arg(sourcePath, source.errorString()).toStdString());
    const QString html = QString::fromUtf8(source.readAll());
    // Expansion and rendering finish before writeFile is called, so an error in either leaves a
    // PDF already at that path as it was.
    writeFile(pdfPath, render(expand(html, language)));
}
