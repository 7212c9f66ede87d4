#include "sets/SetWriter.h"

#include "sets/SetName.h"
#include "files/CheckedFile.h"
#include "files/FileLock.h"
#include "files/OpenFolder.h"
#include "questions/GridFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The aside folder's parts: the new files at its top, the old set's files
// in "old" once every one of them is kept there ("old.partial" before).
const QString kOld = QStringLiteral("old");
const QString kOldPartial = QStringLiteral("old.partial");
constexpr int kRandomChars = 6;  // QTemporaryDir's XXXXXX

thread_local int killAt = 0;
thread_local int changes = 0;

// Every change to the question folder passes here, so that a test can kill
// the writer just before any one of them.
void change()
{
    if (++changes == killAt)
        ::raise(SIGKILL);
}

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QString systemError(int error = errno) { return QString::fromLocal8Bit(std::strerror(error)); }

bool moveOver(const QString& from, const QString& to)
{
    change();
    // rename() replaces the target in one step (a link itself, never what it
    // names), so the name always holds either the old file or the new one.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool removeFile(const QString& path)
{
    change();
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

// A second name for an old file, to put it back if the set cannot go in
// whole; a copy where the file system has no hard links.
bool keepCopy(const QString& file, const QString& copy)
{
    change();
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(copy).constData()) == 0)
        return true;
    return QFile::copy(file, copy);
}

// What is in the way of a set's file, or an empty text.
QString obstacle(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    //: what is in the way of a file of a question set: "... is in the way and is a folder"
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("SetWriter", "a symbolic link");
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("SetWriter", "a folder");
    return QCoreApplication::translate("SetWriter", "not a regular file");
}

}

SetWriter::SetWriter(const QString& questionFolder, const QString& name, std::function<void(const QString&)> warn)
    : folder_(QDir::cleanPath(questionFolder)), name_(name), warn_(std::move(warn))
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
        if (const QString what = obstacle(path(e)); !what.isEmpty())
            fail(QCoreApplication::translate("SetWriter", "%1 is in the way and is %2, not a file of a question set; "
                                "remove it or choose another name")
                     .arg(path(e), what));
    }
    if (!replace)
        fail(QStringLiteral("a set named %1 is already in %2 (%3); add --force to replace it")
                 .arg(name_, folder_, old.size() == 1 ? old.front() : QStringLiteral("%1 files").arg(old.size())));
}

QStringList SetWriter::leftovers() const
{
    QStringList out;
    const QString prefix = QLatin1Char('.') + name_ + QLatin1Char('-');
    // Whatever has the name, links too: what is not a run's own is named in
    // a warning rather than passed over in silence.
    const QStringList entries =
        QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.startsWith(prefix) && e.size() == prefix.size() + kRandomChars)
            out << e;
    return out;
}

