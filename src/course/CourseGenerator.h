#pragma once

#include "harmony/ChordGrammar.h"
#include "harmony/Harmony.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class CellTable;

// Writes the course into an installation folder: ChordQuests/ with
// Questions01.zav to Questions77.zav and the MIDI file of every question,
// then the second course (FiguredCourseGenerator) beside it. The same seed
// gives the same bytes.
class CourseGenerator {
public:
    static constexpr std::uint32_t kSeed = 0x566F7265;  // fixed: the course is part of the program

    struct Summary {
        int questionFiles = 0;
        int midiFiles = 0;
    };

    explicit CourseGenerator(std::uint32_t seed = kSeed) : seed_(seed) {}

    // Both courses. Raises std::runtime_error with the path when a file
    // cannot be written, or naming a level that cannot be voiced.
    Summary writeQuestions(const QString& installFolder) const;
    // The first course alone.
    Summary writeFirstCourse(const QString& installFolder) const;

    // "Eb Maj  I, IV, V, viio": the key as the chord-symbol rules read it
    // and the mode in the first six characters, then the chords of the file.
    static QString title(ChordTables::Key key, const QString& chordList);
    // The chord list a title names for a level.
    static QString chordListOfLevel(const LevelEntry& level);
    static QString midiFileName(int fileNumber, int question);
    // The tempo of a file: slower at the start of the course, faster later.
    static int tempoFor(int fileNumber, int jitter);

    // A question table of `rows` rows and the ten columns of a question
    // file; setQuestion fills one row: the MIDI file, the eight chords and
    // the title.
    static CellTable questionTable(int rows);
    static void setQuestion(CellTable& table, int row, const QString& midiName, const ChordGrammar::Progression& p,
                            const QString& title);
    // The same for any eight symbols (the second course's figured ones).
    static void setQuestion(CellTable& table, int row, const QString& midiName, const QStringList& symbols,
                            const QString& title);

private:
    std::uint32_t seed_;
};

// Writes a file of the course; raises std::runtime_error with the path.
void writeFile(const QString& path, const QByteArray& bytes);
