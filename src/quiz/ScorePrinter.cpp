/*
 * Turns score text or a caller's drawing into a job on the system printer, and raises an exception
 * when a step is refused. Both printing paths first get a checked printer from openPrinter, then
 * measure its printable area, start a painter, draw, and treat the job as done only once the
 * painter has ended without a printer error. Text goes through a QTextDocument that splits it into
 * pages, while a single drawn page is left to the caller's function. The only state kept between
 * jobs is the printer lookup.
 */
#include <QCoreApplication>
#include "quiz/ScorePrinter.h"

#include "quiz/RtfReader.h"
#include "quiz/ScoreFile.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

} // namespace

ScorePrinter::ScorePrinter()
    : ScorePrinter(&QPrinterInfo::defaultPrinter)
{
}

ScorePrinter::ScorePrinter(PrinterLookup defaultPrinter)
    : defaultPrinter_(std::move(defaultPrinter))
{
}

void ScorePrinter::printFile(const QString& path) const
{
    // The file is read and parsed before a printer is opened, so an unreadable file raises its
    // error without starting a job.
    const RtfDocument document = RtfReader::read(ScoreFile::read(path));
    printLines(document.lines, document.font, path);
}

std::unique_ptr<QPrinter> ScorePrinter::openPrinter(const QString& jobTitle) const
{
    // The lookup runs for each job, so a default printer changed between two jobs is picked up.
    const QPrinterInfo info = defaultPrinter_();
    if (info.isNull() || info.printerName().isEmpty())
        fail(QCoreApplication::translate("ScorePrinter", "There is no default printer currently selected"));
    const QString name = info.printerName();
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        fail(QCoreApplication::translate("ScorePrinter", "The printer \"%1\" is not available").arg(name));

    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt falls back to writing a PDF file when it cannot reach the printer.
    if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name)
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\"").arg(name));
    printer->setDocName(jobTitle);
    printer->setCreator(QStringLiteral("Vorelle"));
    printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return printer;
}

void ScorePrinter::printPage(const QString& jobTitle, const PageDrawer& draw) const
{
    const std::unique_ptr<QPrinter> printer = openPrinter(jobTitle);
    const QString name = printer->printerName();
    // The orientation must be set before pageRect is asked, because the rectangle's width and
    // height follow it.
    printer->setPageOrientation(QPageLayout::Landscape);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    if (page.width() <= 0 || page.height() <= 0)
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": the page has no printable area").arg(name));
    QPainter painter;
    if (!painter.begin(printer.get()))
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": the print job could not be started").arg(name));
    // The painter's origin is already the corner of the printable area, so the rectangle starts at
    // 0,0 and page's own offset, the margin, is dropped.
    draw(painter, QRectF(QPointF(0, 0), page.size()), printer->resolution());
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": the print job could not be finished").arg(name));
}

void ScorePrinter::printLines(const QStringList& lines, const FontSetting& font, const QString& jobTitle) const
{
    const std::unique_ptr<QPrinter> owned = openPrinter(jobTitle);
    QPrinter& printer = *owned;
    const QString name = printer.printerName();

    // The text is laid out at the printer's resolution, so that the
    // pages hold what they will print.
    QTextDocument document;
    // The layout keeps a pointer to the printer, which is declared before the document and so
    // outlives it.
    document.documentLayout()->setPaintDevice(&printer);
    QFont textFont(font.name.isEmpty() ? QStringLiteral("Arial") : font.name);
    textFont.setPointSize(font.pointSize > 0 ? font.pointSize : 12);
    document.setDefaultFont(textFont);
    document.setPlainText(lines.join(u'\n'));
    // Only the foreground is merged, so the default font stays; the text must already be in place,
    // since the cursor formats what it selects.
    if (font.colour.isValid()) {
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        QTextCharFormat colour;
        colour.setForeground(font.colour);
        all.mergeCharFormat(colour);
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    if (page.width() <= 0 || page.height() <= 0)
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": the page has no printable area").arg(name));
    // Setting the page size is what breaks the text into pages; pageCount below depends on it.
    document.setPageSize(page.size());

    QPainter painter;
    if (!painter.begin(&printer))
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": the print job could not be started").arg(name));
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        // begin has already opened the first page, so newPage is called only from the second on.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": page %2 could not be started").arg(name).arg(i + 1));
        }
        painter.save();
        // Moves page i of the one tall document to the origin: with a height of 4000, page index 2
        // covers 8000 to 12000 and is shifted up by 8000. The clip is in document coordinates, so
        // it names that same band.
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        fail(QCoreApplication::translate("ScorePrinter", "Cannot print on \"%1\": the print job could not be finished").arg(name));
}
