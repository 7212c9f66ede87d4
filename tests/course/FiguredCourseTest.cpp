// Checks the second course as the build wrote it: every question file
// against its level, every MIDI file read back with the tests' own reader,
// and every chord change of what the student hears against the rules of
// voice leading.

#include "SmfReader.h"
#include "course/FiguredLevelTable.h"
#include "course/FiguredPlanner.h"
#include "harmony/VoiceLeadingRules.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

// A namespace of its own: the unity build joins this file with the first
// course's, whose helpers have the same names.
namespace figured_course {

// Turns a note's start into a bar counted from 0: tick 5760 divided by 1920 is bar 3, and a
// remainder means that the note is off the bar line.
constexpr int kTicksPerBar = 4 * 480;

// One row of a question file: the MIDI name in column 0, the eight chords in columns 1 to 8, the
// title in column 9. Key and mode are not stored in cells of their own but read from the title.
struct Question {
    QString midi;
    QStringList chords;
    QString title;
    ChordTables::Key key = ChordTables::Key::C;
    bool minor = false;
};

// The level points into the level table and is not owned. The column count is kept as loaded, so
// that a test can reject a file of the wrong shape.
struct QuestionFile {
    int number = 0;
    const FiguredLevel* level = nullptr;
    int columns = 0;
    std::vector<Question> questions;
};

QString chordQuests() { return QDir(builtInstallFolder()).filePath(QStringLiteral("ChordQuests")); }

const std::vector<QuestionFile>& course()
{
    // Read once, at the first call, and shared by both tests. The reader makes no checks itself;
    // it only stores what it finds and leaves the judgement to the tests.
    static const std::vector<QuestionFile> files = [] {
        std::vector<QuestionFile> out;
        for (int n = 1; n <= FiguredLevelTable::fileCount(); ++n) {
            QuestionFile f;
            f.number = n;
            f.level = FiguredLevelTable::forFile(n);
            CellTable table;
            GridFile::load(QDir(chordQuests()).filePath(FiguredLevelTable::questionFile(n)), table);
            f.columns = table.ColCount();
            for (int r = 0; r < table.RowCount(); ++r) {
                Question q;
                q.midi = table.cell(0, r);
                for (int c = 1; c <= 8; ++c)
                    q.chords << table.cell(c, r);
                q.title = table.cell(9, r);
                // A title whose key is not recognised counts as C here. The test that compares the
                // title's first two characters with the key's prefix then reports it.
                q.key = ChordTables::keyForTitle(q.title).value_or(ChordTables::Key::C);
                // The mode as the title writes it after the key.
                q.minor = q.title.mid(2, 5) == QStringLiteral(" min ");
                f.questions.push_back(q);
            }
            out.push_back(std::move(f));
        }
        return out;
    }();
    return files;
}

// Opens each failure message with the file, the row counted from 1, the chords and the first six
// characters of the title, enough for the key and the mode. The row must exist.
std::string where(const QuestionFile& f, size_t row)
{
    const Question& q = f.questions[row];
    return (FiguredLevelTable::questionFile(f.number) + QStringLiteral(" row %1 (%2 in %3): ")
                                                            .arg(row + 1)
                                                            .arg(q.chords.join(QLatin1Char(' ')), q.title.left(6)))
        .toStdString();
}

Tonality keyOf(const Question& q)
{
    return Tonality::ofProgramKey(q.key, q.minor ? Tonality::Mode::Minor : Tonality::Mode::Major);
}

// Where each kind of chord must go next, as a teacher marks it.
bool resolves(const QString& from, const QString& to)
{
    static const std::map<QString, QStringList> next = {
        {"V7", {"I", "vi", "i", "VI"}}, {"V65", {"I", "i"}}, {"V43", {"I", "I6", "i", "i6"}}, {"V42", {"I6", "i6"}},
    };
    // A chord missing from the map may go anywhere.
    const auto it = next.find(from);
    if (it != next.end())
        return it->second.contains(to);
    return true;
}

TEST(FiguredCourseFiles, EveryFileOfTheTableIsThereWithTwentyQuestionsOfItsLevel)
{
    ASSERT_GE(FiguredLevelTable::levels().size(), 12u);
    ASSERT_GE(course().size(), 40u);
    // Both maps live across the files, because a level can span several. They are keyed by the
    // level's address, which works as long as the table returns the same object for each file of a
    // level.
    std::map<const FiguredLevel*, std::set<QString>> heardInLevel;
    std::map<const FiguredLevel*, int> previousTotal;
    for (const QuestionFile& f : course()) {
        ASSERT_NE(f.level, nullptr);
        ASSERT_EQ(f.columns, 10) << FiguredLevelTable::questionFile(f.number).toStdString();
        ASSERT_EQ(f.questions.size(), 20u) << FiguredLevelTable::questionFile(f.number).toStdString();
        const QStringList chords = FiguredLevelTable::chords(*f.level);
        const QStringList fresh = FiguredLevelTable::newChords(*f.level);
        std::set<int> keys;
        std::set<QString> heard;
        int total = 0;
        for (size_t r = 0; r < f.questions.size(); ++r) {
            const Question& q = f.questions[r];
            const std::string at = where(f, r);
            // Summed over the twenty questions; single questions may go up and down in difficulty.
            total += FiguredPlanner::difficulty(q.chords, fresh);
            EXPECT_EQ(q.midi, FiguredLevelTable::midiFile(f.number, int(r) + 1)) << at;
            EXPECT_TRUE(q.title.endsWith(QLatin1String(f.level->caption))) << at << q.title.toStdString();
            EXPECT_EQ(ChordTables::titlePrefix(q.key), q.title.left(2)) << at;
            EXPECT_EQ(q.minor, f.level->minor) << at << q.title.toStdString();
            keys.insert(int(q.key));

            // Tonic first, an authentic cadence at the end, the level's chords only.
            const QString tonic = q.minor ? QStringLiteral("i") : QStringLiteral("I");
            EXPECT_EQ(q.chords.front(), tonic) << at;
            EXPECT_EQ(q.chords.back(), tonic) << at;
            // The seventh bar, index 6, carries the dominant that leads to the closing tonic.
            EXPECT_TRUE(q.chords[6] == QStringLiteral("V") || q.chords[6] == QStringLiteral("V7")) << at;
            bool hasNew = false;
            for (qsizetype b = 0; b < q.chords.size(); ++b) {
                EXPECT_TRUE(chords.contains(q.chords[b])) << at << q.chords[b].toStdString() << " is not the level's";
                EXPECT_NO_THROW(FiguredSymbol::parse(q.chords[b])) << at;
                hasNew = hasNew || fresh.contains(q.chords[b]);
                heard.insert(q.chords[b]);
                if (b > 0) {
                    EXPECT_NE(q.chords[b], q.chords[b - 1]) << at << "a chord follows itself";
                    EXPECT_TRUE(resolves(q.chords[b - 1], q.chords[b])) << at << "bar " << b + 1;
                }
            }
            // A level that brings in no chords has nothing to look for here.
            if (!fresh.isEmpty()) {
                EXPECT_TRUE(hasNew) << at << "none of the level's new chords";
            }
            // One progression once in the whole level.
            EXPECT_TRUE(heardInLevel[f.level].insert(q.chords.join(QLatin1Char(' '))).second) << at << "again";
        }
        // The set drops repeats, so twenty questions pass only if each key occurs at least once.
        EXPECT_EQ(keys.size(), size_t(ChordTables::kKeys)) << FiguredLevelTable::questionFile(f.number).toStdString();
        // Every file of a level brings all its new chords.
        for (const QString& c : fresh)
            EXPECT_TRUE(heard.count(c)) << FiguredLevelTable::questionFile(f.number).toStdString() << " has no "
                                        << c.toStdString();
        // Graded: a later file of a level is no easier in all.
        EXPECT_GE(total, previousTotal[f.level]) << FiguredLevelTable::questionFile(f.number).toStdString();
        // Stored after the comparison, so each file is measured against the one before it in its
        // level. A level's first file meets the 0 that the map creates, and equal totals pass.
        previousTotal[f.level] = total;
    }
}

// Reads back what the student hears and checks every chord and chord change
// with the rules of four-part writing.
TEST(FiguredCourseMidi, EveryQuestionIsVoicedInFourPartsWithoutAFaultOfVoiceLeading)
{
    int changes = 0;
    for (const QuestionFile& f : course()) {
        for (size_t r = 0; r < f.questions.size(); ++r) {
            const Question& q = f.questions[r];
            const std::string at = where(f, r);
            QFile file(QDir(chordQuests()).filePath(q.midi));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << at;
            SmfFile midi;
            ASSERT_NO_THROW(midi = SmfFile::parse(file.readAll())) << at;
            const Tonality key = keyOf(q);

            // Stays false unless a signature event stands at tick 0. Its first byte is signed,
            // with flats negative: three flats are stored as 0xFD, read back as -3. The second
            // byte is 1 for minor and 0 for major.
            bool keySig = false;
            // Gathers the notes of all tracks by bar, so it does not matter how the parts are
            // spread over tracks. The map is ordered, which puts the chords in playing order for
            // the check of the changes.
            std::map<std::int64_t, std::vector<int>> bars;
            for (const SmfTrack& t : midi.tracks) {
                for (const SmfEvent& e : t.events)
                    if (e.status == 0xFF && e.metaType == 0x59 && e.tick == 0)
                        keySig = e.data.size() == 2 && std::int8_t(e.data[0]) == key.signature()
                                 && e.data[1] == (key.isMinor() ? 1 : 0);
                for (const SmfNote& n : t.notes) {
                    EXPECT_EQ(n.start % kTicksPerBar, 0) << at << "a note off the bar line";
                    bars[n.start / kTicksPerBar].push_back(n.key);
                }
            }
            EXPECT_TRUE(keySig) << at << "no key signature of " << key.name().toStdString();
            ASSERT_EQ(bars.size(), 8u) << at;

            std::vector<VoicedChord> heard;
            for (auto& [bar, keys] : bars) {
                // Eight different bars could still include a late one with a gap before it. This
                // check guards the index into the eight chords below.
                ASSERT_LT(bar, 8) << at;
                ASSERT_EQ(keys.size(), 4u) << at << "bar " << bar + 1;
                // Lowest note first, so that index 0 is the bass and 1 to 3 are the upper parts.
                std::sort(keys.begin(), keys.end());
                const FiguredChord chord(FiguredSymbol::parse(q.chords[bar]), key);
                const std::string atBar = at + "bar " + std::to_string(bar + 1) + " ";
                // In range: the bass E2..D4, the upper parts G3..A5.
                EXPECT_GE(keys[0], 40) << atBar;
                EXPECT_LE(keys[0], 62) << atBar;
                // After sorting, the lowest upper part needs only the lower limit and the highest
                // only the upper one; the middle part lies between them.
                EXPECT_GE(keys[1], 55) << atBar;
                EXPECT_LE(keys[3], 81) << atBar;
                // The chord's notes and no other, its bass in the bass, a
                // seventh chord complete.
                const std::vector<int> pcs = chord.pitchClasses();
                // Octaves and doublings fall together here. V7 in C voiced as 43, 59, 62, 65 gives
                // 7, 11, 2 and 5.
                std::set<int> sounding;
                for (int k : keys)
                    sounding.insert(k % 12);
                EXPECT_EQ(keys[0] % 12, chord.bass().pitchClass()) << atBar << "not its bass";
                for (int pc : sounding)
                    EXPECT_NE(std::find(pcs.begin(), pcs.end(), pc), pcs.end()) << atBar << "a note outside the chord";
                // The third must sound in every chord. A triad may leave out its fifth, whereas a
                // seventh chord needs four different notes, so none of them can be doubled.
                EXPECT_TRUE(sounding.count(pcs[1])) << atBar << "no third";
                if (pcs.size() == 4) {
                    EXPECT_EQ(sounding.size(), 4u) << atBar << "a seventh chord incomplete";
                }
                heard.push_back({chord, Voicing{keys[0], {keys[1], keys[2], keys[3]}}});
            }
            // The rules see all eight chords at once, since most faults lie between neighbours.
            // Each fault is reported without stopping, with its bar counted from 1.
            for (const auto& fault : VoiceLeadingRules::checkProgression(heard))
                ADD_FAILURE() << at << "bar " << fault.bar + 1 << ": " << fault.text.toStdString();
            changes += int(heard.size()) - 1;
        }
    }
    // Eight chords make seven changes, so a file of twenty questions gives 140 and forty files
    // 5600. The total proves that the loops reached every question.
    EXPECT_EQ(changes, FiguredLevelTable::fileCount() * 20 * 7);
}

}
