#include "SetWriter.h"

#include "SetName.h"
#include "questions/GridFile.h"
#include "files/CheckedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool moveOver(const QString& from, const QString& to)
{
    // rename() replaces the target in one step, so the name always holds
    // either the old file or the new one.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for an old file, to put it back if the set cannot go in
// whole; a copy where the file system has no hard links.
bool keepCopy(const QString& file, const QString& copy)
{
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(copy).constData()) == 0)
        return true;
    return QFile::copy(file, copy);
}

}

SetWriter::SetWriter(const QString& questionFolder, const QString& name) : folder_(QDir::cleanPath(questionFolder)), name_(name)
{
    if (const QString p = SetName::problem(name); !p.isEmpty())
        throw std::invalid_argument(p.toStdString());
}

QString SetWriter::path(const QString& fileName) const { return folder_ + QLatin1Char('/') + fileName; }

QStringList SetWriter::existing() const
{
    QStringList out;
    const QDir dir(folder_);
    if (!dir.exists())
        return out;
    // Links and folders too: whatever holds one of the set's names.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (SetName::owns(name_, e))
            out << e;
    return out;
}

void SetWriter::checkTargets(bool replace) const
{
    const QStringList old = existing();
    if (old.isEmpty())
        return;
    for (const QString& e : old) {
        const QFileInfo info(path(e));
        if (info.isSymLink() || !info.isFile())
            fail(QStringLiteral("%1 is in the way and is not a file of a question set (a folder or a link); "
                                "remove it or choose another name")
                     .arg(path(e)));
    }
    if (!replace)
        fail(QStringLiteral("a set named %1 is already in %2 (%3); add --force to replace it")
                 .arg(name_, folder_, old.size() == 1 ? old.front() : QStringLiteral("%1 files").arg(old.size())));
}

SetWriter::Result SetWriter::install(const SetContent& content, bool replace) const
{
    checkTargets(replace);
    if (!QDir().mkpath(folder_))
        fail(QStringLiteral("cannot create the folder %1").arg(folder_));

    // Aside, in the same folder so that the moves stay on one file system.
    QTemporaryDir aside(path(QStringLiteral(".%1-XXXXXX").arg(name_)));
    if (!aside.isValid())
        fail(QStringLiteral("cannot create a temporary folder in %1: %2").arg(folder_, aside.errorString()));
    const QDir temp(aside.path());
    if (!temp.mkdir(QStringLiteral("old")))
        fail(QStringLiteral("cannot create a temporary folder in %1").arg(aside.path()));

    Result result;
    for (const auto& [fileName, midi] : content.midiFiles) {
        if (!SetName::owns(name_, fileName))
            throw std::logic_error("a MIDI file not named after its set");
        midi.save(temp.filePath(fileName));
        result.written << fileName;
    }
    const QString questionFile = SetName::questionFile(name_);
    GridFile::save(temp.filePath(questionFile), content.table);
    result.written << questionFile;

    // Moved in one by one, the question file last; each replaced file is
    // kept aside until the whole set is in.
    struct Moved {
        QString target;
        bool hadOld;
    };
    std::vector<Moved> moved;
    auto undo = [&] {
        for (auto m = moved.rbegin(); m != moved.rend(); ++m) {
            const QString kept = temp.filePath(QStringLiteral("old/") + QFileInfo(m->target).fileName());
            if (m->hadOld)
                moveOver(kept, m->target);
            else
                QFile::remove(m->target);
        }
    };
    for (const QString& fileName : result.written) {
        const QString target = path(fileName);
        const bool hadOld = QFileInfo::exists(target);
        if (hadOld && !keepCopy(target, temp.filePath(QStringLiteral("old/") + fileName))) {
            undo();
            fail(QStringLiteral("cannot keep a copy of %1 while replacing it").arg(target));
        }
        if (!moveOver(temp.filePath(fileName), target)) {
            const QString why = systemError();
            undo();
            fail(QStringLiteral("cannot move %1 into %2: %3").arg(fileName, folder_, why));
        }
        moved.push_back({target, hadOld});
    }
    // The moves reach the disk with the folder's entries; the set is in
    // either way, so a failure here is no reason to undo it.
    CheckedFile::syncFolder(folder_);

    // The old set's files the new one has not; the new question file no
    // longer names them.
    for (const QString& e : existing()) {
        if (result.written.contains(e))
            continue;
        if (QFile::remove(path(e)))
            result.removed << e;
        else
            result.warnings << QStringLiteral("cannot remove %1 of the old set").arg(path(e));
    }
    return result;
}
