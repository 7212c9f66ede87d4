#include <QCoreApplication>
#include "quiz/ScoreFile.h"

#include "files/BareFileName.h"
#include "files/CheckedFile.h"
#include "files/FileLock.h"
#include "files/RegularFile.h"
#include "quiz/FileAttributes.h"
#include "quiz/RtfReader.h"
#include "quiz/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <unistd.h>

namespace {
constexpr qsizetype kExtension = 4;  // ".rtf"

// Control characters, and those that act like them in a file name: line and
// paragraph separators break a listing's lines, and the direction controls
// make a name show as another ("Anna\u202Eftr.exe").
bool isControl(QChar ch)
{
    const char16_t u = ch.unicode();
    return ch.category() == QChar::Other_Control || ch.category() == QChar::Separator_Line
        || ch.category() == QChar::Separator_Paragraph || u == 0x061C || u == 0x200E || u == 0x200F
        || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}
}

void ScoreFile::validateStudentName(const QString& name, qsizetype longestName)
{
    if (!BareFileName::isBare(name) || std::any_of(name.begin(), name.end(), isControl))
        throw std::runtime_error(
            QCoreApplication::translate("ScoreFile", "A scores file name cannot be empty, \".\" or \"..\", nor contain "
                                                     "\"/\", \"\\\" or control characters.")
                .toStdString());
    // Caught here rather than by the first write, or by the second, whose
    // new file beside the first has the longer name.
    const qsizetype bytes = QFile::encodeName(name).size();
    if (bytes > longestName)
        throw std::runtime_error(QCoreApplication::translate("ScoreFile", "A scores file name can be at most %1 bytes long in this folder, "
                                                "and this one has %2 (a letter beyond plain A to Z takes two to four).")
                                     .arg(longestName)
                                     .arg(bytes)
                                     .toStdString());
}

qsizetype ScoreFile::longestStudentName(const QString& folder)
{
    // A folder that cannot be asked (not there yet) is taken to have the
    // common limit; creating the file reports the rest.
    long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    return std::max<qsizetype>(0, qsizetype(limit) - kExtension - CheckedFile::temporaryNameOverhead());
}

QString ScoreFile::pathFor(const QString& folder, const QString& studentName)
{
    validateStudentName(studentName, longestStudentName(folder));
    return QDir(folder).filePath(studentName + QStringLiteral(".rtf"));
}

QByteArray ScoreFile::read(const QString& path)
{
    // Only a regular file: a pipe given the student's file name would
    // otherwise hold the window forever.
    RegularFile::ReadResult file = RegularFile::read(path, RegularFile::DefaultMaxBytes, RegularFile::Links::Refuse);
    if (!file.ok())
        throw std::runtime_error(RegularFile::errorText(file, path).toStdString());
    return std::move(file.bytes);
}

void ScoreFile::writeAtomically(const QString& path, const QByteArray& bytes)
{
    // The new file takes the old one's permissions, so a read-only file is
    // made writable first; the callers mark it read-only again.
    // Never a file the program could not read back.
    if (bytes.size() > RegularFile::DefaultMaxBytes)
        throw std::runtime_error(
            QCoreApplication::translate("ScoreFile", "Cannot create file \"%1\". It would be larger than %2 MB, more than the program reads; "
                           "the file is left as it was")
                .arg(QDir::toNativeSeparators(path))
                .arg(RegularFile::DefaultMaxBytes / (1024 * 1024))
                .toStdString());
    if (FileAttributes::isReadOnly(path))
        FileAttributes::setReadOnly(path, false);
    CheckedFile::replace(path, bytes);
}

QStringList ScoreFile::save(const QString& path, const std::optional<QStringList>& base, const QStringList& lines,
                            const FontSetting& font)
{
    const FileLock lock(path);
    QStringList merged = lines;
    if (base && lines.size() >= base->size() && lines.mid(0, base->size()) == *base) {
        // What another program wrote since the lines were read stays; only
        // the lines added here go after it.
        QStringList present;
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            present = RtfReader::readLines(read(path));
        if (present != *base)
            merged = present + lines.mid(base->size());
    }
    writeAtomically(path, RtfWriter::write(merged, font));
    return merged;
}

void ScoreFile::setAttributes(const QString& path, bool hidden, bool readOnly)
{
    FileAttributes::setHidden(path, hidden);
    FileAttributes::setReadOnly(path, readOnly);
}
