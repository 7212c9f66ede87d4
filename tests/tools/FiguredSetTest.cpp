// vorelle-questions with figured symbols and minor keys: sets drawn from
// figured chords under the figured grammar, a teacher's figured lines row
// for row, every bar read back from the MIDI file as its chord over its
// bass in four parts, and the set opened in the window with its figure row.

#include "CommandRun.h"
#include "FiguredMidiCheck.h"
#include "WindowFixture.h"
#include "app/FigureRow.h"
#include "controls/Gradbtn.h"
#include "controls/impgrid.h"
#include "course/FiguredPlanner.h"
#include "harmony/FiguredGrammar.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace figured_sets {

using Mode = Tonality::Mode;

struct Question {
    QString midi;
    QStringList chords;
    QString title;
};

std::vector<Question> loadSet(const QString& folder, const QString& name)
{
    CellTable table;
    GridFile::load(QDir(folder).filePath(QStringLiteral("ChordQuests/") + name + QStringLiteral(".zav")), table);
    std::vector<Question> out;
    for (int r = 0; r < table.RowCount(); ++r) {
        Question q{table.cell(0, r), {}, table.cell(9, r)};
        for (int c = 1; c <= 8; ++c)
            q.chords << table.cell(c, r);
        out.push_back(q);
    }
    return out;
}

// Every bar sounds its figured chord in four parts in the title's key;
// what the voicing breaks of the rules.
std::vector<VoiceLeadingRules::Fault> expectEveryBarSoundsItsChord(const QString& folder, const Question& q)
{
    return FiguredMidiCheck::expectEveryBarSoundsItsChord(folder, q.midi, q.chords, q.title);
}

Tonality keyOf(const Question& q) { return FiguredMidiCheck::keyOfTitle(q.title); }

QString text(const std::vector<VoiceLeadingRules::Fault>& faults)
{
    QStringList out;
    for (const auto& f : faults)
        out << f.text;
    return out.join(QStringLiteral("; "));
}

QStringList symbols(const char* list) { return QString::fromUtf8(list).split(QLatin1Char(',')); }


