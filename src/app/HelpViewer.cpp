#include <QCoreApplication>
#include "app/HelpViewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kQueryMs = 5000;

// The desktop entry of the default PDF viewer, or nothing when no viewer is
// registered or the desktop's tools cannot tell.
bool pdfViewerRegistered()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;  // cannot tell; leave it to the launcher
    QProcess query;
    // Keeps error output apart, so that a warning is not taken for a viewer's name.
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    // Also false when the process could not start; the answer is then unknown and the launch goes
    // ahead.
    if (!query.waitForFinished(kQueryMs)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    // Blank output means no viewer, even with exit code 0.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

}

QString HelpViewer::documentFor(const QString& installFolder, const QString& language)
{
    const QString english = installFolder + QStringLiteral("/Chord Help.pdf");
    // Only a bare language code names a file: "de", or the language of a
    // locale name such as "de_AT"; nothing of it can reach another folder.
    static const QRegularExpression code(QStringLiteral("^([a-z]{2,3})(?:[_-][A-Za-z0-9]+)?$"));
    const auto match = code.match(language);
    if (!match.hasMatch() || match.captured(1) == QLatin1String("en"))
        return english;
    const QString translated = installFolder + QStringLiteral("/Chord Help.%1.pdf").arg(match.captured(1));
    return QFileInfo(translated).isFile() ? translated : english;
}

bool HelpViewer::open(const QString& documentPath)
{
    if (!QFileInfo(documentPath).isFile())
        return false;
    if (!pdfViewerRegistered())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(documentPath));
}

QString HelpViewer::failureText(const QString& documentPath)
{
    const QString path = QDir::toNativeSeparators(documentPath);
    if (!QFileInfo(documentPath).isFile())
        return QCoreApplication::translate("HelpViewer", "The help document is missing:\n%1\n\nInstall Vorelle again to bring it back.").arg(path);
    return QCoreApplication::translate("HelpViewer", "No program to show PDF documents was found, so the help cannot be opened.\n\n"
                          "The help is the document\n%1\n\n"
                          "Install a PDF viewer (for example: sudo apt install evince; or okular, or qpdfview), "
                          "then choose Help > Program Help again, or open that document with any PDF viewer.")
        .arg(path);
}