QString SetWriter::notOwnLeftover(const QString& aside) const
{
    // Looked at with lstat throughout: a link is never taken for what it names.
    struct stat st {};
    if (::lstat(QFile::encodeName(aside).constData(), &st) != 0)
        return systemError();
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("it is ") + (S_ISLNK(st.st_mode) ? QStringLiteral("a symbolic link") : QStringLiteral("not a folder"));
    if (st.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    // A run's folder is made for its user alone (mkdtemp's 0700), so no one
    // else can have put anything into it.
    if ((st.st_mode & 07777) != S_IRWXU)
        return QStringLiteral("its mode is %1, not the 0700 a run gives it").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    const auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    const auto aFileOfTheSet = [this](const QString& path, const QString& shown) -> QString {
        if (!SetName::owns(name_, QFileInfo(path).fileName()))
            return QStringLiteral("it holds %1, which is no file of the set").arg(shown);
        if (const QString what = obstacle(path); !what.isEmpty())
            return QStringLiteral("its %1 is %2").arg(shown, what);
        return {};
    };
    for (const QString& e : entries(aside)) {
        const QString inner = aside + QLatin1Char('/') + e;
        if (e != kOld && e != kOldPartial) {
            if (const QString why = aFileOfTheSet(inner, e); !why.isEmpty())
                return why;
            continue;
        }
        struct stat d {};
        if (::lstat(QFile::encodeName(inner).constData(), &d) != 0)
            return systemError();
        if (!S_ISDIR(d.st_mode))
            return QStringLiteral("its %1 is %2").arg(e, S_ISLNK(d.st_mode) ? QStringLiteral("a symbolic link")
                                                                           : QStringLiteral("not a folder"));
        for (const QString& kept : entries(inner))
            if (const QString why = aFileOfTheSet(inner + QLatin1Char('/') + kept, e + QLatin1Char('/') + kept);
                !why.isEmpty())
                return why;
    }
    return {};
}

void SetWriter::rollBack(const QString& aside) const
{
    // The old set, every file of it, is in aside/old: whatever of the set's
    // is in the folder now goes, and the old files come back.
    const QDir old(aside + QLatin1Char('/') + kOld);
    for (const QString& e : existing())
        if (obstacle(path(e)).isEmpty())
            removeFile(path(e));
    for (const QString& e : old.entryList(QDir::Files | QDir::Hidden))
        moveOver(old.filePath(e), path(e));
}

void SetWriter::rollForward() const
{
    // The new question file is in: the old set's files it does not name go.
    CellTable table;
    try {
        GridFile::load(path(SetName::questionFile(name_)), table);
    } catch (const std::runtime_error&) {
        return;  // not a file of this writer's; left as it is
    }
    QStringList named;
    for (int row = 0; row < table.RowCount(); ++row)
        named << table.cell(0, row);
    for (const QString& e : existing())
        if (e != SetName::questionFile(name_) && !named.contains(e) && obstacle(path(e)).isEmpty())
            removeFile(path(e));
}

void SetWriter::recoverLeftovers() const
{
    const FileLock lock(path(SetName::questionFile(name_)));
    recover();
}

void SetWriter::recover() const
{
    for (const QString& e : leftovers()) {
        const QString aside = path(e);
        // In a folder a class can write to, anyone can make a folder of this
        // name; only the user's own run is undone or finished.
        if (const QString why = notOwnLeftover(aside); !why.isEmpty()) {
            if (warn_)
                warn_(QStringLiteral("left %1 as it is: it has the name of what a killed run leaves, but %2")
                          .arg(aside, why));
            continue;
        }
        // Before "old" was complete the folder was not yet changed; after
        // the new question file left the aside folder the set was in.
        if (QFileInfo(aside + QLatin1Char('/') + kOld).isDir()) {
            if (QFileInfo::exists(aside + QLatin1Char('/') + SetName::questionFile(name_)))
                rollBack(aside);
            else
                rollForward();
        }
        change();
        QDir(aside).removeRecursively();
    }
}

SetWriter::Result SetWriter::install(const SetContent& content, bool replace, const ReplaceCheck& mayReplace) const
{
    if (const QString why = OpenFolder::makePath(folder_, 0777); !why.isEmpty())
        fail(QCoreApplication::translate("SetWriter", "cannot create the folder %1: %2").arg(folder_, why));
    // One run at a time for a name, from the check until the set is in:
    // two runs would otherwise mix their files.
    const FileLock lock(path(SetName::questionFile(name_)));
    recover();
    checkTargets(replace);
    if (const QString why = mayReplace && !existing().isEmpty() ? mayReplace() : QString(); !why.isEmpty())
        fail(why);

    // Aside, in the same folder so that the moves stay on one file system.
    QTemporaryDir aside(path(QStringLiteral(".%1-XXXXXX").arg(name_)));
    if (!aside.isValid())
        fail(QCoreApplication::translate("SetWriter", "cannot create a temporary folder in %1: %2").arg(folder_, aside.errorString()));
    const QDir temp(aside.path());

    Result result;
    for (const auto& [fileName, midi] : content.midiFiles) {
        if (!SetName::owns(name_, fileName))
            throw std::logic_error("a MIDI file not named after its set");
        midi.save(temp.filePath(fileName));
        result.written << fileName;
    }
    for (const auto& [fileName, bytes] : content.midiBytes) {
        if (!SetName::owns(name_, fileName) || fileName == SetName::questionFile(name_) || result.written.contains(fileName))
            throw std::logic_error("a MIDI file not named after its set");
        CheckedFile::replace(temp.filePath(fileName), bytes);
        result.written << fileName;
    }
    const QString questionFile = SetName::questionFile(name_);
    GridFile::save(temp.filePath(questionFile), content.table);
    result.written << questionFile;

    // Every file of the old set is kept aside first, so that the folder can
    // always be put back as it was, by this run or, when this one is killed,
    // by the next.
    if (!temp.mkdir(kOldPartial))
        fail(QCoreApplication::translate("SetWriter", "cannot create a temporary folder in %1").arg(aside.path()));
    const QStringList old = existing();
    for (const QString& e : old)
        if (!keepCopy(path(e), temp.filePath(kOldPartial + QLatin1Char('/') + e)))
            fail(QCoreApplication::translate("SetWriter", "cannot keep a copy of %1 while replacing it").arg(path(e)));
    if (!moveOver(temp.filePath(kOldPartial), temp.filePath(kOld)))
        fail(QCoreApplication::translate("SetWriter", "cannot prepare the set in %1: %2").arg(aside.path(), systemError()));

    // The question file is the commit point: the old one goes first, so no
    // question file ever names a MIDI file of another run, and the new one
    // comes last.
    auto undoing = [&](const QString& what) {
        const QString why = systemError();
        rollBack(aside.path());
        fail(what + QStringLiteral(": ") + why);
    };
    if (!removeFile(path(questionFile)))
        undoing(QCoreApplication::translate("SetWriter", "cannot replace %1").arg(path(questionFile)));
    for (const QString& fileName : result.written)
        if (!moveOver(temp.filePath(fileName), path(fileName)))
            undoing(QCoreApplication::translate("SetWriter", "cannot move %1 into %2").arg(fileName, folder_));
    // The moves reach the disk with the folder's entries; the set is in
    // either way, so a failure here is no reason to undo it.
    CheckedFile::syncFolder(folder_);

    // The old set's files the new one has not; the new question file no
    // longer names them.
    for (const QString& e : old) {
        if (result.written.contains(e))
            continue;
        if (removeFile(path(e)))
            result.removed << e;
        else
            result.warnings << QStringLiteral("cannot remove %1 of the old set").arg(path(e));
    }
    change();
    return result;  // the aside folder goes with `aside`
}

void SetWriter::killBeforeChange(int change)
{
    killAt = change;
    changes = 0;
}
