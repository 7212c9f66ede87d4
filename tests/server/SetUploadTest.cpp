/*
 * Writes small question sets into temporary folders, reads them with SetUpload::read and checks
 * either the value that comes back or the words of the std::runtime_error. The set is saved
 * through GridFile, and each MIDI file holds its own name, so a test can tell whose bytes ended up
 * under which upload name. read() takes the folder or the question file itself, plus the name the
 * set is to go under.
 */
#include "teaching/SetUpload.h"

#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

// Reading a set to put on the class server: what submit_check scores by
// (each question's eight function codes), the MIDI files by bare name
// beside the question file, and the refusals' words.
namespace {

// Column 0 holds the MIDI name, columns 1 to 8 the chords and column 9 a text. Shorter rows leave
// their remaining cells blank, and an empty list still takes up a row.
void writeSet(const QString& folder, const QList<QStringList>& rows)
{
    CellTable table;
    table.setColCount(10);
    table.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setCell(c, r, rows.at(r).at(c));
    GridFile::save(QDir(folder).filePath(QStringLiteral("Set.zav")), table);
}

void writeMidi(const QString& folder, const QString& name)
{
    QFile f(QDir(folder).filePath(name));
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MThd" + name.toUtf8());
}

TEST(SetUpload, CodesEachQuestionsSolutionAndSkipsEmptyRows)
{
    QTemporaryDir dir;
    writeSet(dir.path(), {{"A.mid", "I", "ii", "iii", "IV", "V", "vi", "viio", "I", "C Maj: one"},
                          {},
                          {"B.mid", "i", "iio", "III", "iv", "VI", "V", "i", "i"},
                          {"A.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"}});
    writeMidi(dir.path(), QStringLiteral("A.mid"));
    writeMidi(dir.path(), QStringLiteral("B.mid"));
    const SetUpload set = SetUpload::read(dir.path(), QStringLiteral("Set"));
    // Questions keep their row numbers, counted from 1: the blank second row is skipped but still
    // uses up number 2.
    EXPECT_EQ(set.questions, (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(set.solutions.size(), 3u);
    EXPECT_EQ(set.solutions[0], (std::array<std::int16_t, 8>{1, 2, 3, 4, 5, 6, 7, 1}));
    // Minor chords have codes of their own (i is 8, iio 9, III 10, iv 11, VI 12), while V is 5 in
    // both modes.
    EXPECT_EQ(set.solutions[1], (std::array<std::int16_t, 8>{8, 9, 10, 11, 12, 5, 8, 8}));
    ASSERT_EQ(set.midiFiles.size(), 2u);  // A.mid once
    // The number counts distinct MIDI files, not questions: B.mid belongs to question 3 but is the
    // second file named.
    EXPECT_EQ(set.midiFiles[1].first, QStringLiteral("Set_02.mid"));
    EXPECT_EQ(set.midiFiles[1].second, QByteArray("MThdB.mid"));
    EXPECT_TRUE(set.questionFile.startsWith(QLatin1String("Quendaroth Improved Grid File\r\n")));
}

// The set goes under names a student's program writes: its MIDI files
// NAME_01.mid, ... in the order the question file first names them, and the
// question file naming them so; a name the program cannot write a set
// under is refused, saying why.
TEST(SetUpload, TakesTheSetsOwnNamesAndRefusesOnesNoStudentCanWrite)
{
    QTemporaryDir dir;
    // The old name ends in _02 but comes first, so it must become _01; carrying the old number
    // over would show. The third row repeats it and must get the same new name.
    writeSet(dir.path(), {{"Q01_02.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"},
                          {"tune one.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"},
                          {"Q01_02.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"}});
    writeMidi(dir.path(), QStringLiteral("Q01_02.mid"));
    writeMidi(dir.path(), QStringLiteral("tune one.mid"));
    const SetUpload set = SetUpload::read(dir.filePath(QStringLiteral("Set.zav")), QStringLiteral("Course-Q01"));
    ASSERT_EQ(set.midiFiles.size(), 2u);
    EXPECT_EQ(set.midiFiles[0].first, QStringLiteral("Course-Q01_01.mid"));
    // The old name inside the bytes proves that the content moved along with the new name.
    EXPECT_EQ(set.midiFiles[0].second, QByteArray("MThdQ01_02.mid"));
    EXPECT_EQ(set.midiFiles[1].first, QStringLiteral("Course-Q01_02.mid"));
    CellTable table;
    // Read back as a grid, to see that the cells name the files as they are uploaded.
    GridFile::parse(set.questionFile.toLatin1(), table, 128, QStringLiteral("Course-Q01.zav"));
    EXPECT_EQ(table.cell(0, 0), QStringLiteral("Course-Q01_01.mid"));
    EXPECT_EQ(table.cell(0, 1), QStringLiteral("Course-Q01_02.mid"));
    EXPECT_EQ(table.cell(0, 2), QStringLiteral("Course-Q01_01.mid"));
    EXPECT_EQ(table.cell(9, 0), QString());
    // The same set was read without trouble above, so the name alone causes these refusals.
    for (const auto& [name, why] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("Questions01"), QStringLiteral("kept for the course")},
             {QStringLiteral("q7"), QStringLiteral("kept for the course")},
             {QStringLiteral("Week 3"), QStringLiteral("may hold only")},
             {QStringLiteral("weakspots"), QStringLiteral("Practise Weak Spots")},
             {QStringLiteral("-x"), QStringLiteral("may not start")}}) {
        try {
            SetUpload::read(dir.filePath(QStringLiteral("Set.zav")), name);
            // Reached only when nothing was thrown. ADD_FAILURE does not stop the loop, so the
            // remaining names are tried too.
            ADD_FAILURE() << name.toStdString() << " taken";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(why)) << e.what();
        }
    }
}

TEST(SetUpload, RefusesWhatTheServerCouldNotScoreOrShouldNotGet)
{
    struct Case {
        QStringList row;
        const char* says;
    };
    // Each row has one flaw for its message. Chords are counted from 1, so "V7" is chord 3.
    // Neither "sub/A.mid" nor "A;rm.mid" is on disk, yet the words expected are about the name,
    // not about a missing file.
    const Case cases[] = {
        {{"A.mid", "I", "IV", "V7", "I", "I", "IV", "V", "I"}, "chord 3: \"V7\""},
        {{"", "I", "IV", "V", "I", "I", "IV", "V", "I"}, "it is empty"},
        {{"sub/A.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"}, "not a bare file name"},
        {{"A;rm.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"}, "characters the class server does not take"},
        {{"Gone.mid", "I", "IV", "V", "I", "I", "IV", "V", "I"}, "does not exist"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no question file from an earlier one is left to be read.
        QTemporaryDir dir;
        writeSet(dir.path(), {c.row});
        writeMidi(dir.path(), QStringLiteral("A.mid"));
        try {
            SetUpload::read(dir.filePath(QStringLiteral("Set.zav")), QStringLiteral("Set"));
            ADD_FAILURE() << "read: " << c.says;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    QTemporaryDir dir;
    // One row without cells: the file is there to be read, but all its cells are blank.
    writeSet(dir.path(), {{}});
    EXPECT_THROW(SetUpload::read(dir.path(), QStringLiteral("Set")), std::runtime_error);  // no question
    EXPECT_THROW(SetUpload::read(dir.path(), QStringLiteral("../Set")), std::runtime_error);
    EXPECT_THROW(SetUpload::read(dir.path(), QString(101, u'x')), std::runtime_error);
}

} // namespace
