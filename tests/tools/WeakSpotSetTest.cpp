// The weak-spot set as it is written: short titles that keep the key, and
// only a set the program wrote itself is ever replaced.

#include "ProgressFixture.h"
#include "app/WindowFixture.h"
#include "CommandRun.h"
#include "FiguredMidiCheck.h"
#include "course/CourseGenerator.h"
#include "harmony/CourseRandom.h"
#include "sets/SetContent.h"
#include "sets/SetWriter.h"
#include "app/InstallLayout.h"
#include "controls/impgrid.h"
#include "playback/ListeningSongs.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressWindow.h"
#include "progress/WeakSpotSet.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

WeakSpotPicker::Pick pick(const QString& title, const QString& chords, const QString& reason)
{
    WeakSpotPicker::Pick p;
    p.question.file = QStringLiteral("Questions02");
    const QStringList list = chords.split(u' ');
    for (int i = 0; i < 8; ++i)
        p.question.chords[size_t(i)] = list.value(i);
    p.question.title = title;
    p.reason = reason;
    return p;
}

std::vector<WeakSpotPicker::Pick> picks()
{
    return {pick(QStringLiteral("G  Maj  I, IV, V"), QStringLiteral("I IV V I IV V V I"), QStringLiteral("has IV and V")),
            // A chord no set can play: left out, and the numbers close up.
            pick(QStringLiteral("C  Maj  I, V"), QStringLiteral("I V I V I V X I"), QStringLiteral("never written")),
            pick(QStringLiteral("Bb Maj  I, ii, V"), QStringLiteral("I ii V I ii V V I"),
                 QStringLiteral("review of chords you know"))};
}

QString questionFolder(const TestFolder& dir) { return InstallLayout::questionFolder(dir.path()); }

// A set of the name as the teachers' command writes one, its titles a key
// and chord symbols.
void teachersSet(const TestFolder& dir)
{
    const ChordGrammar::Progression p{Harmony::Chord::I, Harmony::Chord::IV, Harmony::Chord::V, Harmony::Chord::I,
                                      Harmony::Chord::ii, Harmony::Chord::V, Harmony::Chord::V, Harmony::Chord::I};
    CourseRandom random(5);
    const SetContent set = SetContent::build(QStringLiteral("WeakSpots"),
                                             std::vector<PlannedQuestion>(4, PlannedQuestion{p, ChordTables::Key::D}),
                                             QStringLiteral("I, ii, IV, V"), 66, 70, random);
    SetWriter(questionFolder(dir), QStringLiteral("WeakSpots")).install(set, false);
}

// The program's own set, then one cell of its question file changed.
void editedSet(const TestFolder& dir, int column, const QString& text)
{
    WeakSpotSet::write(dir.path(), picks(), 1);
    const QString file = questionFolder(dir) + QStringLiteral("WeakSpots.zav");
    CellTable table;
    GridFile::load(file, table);
    table.setCell(column, 1, text);
    GridFile::save(file, table);
}

}

TEST(WeakSpotSet, TitlesAreTheKeyAndTheNumberTheWindowListsTheReasonBy)
{
    TestFolder dir;
    const QString path = WeakSpotSet::write(dir.path(), picks(), 3);
    CellTable table;
    GridFile::load(path, table);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.cell(9, 0), QStringLiteral("G  Maj  weak spot 1"));
    EXPECT_EQ(table.cell(9, 1), QStringLiteral("Bb Maj  weak spot 2"));
    EXPECT_EQ(WeakSpotSet::playable(picks()).size(), 2u);
    // Every key read back from its title as the program reads it, major,
    // and no longer than the course's own longest title.
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto key = ChordTables::Key(k);
        const QString title = WeakSpotSet::title(key, WeakSpotPicker::kSetSize);
        EXPECT_EQ(ChordTables::keyForTitle(title), key) << title.toStdString();
        EXPECT_FALSE(ListeningSongs::isMinorTitle(title)) << title.toStdString();
        EXPECT_LE(title.size(), CourseGenerator::title(key, QStringLiteral("Borrowed i, iio, iv, VI")).size())
            << title.toStdString();
    }
}

