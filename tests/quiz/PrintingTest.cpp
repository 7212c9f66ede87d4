// Printing a score file: on the default printer or not at all, and never
// silently into a file of Qt's choosing.

#include "quiz/RtfWriter.h"
#include "quiz/ScorePrinter.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// ScorePrinter takes a function that supplies the printer. This one gives a null QPrinterInfo, so
// the result does not depend on the printers of the machine running the test.
TEST(ScorePrinter, WithoutADefaultPrinterNothingIsPrinted)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", RtfWriter::write({QStringLiteral("line")}, FontSetting::shown()));
    const ScorePrinter printer([] { return QPrinterInfo(); });
    try {
        printer.printFile(path);
        FAIL() << "printed without a printer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no default printer currently selected");
    }
    // Nothing written anywhere in Qt's place: no PDF beside the file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// The same refusal with the printer looked up from the system. It can only be seen where there is
// no default printer; elsewhere the test is skipped, which also keeps it from printing.
TEST(ScorePrinter, TheSystemWithoutADefaultPrinter)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this system has a default printer";
    TestFolder folder;
    // Plain text, not RTF, under an .rtf name. The file is read before the printer is looked for,
    // so getting the printer error shows that such text is accepted.
    const QString path = folder.write("Anna.rtf", "line\n");
    try {
        ScorePrinter().printFile(path);
        FAIL() << "printed without a printer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no default printer currently selected");
    }
}

TEST(ScorePrinter, AFileThatCannotBeReadIsNotPrinted)
{
    TestFolder folder;
    bool asked = false;
    // Notes whether printFile ever asked for a printer. Both files below must fail before that, so
    // their own errors show even on a machine without a printer.
    const ScorePrinter printer([&] {
        asked = true;
        return QPrinterInfo();
    });
    EXPECT_THROW(printer.printFile(folder.path("Missing.rtf")), std::runtime_error);
    // Two groups are opened and neither is closed.
    const QString broken = folder.write("Broken.rtf", "{\\rtf1 {");
    try {
        printer.printFile(broken);
        FAIL() << "printed a broken file";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to Load Stream");
    }
    EXPECT_FALSE(asked) << "the file is read before the printer is looked for";
}

// pdfinfo's value of one field ("Pages", "Title").
QString pdfInfo(const QString& pdf, const QString& field)
{
    // An empty result means that pdfinfo did not run or finish in time, or that it has no such
    // field; toInt makes that 0 pages.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(30000))
        return {};
    // The multiline option lets ^ and $ match at each line of the output, so "Pages:   2" gives
    // "2". The field goes into the pattern as it is and must hold no special characters.
    const auto match = QRegularExpression(QStringLiteral("^") + field + QStringLiteral(":\\s+(.*)$"),
                                          QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

TEST(ScorePrinter, PrintsOnTheDefaultCupsQueue)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        GTEST_SKIP() << "no default printer; scripts/start-cups.sh sets up CUPS with a PDF queue";
    // Only a PDF queue: a test never sends paper to a real printer.
    if (!printer.makeAndModel().contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
        GTEST_SKIP() << "the default printer " << printer.printerName().toStdString() << " ("
                     << printer.makeAndModel().toStdString() << ") is not a cups-pdf queue";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";

    const QString outFolder = PdfText::cupsPdfOutputFolder();
    // Taken before printing, so that printouts already in the folder are not searched.
    const QStringList before = QDir(outFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files);

    // Enough lines for a second page, each one findable in the printout.
    TestFolder folder;
    // Twelve hex digits of a new UUID tell this run's printout from those of other runs using the
    // same folder.
    const QString marker = QUuid::createUuid().toString(QUuid::Id128).left(12);
    QStringList lines = {QStringLiteral(" "), QStringLiteral("Print") + marker + QStringLiteral(", 3/7/24, 2:05:09 PM,  Vorelle Quiz,")};
    // The number is padded to two digits in the file field only: the first line reads "File = 01,
    // Score: 1.00%".
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("Answer Mode = Chord Names , File = %1, Score: %2.00%").arg(i, 2, 10, QChar(u'0')).arg(i);
    // The last line written, so a PDF containing it has the text through to its end.
    lines << QStringLiteral("End of ") + marker;
    const QString path = folder.write(QStringLiteral("Print") + marker + QStringLiteral(".rtf"),
                                      RtfWriter::write(lines, FontSetting::shown()));

    ScorePrinter().printFile(path);

    // Wait for the queue to deliver: poll the output folder, bounded.
    QString found;
    QString text;
    QElapsedTimer waited;
    waited.start();
    while (found.isEmpty() && waited.elapsed() < 90000) {
        for (const QString& name : QDir(outFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (before.contains(name))
                continue;
            const QString candidate = QDir(outFolder).filePath(name);
            // A PDF that cannot be read in full yet lacks the end line and is tried again on the
            // next round, since only names from before printing are skipped.
            const QString candidateText = PdfText::of(candidate);
            if (candidateText.contains(QStringLiteral("End of ") + marker)) {
                found = candidate;
                text = candidateText;
            }
        }
        if (found.isEmpty())
            QThread::msleep(250);
    }
    ASSERT_FALSE(found.isEmpty()) << "no PDF with the score lines appeared in " << outFolder.toStdString();
    // cups-pdf names the file after the job's title.
    EXPECT_TRUE(QFileInfo(found).fileName().contains(QStringLiteral("Print") + marker)) << found.toStdString();
    // pdftotext's layout decides the width of blanks.
    const QString simplified = text.simplified();
    for (const QString& line : lines) {
        // The first line is a single blank; simplified it is empty, and an empty string is found
        // in any text, so checking it would prove nothing.
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(simplified.contains(line.simplified())) << "missing from the printout: " << line.toStdString();
        }
    }
    EXPECT_GE(pdfInfo(found, QStringLiteral("Pages")).toInt(), 2) << "the text runs on to a second page";
    EXPECT_TRUE(pdfInfo(found, QStringLiteral("Title")).contains(path)) << "the job's title is the file's path";
    // Failed EXPECT checks do not end the test, so the printout is removed even after them.
    // Setting VORELLE_KEEP_PRINTOUT to any text keeps it for a look.
    if (qEnvironmentVariableIsEmpty("VORELLE_KEEP_PRINTOUT"))
        QFile::remove(found);
}

} // namespace
