/*
 * Validates a class's question set in memory, then stores it in a folder. write() runs prepare()
 * first, so a refused set reaches neither the comparison with the files on disk nor SetWriter.
 * Failures come back as a non-empty text, including exceptions from the parser and the writer.
 */
#include "classroom/AssignmentSet.h"

#include "questions/Cp1252.h"
#include "questions/GridFile.h"
#include "sets/SetName.h"
#include "sets/SetWriter.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <exception>

namespace {

// The bytes of a plain file of the folder, or none (absent, a link, too big).
std::optional<QByteArray> existingBytes(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > limit)
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte over the limit makes a file that grew since the size check compare
    // unequal, instead of matching on its first bytes.
    return f.read(limit + 1);
}

}

QString AssignmentSet::prepare(SetContent* content, int* questions) const
{
    if (const QString why = SetName::teachersProblem(name); !why.isEmpty())
        return QStringLiteral("the set's name is refused: %1").arg(why);
    if (midi.size() > size_t(kMaxMidiFiles))
        return QStringLiteral("the set \"%1\" has more than %2 MIDI files").arg(name).arg(kMaxMidiFiles);
    QSet<QString> names;
    for (const auto& [file, bytes] : midi) {
        // The question file's own name is excluded too, so that no MIDI entry can collide with the
        // grid file.
        if (!SetName::owns(name, file) || file == SetName::questionFile(name))
            return QStringLiteral("the set \"%1\" holds a file named \"%2\", which is not one of its MIDI files")
                .arg(name, file.left(64));
        if (names.contains(file))
            return QStringLiteral("the set \"%1\" holds %2 twice").arg(name, file);
        names.insert(file);
    }
    CellTable table;
    try {
        GridFile::parse(Cp1252::encode(questionFile), table, kMaxQuestions, SetName::questionFile(name));
    } catch (const std::exception& e) {
        return QStringLiteral("the set \"%1\" has a question file that cannot be read: %2")
            .arg(name, QString::fromLocal8Bit(e.what()));
    }
    // Blank rows are skipped but keep their place in the numbering: with row 1 blank, a bad name
    // in row 2 is reported as question 3, though only one question was counted before it.
    int count = 0;
    for (int row = 0; row < table.RowCount(); ++row) {
        const QString file = table.cell(0, row).trimmed();
        if (file.isEmpty())
            continue;
        if (!names.contains(file))
            return QStringLiteral("question %1 of the set \"%2\" names a MIDI file the set does not hold")
                .arg(row + 1)
                .arg(name);
        ++count;
    }
    if (count == 0)
        return QStringLiteral("the set \"%1\" has no questions").arg(name);
    // The outputs are assigned only after the last check, so a refusal leaves the caller's values
    // untouched.
    content->table = table;
    content->midiFiles.clear();
    content->midiBytes = midi;
    *questions = count;
    return {};
}

QString AssignmentSet::write(const QString& folder, const std::function<bool(const QString&)>& ours,
                             int* questions) const
{
    SetContent content;
    if (const QString why = prepare(&content, questions); !why.isEmpty())
        return why;
    const QDir dir(folder);
    // The same set again (every connection fetches it): nothing to write.
    const QByteArray grid = GridFile::serialize(content.table);
    // A missing file yields no value, which equals no byte array, not even an empty one. After the
    // first mismatch the remaining files are not read.
    bool same = existingBytes(dir.filePath(SetName::questionFile(name)), grid.size()) == grid;
    for (const auto& [file, bytes] : midi)
        same = same && existingBytes(dir.filePath(file), bytes.size()) == bytes;
    if (same)
        return {};
    try {
        const SetWriter writer(folder, name);
        writer.install(content, true, [&]() -> QString {
            // Without an `ours` callback nothing counts as the sync's own, so this answers with
            // the refusal.
            if (ours && ours(name))
                return {};
            return QStringLiteral("a set of your own named \"%1\" is in the sets folder; the class's set of that "
                                  "name is not written over it")
                .arg(name);
        });
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return {};
}