// A figured question of the second course makes the set a figured one:
// every question keeps its symbols and its key's mode, is voiced in four
// parts over its bass, and the set is the program's own to replace.
TEST(WeakSpotSet, FiguredQuestionsComeInTheirFiguresAndTheirKeysMode)
{
    TestFolder dir;
    std::vector<WeakSpotPicker::Pick> figured = {
        pick(QStringLiteral("G  Maj  I, IV, V"), QStringLiteral("I IV V I IV V V I"), QStringLiteral("has IV and V")),
        pick(QStringLiteral("A  min  Minor keys: i6, iv6, iio6, i64"), QStringLiteral("i i6 iio6 V i64 V7 VI V"),
             QStringLiteral("has iio6")),
        pick(QStringLiteral("C  Maj  I, V"), QStringLiteral("I V I V65/I I V V I"), QStringLiteral("never written")),
        pick(QStringLiteral("Eb Maj  V/V and V7/V"), QString::fromUtf8("I V65 I IV6 V/V V vii\u00F87 I"),
             QStringLiteral("has V65 and V"))};
    figured[1].question.file = figured[3].question.file = QStringLiteral("Figured 23");
    ASSERT_EQ(WeakSpotSet::playable(figured).size(), 3u);
    const QString path = WeakSpotSet::write(dir.path(), figured, 4);
    CellTable table;
    GridFile::load(path, table);
    ASSERT_EQ(table.RowCount(), 3);
    const QStringList titles{"G  Maj  weak spot 1", "A  min  weak spot 2", "Eb Maj  weak spot 3"};
    const std::vector<size_t> from{0, 1, 3};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.cell(9, row), titles[row]);
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << table.cell(c, row);
        const auto& chords = figured[from[size_t(row)]].question.chords;
        EXPECT_EQ(cells, QStringList(chords.begin(), chords.end()));
        EXPECT_EQ(table.cell(0, row), QStringLiteral("WeakSpots_%1.mid").arg(row + 1, 2, 10, QLatin1Char('0')));
        FiguredMidiCheck::expectEveryBarSoundsItsChord(dir.path(), table.cell(0, row),
                                                       cells, table.cell(9, row));
    }
    EXPECT_EQ(WeakSpotSet::notOwnSet(questionFolder(dir)), QString());
    // Written again over itself, as Practise Weak Spots does each time.
    EXPECT_NO_THROW(WeakSpotSet::write(dir.path(), figured, 5));
}

