#include "quiz/ScoreFile.h"

#include "files/RegularFile.h"
#include "quiz/FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

void ScoreFile::validateStudentName(const QString& name)
{
    bool refused = name.isEmpty() || name == u"." || name == u"..";
    for (QChar ch : name)
        refused = refused || ch == u'/' || ch == u'\\' || ch.category() == QChar::Other_Control;
    if (refused)
        throw std::runtime_error(
            "A scores file name cannot be empty, \".\" or \"..\", nor contain \"/\", \"\\\" or control characters.");
}

QString ScoreFile::pathFor(const QString& folder, const QString& studentName)
{
    validateStudentName(studentName);
    return QDir(folder).filePath(studentName + QStringLiteral(".rtf"));
}

QByteArray ScoreFile::read(const QString& path)
{
    // Only a regular file: a pipe given the student's file name would
    // otherwise hold the window forever.
    RegularFile::ReadResult file = RegularFile::read(path);
    if (!file.ok())
        throw std::runtime_error(RegularFile::errorText(file, path).toStdString());
    return std::move(file.bytes);
}

void ScoreFile::writeAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile refuses to replace a file without write permission.
    if (FileAttributes::isReadOnly(path))
        FileAttributes::setReadOnly(path, false);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2")
                                     .arg(QDir::toNativeSeparators(path), reason)
                                     .toStdString());
    }
}

void ScoreFile::setAttributes(const QString& path, bool hidden, bool readOnly)
{
    FileAttributes::setHidden(path, hidden);
    FileAttributes::setReadOnly(path, readOnly);
}
