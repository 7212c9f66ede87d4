/*
 * Writes a course of chord questions: a grid file for each set of questions and one MIDI file per
 * question. writeFirstCourse() walks the level table in groups, has a LevelPlanner choose each
 * group's questions, then titles, voices and saves them file by file. writeQuestions() adds what
 * FiguredCourseGenerator writes from the same seed. The random generators here are seeded from
 * seed_ and a file number, so the order of draws decides the content. Failures are thrown, and
 * files already written stay.
 */
#include "course/CourseGenerator.h"

#include "harmony/CourseRandom.h"
#include "course/FiguredCourseGenerator.h"
#include "course/LevelPlanner.h"
#include "course/QuestionMidi.h"
#include "harmony/Voicer.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "questions/LevelTable.h"
#include "files/CheckedFile.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kColumns = 10;
constexpr int kTitleColumn = 9;

// Compares the parent's text, not its pointer, after ruling out a level without a parent.
bool isMixed(const LevelEntry& level) { return level.parent && std::strcmp(level.parent, "Level20") == 0; }

}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Unsynced: the build re-runs the generator after any failure (its stamp
    // is touched only on success), and syncing each of the course's 1,600
    // files to disk would cost seconds.
    CheckedFile::replace(path, bytes, CheckedFile::Durability::Unsynced);
}

QString CourseGenerator::title(ChordTables::Key key, const QString& chordList)
{
    const QString t = ChordTables::titlePrefix(key) + QStringLiteral(" Maj  ") + chordList;
    // The program reads the key back from the title's first characters.
    if (ChordTables::keyForTitle(t) != key)
        throw std::logic_error("a title does not select its own key");
    return t;
}

QString CourseGenerator::chordListOfLevel(const LevelEntry& level)
{
    const Harmony::ChordSet chords = Harmony::chordsOfLevel(level);
    // Under this parent the list names just the borrowed chords; the level's other chords are left
    // out of it.
    if (level.parent && std::strcmp(level.parent, "Level21") == 0) {
        Harmony::ChordSet borrowed;
        for (int c = 0; c < Harmony::kChords; ++c)
            if (chords.contains(Harmony::Chord(c)) && Harmony::isBorrowed(Harmony::Chord(c)))
                borrowed.insert(Harmony::Chord(c));
        return QStringLiteral("Borrowed ") + borrowed.list();
    }
    return chords.list();
}

// Both numbers are padded to two digits: file 3, question 12 gives Q03_12.mid.
QString CourseGenerator::midiFileName(int fileNumber, int question)
{
    return QStringLiteral("Q%1_%2.mid").arg(fileNumber, 2, 10, QLatin1Char('0')).arg(question, 2, 10, QLatin1Char('0'));
}

int CourseGenerator::tempoFor(int fileNumber, int jitter)
{
    // Multiplying before the integer division keeps the slope: file 1 gives 64, file 39 gives 76
    // and file 77 gives 88. Dividing 24 by 76 first would give 0 throughout.
    const int base = 64 + (fileNumber - 1) * 24 / 76;
    return std::clamp(base + jitter, 60, 100);
}

CellTable CourseGenerator::questionTable(int rows)
{
    CellTable table;
    table.setColCount(kColumns);
    table.setRowCount(rows);
    return table;
}

void CourseGenerator::setQuestion(CellTable& table, int row, const QString& midiName,
                                  const ChordGrammar::Progression& p, const QString& title)
{
    QStringList symbols;
    for (Harmony::Chord c : p)
        symbols << QLatin1String(Harmony::symbol(c));
    setQuestion(table, row, midiName, symbols, title);
}

void CourseGenerator::setQuestion(CellTable& table, int row, const QString& midiName, const QStringList& symbols,
                                  const QString& title)
{
    // The chords go between the MIDI name in column 0 and the title in column 9. A shorter list
    // would be read past its end, and a longer one cut.
    if (symbols.size() != ChordGrammar::kBars)
        throw std::logic_error("a question of other than eight chords");
    table.setCell(0, row, midiName);
    for (int bar = 0; bar < ChordGrammar::kBars; ++bar)
        table.setCell(bar + 1, row, symbols[bar]);
    table.setCell(kTitleColumn, row, title);
}

CourseGenerator::Summary CourseGenerator::writeQuestions(const QString& installFolder) const
{
    Summary summary = writeFirstCourse(installFolder);
    const Summary second = FiguredCourseGenerator(seed_).writeQuestions(installFolder);
    summary.questionFiles += second.questionFiles;
    summary.midiFiles += second.midiFiles;
    return summary;
}

CourseGenerator::Summary CourseGenerator::writeFirstCourse(const QString& installFolder) const
{
    const QString folder = QDir(installFolder).filePath(QStringLiteral("ChordQuests"));
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Cannot create folder %1").arg(folder).toStdString());

    Summary summary;
    const auto levels = LevelTable::levels();
    const Voicer voicer;
    for (size_t first = 0; first < levels.size();) {
        // The mixed diatonic levels share their chords and are graded as one run.
        size_t end = first + 1;
        // Testing first as well as end leaves a level that is not mixed in a group of one, while
        // adjacent mixed levels join into one group.
        while (isMixed(levels[first]) && end < levels.size() && isMixed(levels[end]))
            ++end;
        const auto group = levels.subspan(first, end - first);
        first = end;

        CourseRandom planRandom(seed_ ^ (std::uint32_t(group.front().firstFile) * 0x9E3779B9u));
        LevelPlanner planner(group, planRandom);
        const auto files = planner.plan();

        int fileNumber = group.front().firstFile;
        for (const auto& questions : files) {
            // Looked up per file because a group can span several levels, and the title needs the
            // chords of the file's own level.
            const LevelEntry* level = LevelTable::forFile(fileNumber);
            if (!level)
                throw std::logic_error("a file outside the level table");
            const QString chordList = chordListOfLevel(*level);
            // One generator serves the whole file: the tempo is drawn first, then the voicings row
            // by row. An added or moved draw alters what follows in this file but not in the
            // others.
            CourseRandom fileRandom(seed_ + std::uint32_t(fileNumber) * 7919u);
            const int bpm = tempoFor(fileNumber, fileRandom.uniform(-4, 4));

            CellTable table = questionTable(int(questions.size()));
            for (size_t row = 0; row < questions.size(); ++row) {
                const PlannedQuestion& q = questions[row];
                const QString name = midiFileName(fileNumber, int(row) + 1);
                const QString t = title(q.key, chordList);
                setQuestion(table, int(row), name, q.progression, t);

                const auto chords = voicer.voice(q.progression, q.key, fileRandom);
                writeFile(QDir(folder).filePath(name), QuestionMidi::build(chords, q.key, bpm, t.toLatin1()));
                ++summary.midiFiles;
            }
            // Saved after the MIDI files it names, so a failure among them leaves this grid
            // unwritten.
            GridFile::save(QDir(folder).filePath(LevelTable::fileBase(fileNumber) + QStringLiteral(".zav")), table);
            ++summary.questionFiles;
            ++fileNumber;
        }
    }
    return summary;
}
