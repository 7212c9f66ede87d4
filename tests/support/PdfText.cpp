/*
 * Finds the folder where cups-pdf leaves its files and turns a PDF into text by running pdftotext.
 */
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <pwd.h>
#include <unistd.h>

namespace PdfText {

QString cupsPdfOutputFolder()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : conf.readAll().split('\n')) {
            const QByteArray line = raw.trimmed();
            // A line starting with # does not match, and the last matching line wins. The four
            // characters cut off are the key and one separator; trimming removes further blanks.
            if (line.startsWith("Out ") || line.startsWith("Out\t"))
                out = QString::fromLocal8Bit(line.mid(4).trimmed());
        }
    }
    const passwd* user = ::getpwuid(::getuid());
    const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    out.replace(QStringLiteral("${HOME}"), home);
    return out;
}

QString of(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}
