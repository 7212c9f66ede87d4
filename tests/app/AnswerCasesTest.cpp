// Answer entry at the answer row's border, the chord-symbol vocabulary in
// sharp and flat keys and with borrowed chords, and Check Answer with no
// progression open.
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QTest>
#include <QTextEdit>

// The position is held twice, as state.AnswerCursor and as the grid's current column. A press that
// hits no row must move neither, or the next chord would land away from the cell shown as current.
TEST_F(WindowTest, APressOnTheRowsBorderLeavesCursorAndCurrentCell)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    pressChord(0);
    pressChord(4);
    ASSERT_EQ(w.state.AnswerCursor, 2);
    ASSERT_EQ(w.ShowRes->Col(), 2);
    const QRect cell5 = w.ShowRes->CellRect(5, 0);
    // One pixel above and one below the cell: the column is still 5 there but the row is not
    // valid.
    for (const QPoint border : {QPoint(cell5.center().x(), cell5.top() - 1),
                                QPoint(cell5.center().x(), cell5.bottom() + 1)}) {
        int col = -1, row = 0;
        w.ShowRes->MouseToCell(border.x(), border.y(), col, row);
        // These asserts confirm that the points really lie on the border; inside the cell a press
        // would rightly move the cursor to 5.
        ASSERT_EQ(col, 5);
        ASSERT_EQ(row, -1) << "y " << border.y();
        QTest::mouseClick(w.ShowRes, Qt::LeftButton, {}, border);
        processEvents();
        EXPECT_EQ(w.state.AnswerCursor, 2) << "y " << border.y();
        EXPECT_EQ(w.ShowRes->Col(), 2) << "y " << border.y();
    }
    // The next chord goes where the student sees the current cell.
    pressChord(3);
    EXPECT_EQ(answerRow(), (QStringList{"I", "V", "IV", "   ", "   ", "   ", "   ", "   "}));
    EXPECT_EQ(w.ShowRes->Col(), 3);
}

TEST_F(WindowTest, ChordSymbolsInSharpAndFlatKeysAndForBorrowedChords)
{
    struct Case {
        const char* title;
        QStringList functions;
        QStringList symbols;  // the solution as the student must name it
    };
    const QStringList diatonic{"I", "IV", "V", "vi", "ii", "iii", "viio", "I"};
    const Case cases[] = {
        {"F# Maj  sharp key", diatonic, {"F#", "B", "C#", "D#m", "G#m", "A#m", "E#dim", "F#"}},
        {"Eb Maj  flat key", diatonic, {"Eb", "Ab", "Bb", "Cm", "Fm", "Gm", "Ddim", "Eb"}},
        {"C  Maj  borrowed", {"I", "iv", "VI", "iio", "i", "V", "IV", "I"}, {"C", "Fm", "Ab", "Ddim", "Cm", "G", "F", "C"}},
        {"Eb Maj  borrowed", {"I", "iv", "VI", "iio", "i", "V", "viio", "I"},
         {"Eb", "Abm", "Cb", "Fdim", "Ebm", "Bb", "Ddim", "Eb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each pass overwrites the same question file, so the window has to be started after this
        // call to load the new questions.
        FixtureCourse::writeQuestionFile(folder(), "Questions01",
                                         FixtureCourse::simpleQuestions("Questions01", 1, c.functions, c.title));
        TfrmFilePlayer& w = start();
        // The mode is chosen before any chord is entered, because a mode change empties the answer
        // row.
        w.Chords1->trigger();
        processEvents();
        // A question counts as checked here only if it was played, so CheckedCount would stay 0
        // without this.
        play();
        answerCurrent();
        QStringList entered = answerRow();
        EXPECT_EQ(entered, c.symbols) << "the buttons do not offer the key's chord symbols";
        check();
        QStringList solution;
        // The solution is read from the grid the student sees, which shows the symbols and not the
        // stored functions.
        for (int col = 0; col < 8; ++col)
            solution << w.DisplayAns->Cells(col, 0);
        EXPECT_EQ(solution, c.symbols);
        EXPECT_EQ(box(w.Score), "100.00%");
        EXPECT_EQ(w.state.CorrectChords, 7);
        EXPECT_EQ(w.state.CheckedCount, 1);

        // A wrong last chord is framed and counted wrong.
        emit w.GradButton14->clicked();
        w.Chords1->trigger();
        processEvents();
        play();
        answerCurrent(1);
        check();
        EXPECT_EQ(w.state.CorrectChords, 6);
        // The window is closed and destroyed, and its pending events handled, before the next pass
        // builds another one.
        window->close();
        window.reset();
        processEvents();
    }
}

TEST_F(WindowTest, CheckAnswerWithNoProgressionOpenCountsNothing)
{
    // The questions exist but their MIDI files do not, so the player has nothing to open.
    FixtureCourse::writeQuestionFile(folder(), "Questions01", FixtureCourse::simpleQuestions("Questions01", 2),
                                     /*skipMidi=*/true);
    // Answers are queued before the boxes that use them: one for start-up, one for the check.
    dialogs.press(Dialogs::Ok);
    TfrmFilePlayer& w = start();
    ASSERT_FALSE(w.mmPlayer->isOpen());
    pressChord(0);
    dialogs.press(Dialogs::Ok);
    check();
    EXPECT_EQ(dialogs.lastMessage().text, "No MCI device open.");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Error);
    // The error must come before any change: no count, no comparison, no visible solution, and the
    // button still offers the check.
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_EQ(w.state.ComparedChords, 0);
    EXPECT_FALSE(w.state.AnswerChecked);
    EXPECT_FALSE(w.DisplayAns->isVisible());
    EXPECT_EQ(w.ShowAns->Caption(), "Check Answer");
    EXPECT_TRUE(box(w.Score).isEmpty());
}
