/*
 * Reads a question file and the MIDI files it names from disk, checks them against what the class
 * server and a student's program take, and returns them as one SetUpload. read goes in order: the
 * set's name, the question file, then row by row the chords, the MIDI name and the MIDI bytes. The
 * first thing refused ends it with a std::runtime_error, so a caller gets a whole set or none. The
 * parsed table is changed on the way, and the question file is written anew from it.
 */
#include "teaching/SetUpload.h"

#include "classroom/ChordCodes.h"
#include "files/BareFileName.h"
#include "files/RegularFile.h"
#include "questions/CellTable.h"
#include "questions/Cp1252.h"
#include "questions/GridFile.h"
#include "sets/SetName.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// The names the server's table of MIDI files takes.
bool serverTakes(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_. -]{1,100}$"));
    return shape.match(name).hasMatch() && !name.startsWith(u'.');
}

} // namespace

SetUpload SetUpload::read(const QString& path, const QString& name)
{
    SetUpload set;
    set.name = name.trimmed();
    if (set.name.isEmpty() || set.name.size() > 100)
        refuse(QStringLiteral("a set's name is 1 to 100 characters"));
    // The name a student's program writes the set under: refused here, not
    // after it reached every student.
    if (const QString why = SetName::teachersProblem(set.name); !why.isEmpty())
        refuse(QStringLiteral("a student's program cannot write the set under this name: %1").arg(why));
    // A folder stands for the question file inside it that bears the set's name; a path to a file
    // is used as it is, whatever the file is called.
    QString file = path;
    if (QFileInfo(path).isDir()) {
        const QString bare = SetName::questionFile(set.name);
        if (const QString why = BareFileName::problem(bare); !why.isEmpty())
            refuse(QStringLiteral("no question file \"%1\" can be in a folder: %2").arg(bare, why));
        file = QDir(path).filePath(bare);
    }
    const RegularFile::ReadResult read = RegularFile::read(file, kMaxQuestionFileBytes);
    if (!read.ok())
        refuse(RegularFile::errorText(read, file));
    CellTable table;
    try {
        GridFile::parse(read.bytes, table, kMaxQuestions, file);
    } catch (const std::exception& e) {
        refuse(QStringLiteral("%1: %2").arg(file, QString::fromStdString(e.what())));
    }
    // Checked on the decoded text, the form questionFile is kept in; PostgreSQL's text type cannot
    // hold this character.
    if (Cp1252::decode(read.bytes).contains(QChar(0)))
        refuse(QStringLiteral("%1 holds a NUL character").arg(file));

    const QString folder = QFileInfo(file).absolutePath();
    qint64 midiBytes = 0;
    QStringList readFrom;  // the question file's MIDI names, as set.midiFiles
    for (int row = 0; row < table.RowCount(); ++row) {
        // Questions are numbered by row, from 1, with empty rows counted: text in rows 0 and 2
        // alone gives questions 1 and 3.
        const int question = row + 1;
        const QString midi = table.cell(0, row).trimmed();
        std::array<QString, 8> chords;
        bool any = !midi.isEmpty();
        for (int i = 0; i < 8; ++i) {
            chords[size_t(i)] = table.cell(i + 1, row).trimmed();
            any = any || !chords[size_t(i)].isEmpty();
        }
        if (!any)
            continue;  // an empty row asks nothing
        std::array<std::int16_t, 8> solution{};
        for (int i = 0; i < 8; ++i) {
            const auto code = ChordCodes::code(chords[size_t(i)]);
            // A row with any text needs all eight chords; the first without a code from 1 to 12
            // ends the upload.
            if (!code || *code < 1 || *code > 12)
                refuse(QStringLiteral("%1, question %2, chord %3: \"%4\" is not a function symbol the class server "
                                      "scores (I ii iii IV V vi viio i iio III iv VI)")
                           .arg(file).arg(question).arg(i + 1).arg(chords[size_t(i)]));
            solution[size_t(i)] = *code;
        }
        if (const QString why = BareFileName::problem(midi); !why.isEmpty())
            refuse(QStringLiteral("%1, question %2: the MIDI file \"%3\" is not a bare file name: %4")
                       .arg(file).arg(question).arg(midi, why));
        if (!serverTakes(midi))
            refuse(QStringLiteral("%1, question %2: the MIDI file name \"%3\" has characters the class server does "
                                  "not take (letters, digits, space, _ . - only, at most 100)")
                       .arg(file).arg(question).arg(midi));
        set.questions.push_back(question);
        set.solutions.push_back(solution);
        // The set's MIDI files go under its own names (NAME_01.mid, ...),
        // the only ones a student's program writes for it; the question
        // file names them so.
        const auto known = std::find(readFrom.begin(), readFrom.end(), midi);
        // A file used by several questions is sent once. With a.mid, b.mid and a.mid in three
        // rows, the third row gets the first row's new name and midiFiles ends with two entries.
        if (known != readFrom.end()) {
            table.setCell(0, row, set.midiFiles[size_t(known - readFrom.begin())].first);
            continue;
        }
        const QString ownName = SetName::midiFile(set.name, int(set.midiFiles.size()) + 1);
        table.setCell(0, row, ownName);
        // readFrom and midiFiles grow in step, one entry each per new file, so an index into one
        // fits the other; a refusal in between throws the whole set away.
        readFrom << midi;
        const QString midiPath = QDir(folder).filePath(midi);
        // The bare name and the refusal of links together keep this read to files lying in the
        // question file's own folder.
        const RegularFile::ReadResult m = RegularFile::read(midiPath, kMaxMidiBytes, RegularFile::Links::Refuse);
        if (!m.ok())
            refuse(RegularFile::errorText(m, midiPath));
        if (!m.bytes.startsWith("MThd"))
            refuse(QStringLiteral("%1 is not a MIDI file").arg(midiPath));
        midiBytes += m.bytes.size();
        if (midiBytes > kMaxSetMidiBytes)
            refuse(QStringLiteral("the MIDI files of %1 are larger than 16 MB in all").arg(file));
        set.midiFiles.emplace_back(ownName, m.bytes);
    }
    if (set.questions.empty())
        refuse(QStringLiteral("%1 asks no question").arg(file));
    // Taken from the changed table, not from the bytes read, so that the text names the MIDI files
    // as midiFiles does.
    set.questionFile = Cp1252::decode(GridFile::serialize(table));
    return set;
}