// Sets drawn from figured chords follow the figured grammar as the course
// does: every progression from the tonic to an authentic cadence, only the
// chords asked for and each of them heard, never a progression twice in
// one key, the keys used evenly, and every question voiced without a fault.
TEST(FiguredSets, DrawnFromFiguredChordsUnderTheFiguredGrammar)
{
    const struct {
        const char* what;
        const char* keys;
        const char* chords;  // as given
        const char* used;    // as the question file writes them
        int count;
        Mode mode;
    } cases[] = {
        {"inversions, V7 and V/V in two major keys", "C Maj,Eb Maj", "I,I6,ii6,IV,V,V7,V65,I64,V/V",
         "I,I6,ii6,IV,V,V7,V65,I64,V/V", 20, Mode::Major},
        {"a seventh among plain triads", "Bb Maj", "I,IV,V7,ii", "I,IV,V7,ii", 6, Mode::Major},
        {"applied dominants in first inversion", "G Maj,E Maj,Ab Maj", "I,IV,V,V7,vi,ii,V6/V,V65/V,V6/vi,V65/ii,I64",
         "I,IV,V,V7,vi,ii,V6/V,V65/V,V6/vi,V65/ii,I64", 18, Mode::Major},
        {"the leading-tone sevenths, with the degree sign", "D Maj", "I,vii\u00B07,vii\u00F87,V,V7,ii65,IV",
         "I,viio7,vii\u00F87,V,V7,ii65,IV", 8, Mode::Major},
        {"figured chords in minor keys", "A min,F# min", "i,i6,iio65,iv,V,V7,VI,i64,V7/V",
         "i,i6,iio65,iv,V,V7,VI,i64,V7/V", 12, Mode::Minor},
        {"the minor supertonic seventh written half-diminished", "C min", "i,ii\u00F865,V,V7,iv", "i,iio65,V,V7,iv", 4,
         Mode::Minor},
        {"plain triads in a minor key", "E min", "i,iv,V,VI", "i,iv,V,VI", 4, Mode::Minor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const CommandRun r = runCommand({"--name", "Figures", "--folder", dir.path(), "--key", c.keys, "--chords",
                                         QString::fromUtf8(c.chords), "--count", QString::number(c.count), "--seed",
                                         "5"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const std::vector<Question> set = loadSet(dir.path(), QStringLiteral("Figures"));
        ASSERT_EQ(int(set.size()), c.count);
        const QStringList asked = symbols(c.used);
        std::set<QString> heardChords;
        std::set<std::pair<QString, QString>> inKey;
        std::map<QString, int> keys;
        for (const Question& q : set) {
            const QString line = q.chords.join(QLatin1Char(' '));
            EXPECT_EQ(FiguredGrammar::problem(q.chords, c.mode), QString()) << line.toStdString();
            for (const QString& s : q.chords) {
                EXPECT_TRUE(asked.contains(s)) << s.toStdString() << " in " << line.toStdString();
                heardChords.insert(s);
            }
            EXPECT_EQ(keyOf(q).mode(), c.mode) << q.title.toStdString();
            EXPECT_TRUE(inKey.insert({line, q.title.left(2)}).second) << line.toStdString() << " twice in one key";
            ++keys[q.title.left(2)];
            const auto faults = expectEveryBarSoundsItsChord(dir.path(), q);
            EXPECT_TRUE(faults.empty()) << line.toStdString() << ": " << text(faults).toStdString();
        }
        EXPECT_EQ(heardChords, std::set<QString>(asked.begin(), asked.end()));
        const int keyCount = int(QString::fromUtf8(c.keys).split(QLatin1Char(',')).size());
        ASSERT_EQ(int(keys.size()), keyCount);
        for (const auto& [key, n] : keys) {
            EXPECT_GE(n, c.count / keyCount) << key.toStdString();
            EXPECT_LE(n, (c.count + keyCount - 1) / keyCount) << key.toStdString();
        }
    }
}

// A teacher's own figured lines come back row for row in the keys in turn,
// any symbol of the figured vocabulary, each bar sounding its chord over
// its bass; what voice leading no voicing of a line mends is said, with
// the line and bar, and the set is written.
TEST(FiguredSets, AProgressionFileOfFiguredLinesComesBackRowForRow)
{
    const QStringList lines{"I V65 I IV6 V6/V V viio7 I", "I V7 IV I ii V V I", "I ii65 V43/V V I64 V7 vi V",
                            QString::fromUtf8("I vi V42/V V6 vii\u00F87 I6 V7 I")};
    TestFolder dir;
    const QString file = dir.write(QStringLiteral("figures.txt"),
                                   (QStringLiteral("# figured\n") + lines.join(QLatin1Char('\n')).replace(
                                                                        QStringLiteral("viio7"), QStringLiteral("vii\u00B07"))
                                    + QLatin1Char('\n'))
                                       .toUtf8());
    const CommandRun r = runCommand({"--name", "Lines", "--folder", dir.path(), "--key", "C Maj,Bb Maj",
                                     "--progressions", file, "--seed", "9"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::vector<Question> set = loadSet(dir.path(), QStringLiteral("Lines"));
    ASSERT_EQ(set.size(), 4u);
    // In the order of the grammar's table, those it lacks after them.
    const QString chords = QString::fromUtf8("I, I6, ii, ii65, IV, IV6, V, V6, V7, V65, vi, viio7, vii\u00F87, I64, "
                                             "V6/V, V43/V, V42/V");
    for (size_t n = 0; n < set.size(); ++n) {
        EXPECT_EQ(set[n].chords.join(QLatin1Char(' ')), lines[qsizetype(n)]);
        EXPECT_EQ(set[n].title, (n % 2 ? QStringLiteral("Bb Maj  ") : QStringLiteral("C  Maj  ")) + chords);
        const auto faults = expectEveryBarSoundsItsChord(dir.path(), set[n]);
        // The line's faults are the ones the command named.
        for (const auto& f : faults)
            EXPECT_TRUE(r.err.contains(QStringLiteral("line %1, bar %2: %3 in %4; the question is written with it")
                                           .arg(n + 2)
                                           .arg(f.bar + 1)
                                           .arg(f.text, keyOf(set[n]).name())))
                << f.text.toStdString() << "\n" << r.err.toStdString();
    }
    // V7 to IV holds the seventh over the bass: no voicing resolves it.
    EXPECT_TRUE(r.err.contains(QStringLiteral("vorelle-questions: line 3, bar 3: the seventh of V7 (Eb) in the")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("does not resolve down by step in Bb major"))) << r.err.toStdString();

    // In a minor key the title and the signature say so.
    const QString minor = dir.write(QStringLiteral("minor.txt"), QByteArray("i iio6 V i6 iv V7/V V i\n"));
    const CommandRun m = runCommand({"--name", "Minor", "--folder", dir.path(), "--key", "G min", "--progressions",
                                     minor});
    ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
    const std::vector<Question> one = loadSet(dir.path(), QStringLiteral("Minor"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].title, QStringLiteral("G  min  i, i6, iio6, iv, V, V7/V"));
    expectEveryBarSoundsItsChord(dir.path(), one[0]);
}

TEST(FiguredSets, TheSameSeedWritesTheSameBytes)
{
    TestFolder a, b;
    const QStringList args{"--key", "F Maj,D Maj", "--chords", "I,I6,ii65,V,V7,V43,V/V,vi", "--count", "16", "--seed",
                           "77"};
    ASSERT_EQ(runCommand(QStringList{"--name", "Same", "--folder", a.path()} + args).exitCode, 0);
    ASSERT_EQ(runCommand(QStringList{"--name", "Same", "--folder", b.path()} + args).exitCode, 0);
    EXPECT_EQ(snapshot(a.path()).size(), 1u + 1u + 16u);
    EXPECT_EQ(snapshot(a.path()), snapshot(b.path()));
}

// A figured set opens as a figured file: the figure row shows, the title
// names the key, and the solution reads as the chord symbols of that key.
TEST_F(WindowTest, AFiguredSetOpensWithTheFigureRowShown)
{
    writeFiles();
    const QString file = dir.write(QStringLiteral("figures.txt"), QByteArray("I V65 I IV6 V6/V V V7 I\n"));
    const CommandRun r = runCommand({"--name", "Figured-Week", "--folder", folder(), "--key", "G Maj",
                                     "--progressions", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    TfrmFilePlayer& w = start();
    ASSERT_FALSE(w.figureRow->figureButton(0)->isVisible()) << "the first course's window has no figure row";
    dialogs.choose(folder(QStringLiteral("ChordQuests/Figured-Week.zav")));
    w.Open1->trigger();
    processEvents();
    EXPECT_EQ(box(w.FileName), QStringLiteral("Figured-Week"));
    EXPECT_EQ(w.txtFilename->text(), QStringLiteral("G  Maj  I, IV6, V, V7, V65, V6/V"));
    for (int f = 0; f < FigureRow::kFigures; ++f)
        EXPECT_TRUE(w.figureRow->figureButton(f)->isVisible()) << f;
    EXPECT_TRUE(w.figureRow->appliedButton()->isVisible());
    w.Chords1->trigger();
    check();
    QStringList shown;
    for (int c = 0; c < 8; ++c)
        shown << w.DisplayAns->Cells(c, 0).trimmed();
    EXPECT_EQ(shown, QStringList({"G", "D7/F#", "G", "C/E", "A/C#", "D", "D7", "G"}));
}

}  // namespace figured_sets
