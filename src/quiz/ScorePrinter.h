#pragma once

#include "quiz/FontSetting.h"

#include <QPrinterInfo>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QRectF;

// Prints a score file's text on the default printer, without a print
// dialog, on as many pages as it takes, with the file's path as the job's
// title. Every failure raises std::runtime_error: Qt itself would quietly
// print into an unnamed PDF file instead.
class ScorePrinter {
public:
    using PrinterLookup = std::function<QPrinterInfo()>;

    // The system's default printer.
    ScorePrinter();
    // Another way to find the printer, for tests.
    explicit ScorePrinter(PrinterLookup defaultPrinter);

    // Reads the file (RTF or plain text) and prints its text in the format
    // its text starts with.
    void printFile(const QString& path) const;
    void printLines(const QStringList& lines, const FontSetting& font, const QString& jobTitle) const;
    // One page drawn by `draw` into the page's printable rectangle, given
    // in the printer's pixels with its resolution, in landscape.
    using PageDrawer = std::function<void(QPainter& painter, const QRectF& page, double dotsPerInch)>;
    void printPage(const QString& jobTitle, const PageDrawer& draw) const;

private:
    // The default printer, checked to be one that prints, set up for a job.
    std::unique_ptr<QPrinter> openPrinter(const QString& jobTitle) const;

    PrinterLookup defaultPrinter_;
};
