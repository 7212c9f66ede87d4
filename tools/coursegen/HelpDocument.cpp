#include "HelpDocument.h"

#include "course/CourseGenerator.h"
#include "harmony/Harmony.h"
#include "answering/ChordTables.h"
#include "questions/LevelTable.h"

#include <QBuffer>
#include <QFile>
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

QString cell(const QString& text, bool head = false)
{
    return head ? QStringLiteral("<th>%1</th>").arg(text) : QStringLiteral("<td>%1</td>").arg(text);
}

QString keyName(Key key)
{
    const QString prefix = ChordTables::titlePrefix(key).trimmed();
    QString name = prefix.left(1);
    if (prefix.size() > 1)
        name += prefix.at(1) == QLatin1Char('b') ? QStringLiteral("-flat") : QStringLiteral("-sharp");
    return name + QStringLiteral(" major");
}

QString chordSymbolTable()
{
    // Columns in the order of the function table; V and viio of the lower
    // row are the upper row's.
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    html += cell(QStringLiteral("Key"), true) + cell(QStringLiteral("Title"), true);
    for (const auto& f : ChordTables::functions())
        html += cell(esc(QLatin1String(f.symbol)), true);
    html += QStringLiteral("</tr>");
    for (Key key : kKeyOrder) {
        const auto captions = ChordTables::chordSymbolCaptions(key);
        html += QStringLiteral("<tr>") + cell(esc(keyName(key)))
              + cell(QStringLiteral("<tt>%1</tt>").arg(esc(ChordTables::titlePrefix(key).trimmed())));
        for (const auto& f : ChordTables::functions())
            html += cell(esc(captions[size_t(f.button)]));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString describe(const QString& symbol)
{
    static const char* const kWhat[][2] = {
        {"I", "tonic of the major key"},          {"ii", "supertonic"},
        {"iii", "mediant"},                       {"IV", "subdominant"},
        {"V", "dominant, in major and minor"},    {"vi", "submediant"},
        {"viio", "leading-tone chord, in major and minor"},
        {"i", "tonic of the minor key"},          {"iio", "supertonic of the minor key"},
        {"III", "mediant of the minor key"},      {"iv", "subdominant of the minor key"},
        {"VI", "submediant of the minor key"},
    };
    for (const auto& row : kWhat)
        if (symbol == QLatin1String(row[0]))
            return QLatin1String(row[1]);
    throw std::logic_error("a function symbol without a description");
}

QString functionTable()
{
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                 + cell(QStringLiteral("Symbol"), true) + cell(QStringLiteral("Chord"), true)
                 + cell(QStringLiteral("Quality"), true) + cell(QStringLiteral("In C"), true)
                 + QStringLiteral("</tr>");
    const auto inC = ChordTables::chordSymbolCaptions(Key::C);
    for (const auto& f : ChordTables::functions()) {
        const QString symbol = QLatin1String(f.symbol);
        html += QStringLiteral("<tr>") + cell(QStringLiteral("<b>%1</b>").arg(esc(symbol))) + cell(esc(describe(symbol)))
              + cell(esc(QLatin1String(f.quality))) + cell(esc(inC[size_t(f.button)])) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString levelTable()
{
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                 + cell(QStringLiteral("Levels menu"), true) + cell(QStringLiteral("Files"), true)
                 + cell(QStringLiteral("Chords"), true) + QStringLiteral("</tr>");
    for (const LevelEntry& level : LevelTable::levels()) {
        QString item = QString::fromUtf8(level.caption);
        if (level.parent) {
            // The two submenus hold no file of their own, so the level
            // table does not list them.
            const QString submenu = QLatin1String(level.parent) == QLatin1String("Level20")
                                        ? QStringLiteral("Mixed Diatonic Chords")
                                        : QStringLiteral("Borrowed i, ii\u00B0, iv, VI");
            item = submenu + QStringLiteral(" > ") + item;
        }
        const QString files = QStringLiteral("%1 to %2")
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
    QString text = QString::fromLatin1(pdf);
    auto match = stamp.match(text);
    if (!match.hasMatch())
        return;
    const QByteArray fixedDate = "20240101000000";
    pdf.replace(match.capturedStart(1), 14, fixedDate);
    const QByteArray zone = match.captured(2).toLatin1();
    QByteArray fixedZone = zone;
    // "Z" or "+hh'mm'" / "-hh'mm'": keep the length, say UTC.
    if (!zone.isEmpty()) {
        fixedZone.fill('0');
        fixedZone[0] = zone[0] == 'Z' ? 'Z' : '+';
        for (int k = 1; k < zone.size(); ++k)
            if (zone[k] == '\'')
                fixedZone[k] = '\'';
    }
    pdf.replace(match.capturedStart(2), zone.size(), fixedZone);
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

QString HelpDocument::expand(const QString& sourceHtml)
{
    QString html = sourceHtml;
    const struct {
        const char* marker;
        QString (*make)();
    } parts[] = {
        {"<!-- chord-symbol-table -->", chordSymbolTable},
        {"<!-- function-table -->", functionTable},
        {"<!-- level-table -->", levelTable},
    };
    for (const auto& part : parts) {
        const QString marker = QLatin1String(part.marker);
        if (!html.contains(marker))
            throw std::runtime_error(std::string("the help source lacks ") + part.marker);
        html.replace(marker, part.make());
    }
    return html;
}

QByteArray HelpDocument::render(const QString& expandedHtml)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    doc.setDefaultStyleSheet(QLatin1String(kStyle));
    doc.setHtml(expandedHtml);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Vorelle: Chord Help"));
        writer.setCreator(QStringLiteral("Vorelle"));
        doc.print(&writer);
    }
    QByteArray pdf = buffer.data();
    if (!pdf.startsWith("%PDF"))
        throw std::runtime_error("the help document could not be printed to PDF");
    fixCreationDate(pdf);
    return pdf;
}

void HelpDocument::build(const QString& sourcePath, const QString& pdfPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file %1: %2").arg(sourcePath, source.errorString()).toStdString());
    const QString html = QString::fromUtf8(source.readAll());
    writeFile(pdfPath, render(expand(html)));
}
