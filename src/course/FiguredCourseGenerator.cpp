/*
 * Turns the plan of each level into files on disk. FiguredPlanner chooses and voices the
 * questions, QuestionMidi builds the MIDI bytes of each one, and a CellTable gathers the rows that
 * GridFile saves once the file's questions are done. Generators seeded by level and by file supply
 * the random choices, so the output depends on the seed and the level table.
 */
#include "course/FiguredCourseGenerator.h"

#include "course/FiguredLevelTable.h"
#include "course/FiguredPlanner.h"
#include "course/QuestionMidi.h"
#include "harmony/CourseRandom.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>

QString FiguredCourseGenerator::title(ChordTables::Key key, const FiguredLevel& level)
{
    const QString t = ChordTables::titlePrefix(key) + (level.minor ? QStringLiteral(" min  ") : QStringLiteral(" Maj  "))
                      + QLatin1String(level.caption);
    // Reads the key back out of the finished title, so a prefix or caption that keyForTitle()
    // takes for another key stops the run before that question is written.
    if (ChordTables::keyForTitle(t) != key)
        throw std::logic_error("a title does not select its own key");
    return t;
}

int FiguredCourseGenerator::tempoFor(int fileNumber, int jitter)
{
    // Integer division spreads 20 beats over the 47 files: file 1 gives 64, file 24 gives 64 + 23
    // * 20 / 46 = 74, file 47 gives 84. The max() keeps the divisor above zero if the table held a
    // single file.
    const int base = 64 + (fileNumber - 1) * 20 / std::max(1, FiguredLevelTable::fileCount() - 1);
    return std::clamp(base + jitter, 60, 100);
}

CourseGenerator::Summary FiguredCourseGenerator::writeQuestions(const QString& installFolder) const
{
    const QString folder = QDir(installFolder).filePath(QStringLiteral("ChordQuests"));
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Cannot create folder %1").arg(folder).toStdString());

    CourseGenerator::Summary summary;
    for (const FiguredLevel& level : FiguredLevelTable::levels()) {
        // Its own seeds, apart from the first course's: neither course
        // changes when the other does.
        CourseRandom planRandom(seed_ ^ (std::uint32_t(level.firstFile) * 0x85EBCA6Bu) ^ 0x46696775u);
        // Throws before any file of this level is written, though the files of earlier levels are
        // already on disk by then.
        const auto files = FiguredPlanner(level, planRandom).plan();
        int fileNumber = level.firstFile;
        for (const auto& questions : files) {
            // Seeded from the file number, not drawn from planRandom, so the tempo does not depend
            // on how many draws the planner made.
            CourseRandom fileRandom(seed_ + std::uint32_t(fileNumber) * 104729u);
            const int bpm = tempoFor(fileNumber, fileRandom.uniform(-4, 4));
            CellTable table = CourseGenerator::questionTable(int(questions.size()));
            for (size_t row = 0; row < questions.size(); ++row) {
                const FiguredQuestion& q = questions[row];
                const QString name = FiguredLevelTable::midiFile(fileNumber, int(row) + 1);
                const QString t = title(q.key, level);
                CourseGenerator::setQuestion(table, int(row), name, q.progression, t);
                const Tonality key = Tonality::ofProgramKey(q.key, level.minor ? Tonality::Mode::Minor
                                                                                : Tonality::Mode::Major);
                writeFile(QDir(folder).filePath(name), QuestionMidi::build(q.voicing, key, bpm, t.toLatin1()));
                ++summary.midiFiles;
            }
            // Saved after its MIDI files: if one of those cannot be written, the exception leaves
            // this table unsaved.
            GridFile::save(QDir(folder).filePath(FiguredLevelTable::questionFile(fileNumber)), table);
            ++summary.questionFiles;
            ++fileNumber;
        }
    }
    return summary;
}