// What is already there under the name, and whether the program replaces
// it: a refusal changes nothing and says what to do.
TEST(WeakSpotSet, ReplacesOnlyASetItWroteItself)
{
    const struct {
        const char* what;
        std::function<void(const TestFolder&)> before;
        bool replaced;
    } cases[] = {
        {"nothing", [](const TestFolder&) {}, true},
        {"its own set", [](const TestFolder& dir) { WeakSpotSet::write(dir.path(), picks(), 1); }, true},
        {"its own set as it titled them before the numbers",
         [](const TestFolder& dir) {
             editedSet(dir, 9, QStringLiteral("Bb Maj  has V and IV, which you confused 1 time"));
         },
         true},
        {"a teacher's set of the name", teachersSet, false},
        {"its own set with a title edited", [](const TestFolder& dir) { editedSet(dir, 9, QStringLiteral("Bb Maj  my own")); },
         false},
        {"its own set playing another MIDI file",
         [](const TestFolder& dir) { editedSet(dir, 0, QStringLiteral("Class1_02.mid")); }, false},
        {"MIDI files of the name alone",
         [](const TestFolder& dir) { dir.write(QStringLiteral("ChordQuests/WeakSpots_01.mid"), "a teacher's"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        c.before(dir);
        const auto before = snapshot(dir.path());
        QString error;
        try {
            WeakSpotSet::write(dir.path(), picks(), 2);
        } catch (const std::runtime_error& e) {
            error = QString::fromStdString(e.what());
        }
        if (c.replaced) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(WeakSpotSet::notOwnSet(questionFolder(dir)), QString());
            CellTable table;
            GridFile::load(questionFolder(dir) + QStringLiteral("WeakSpots.zav"), table);
            EXPECT_EQ(table.cell(9, 1), QStringLiteral("Bb Maj  weak spot 2"));
        } else {
            EXPECT_EQ(error, QStringLiteral("the question set WeakSpots in %1 was not written by Practise Weak Spots, "
                                            "so it is left as it is. Rename or move its files (WeakSpots.zav, "
                                            "WeakSpots_01.mid, ...) to practise your weak spots here.")
                                 .arg(QDir::cleanPath(questionFolder(dir))));
            EXPECT_EQ(snapshot(dir.path()), before);
        }
    }
}

class WeakSpotWindowTest : public WindowTest {
protected:
    // A record in which V was answered as IV, and the window open on it.
    ProgressWindow* openProgress()
    {
        ProgressStore s(ProgressFixture::storeAt(folder(QStringLiteral("statistics.sqlite"))));
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(s.write({ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"),
                                                      QStringLiteral("I IV I IV I V IV I"), QStringLiteral("Questions02"),
                                                      row)}),
                      QString());
        start();
        window->MyProgress->trigger();
        processEvents();
        window->progress().seed = [] { return 42u; };
        return window->progress().window();
    }
};

// The set opened: each title is shown whole in the title box, key first,
// and the window's list gives each question's reason under the number its
// title shows, whatever order the questions play in.
TEST_F(WeakSpotWindowTest, EachTitleIsInSightAndNamesTheReasonsNumber)
{
    writeFiles(20, 3, 20);
    ProgressWindow* w = openProgress();
    ASSERT_NE(w, nullptr);
    w->practise->click();
    processEvents();
    ASSERT_EQ(box(window->FileName), QStringLiteral("WeakSpots"));
    const QStringList lines = w->reasons->text().split(u'\n');
    ASSERT_EQ(window->QuestAns->RowCount(), WeakSpotPicker::kSetSize);
    EXPECT_EQ(lines.size(), WeakSpotPicker::kSetSize + 1);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("counted over your last 20 answers to each chord")))
        << lines.front().toStdString();
    const QFontMetrics metrics(window->txtFilename->font());
    for (int row = 0; row < WeakSpotPicker::kSetSize; ++row) {
        const QString title = window->QuestAns->Cells(9, row);
        SCOPED_TRACE(title.toStdString());
        EXPECT_LT(metrics.horizontalAdvance(title), window->txtFilename->width() - 8);
        const QString key = title.left(2).trimmed();
        const QString number = title.section(QLatin1Char(' '), -1);
        EXPECT_EQ(title, WeakSpotSet::title(*ChordTables::keyForTitle(title), number.toInt()));
        EXPECT_TRUE(lines.value(number.toInt()).startsWith(QStringLiteral("Weak spot %1 (%2 Maj): ").arg(number, key)))
            << lines.value(number.toInt()).toStdString();
    }
    EXPECT_EQ(window->txtFilename->text(), window->QuestAns->Cells(9, window->state.CurrentRow));
}

// Through the window: a teacher's set of the name stays, and the student
// is told why no set was made.
TEST_F(WeakSpotWindowTest, PractiseWeakSpotsLeavesATeachersSetAndSaysSo)
{
    writeFiles(20, 3, 20);
    teachersSet(dir);
    const auto before = snapshot(folder(QStringLiteral("ChordQuests")));
    ProgressWindow* w = openProgress();
    ASSERT_NE(w, nullptr);
    dialogs.press(Dialogs::Ok);
    w->practise->click();
    processEvents();
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(
        QStringLiteral("No weak-spot set was made: the question set WeakSpots in ")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_EQ(snapshot(folder(QStringLiteral("ChordQuests"))), before);
    EXPECT_FALSE(w->reasons->isVisible());
    EXPECT_NE(box(window->FileName), QStringLiteral("WeakSpots"));
}
