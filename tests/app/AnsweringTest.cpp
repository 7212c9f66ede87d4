/*
 * Drives the main window through entering, checking, hiding and resetting answers. Chord buttons
 * write at state.AnswerCursor, and a check compares the answer row with the question, adds to the
 * counters in state and fills the score boxes. The first chord is given, so a question contributes
 * seven compared chords. Changing the mode clears the row and lets the same question be scored
 * again, which is why some totals reach 14.
 */
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

TEST_F(WindowTest, EightEntriesThenTheLastChordMessage)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    // Button 11 is the lower V, so the last press enters the same text as button 4.
    const int buttons[8] = {0, 1, 2, 3, 4, 5, 6, 11};
    for (int i = 0; i < 8; ++i) {
        pressChord(buttons[i]);
        // The current column stops at 7, the last cell, while AnswerCursor goes on to 8, which
        // means the row is full.
        EXPECT_EQ(w.ShowRes->Col(), std::min(i + 1, 7)) << i;
    }
    EXPECT_EQ(answerRow(), (QStringList{"I", "ii", "iii", "IV", "V", "vi", "viio", "V"}));
    EXPECT_EQ(w.state.AnswerCursor, 8);
    dialogs.press(Dialogs::Ok);
    // A ninth chord only brings up the message; the last cell and the cursor stay as they were.
    pressChord(7);
    EXPECT_EQ(dialogs.lastMessage().text, "That was the last chord.");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Information);
    EXPECT_EQ(w.ShowRes->Cells(7, 0), "V");
    EXPECT_EQ(w.state.AnswerCursor, 8);
}

TEST_F(WindowTest, PressingACellRedirectsTheNextEntry)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    pressChord(0);
    pressChord(4);
    pressChord(0);
    const QRect cell2 = w.ShowRes->CellRect(2, 0);
    // Any press on a cell makes it the place for the next entry; the cells to its right keep their
    // chords until overwritten.
    QTest::mousePress(w.ShowRes, Qt::LeftButton, {}, cell2.center());
    QTest::mouseRelease(w.ShowRes, Qt::LeftButton, {}, cell2.center());
    EXPECT_EQ(w.state.AnswerCursor, 2);
    pressChord(3);
    EXPECT_EQ(w.ShowRes->Cells(2, 0), "IV");
    EXPECT_EQ(w.state.AnswerCursor, 3);

    // A full row: pressing cell 5 makes it and the cells right of it
    // writable again.
    for (int i = 0; i < 5; ++i)
        pressChord(4);
    ASSERT_EQ(w.state.AnswerCursor, 8);
    const QRect cell5 = w.ShowRes->CellRect(5, 0);
    // The right button redirects the cursor just as the left one does.
    QTest::mouseClick(w.ShowRes, Qt::RightButton, {}, cell5.center());
    EXPECT_EQ(w.state.AnswerCursor, 5);
    pressChord(5);
    // Only cell 5 changes to "vi"; cells 6 and 7 keep their "V".
    EXPECT_EQ(answerRow(), (QStringList{"I", "V", "IV", "V", "V", "vi", "V", "V"}));
}

TEST_F(WindowTest, APressBesideTheCellsKeepsTheRowAndTheCursor)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    for (int i = 0; i < 8; ++i)
        pressChord(0);
    const QRect last = w.ShowRes->CellRect(7, 0);
    const QPoint beside(last.right() + 4, last.center().y());
    int col = 0, row = 0;
    w.ShowRes->MouseToCell(beside.x(), beside.y(), col, row);
    // Makes sure the point is past the last cell, where no column is found.
    ASSERT_EQ(col, -1);
    QTest::mouseClick(w.ShowRes, Qt::LeftButton, {}, beside);
    EXPECT_EQ(w.state.AnswerCursor, 8);
    dialogs.press(Dialogs::Ok);
    // With the cursor still at 8 this press must give the last-chord message and overwrite
    // nothing.
    pressChord(4);
    EXPECT_EQ(answerRow(), QStringList(8, "I"));
}

TEST_F(WindowTest, ArrowKeysDoNotMoveWhereTheNextChordGoes)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    pressChord(0);
    // Entry follows AnswerCursor, not the grid's selection. It is 1 after the first chord, so "V"
    // goes to cell 1 and cell 3 stays blank whatever the arrow keys did.
    QTest::keyClick(w.ShowRes, Qt::Key_Right);
    QTest::keyClick(w.ShowRes, Qt::Key_Right);
    pressChord(4);
    EXPECT_EQ(w.ShowRes->Cells(1, 0), "V");
    EXPECT_EQ(w.ShowRes->Cells(3, 0), "   ");
}

TEST_F(WindowTest, EraseAllChordsFromAnotherControl)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    pressChord(0);
    pressChord(4);
    // Erasing sends a Home key to whichever control has the focus, so with the score box focused
    // the grid's current column is not moved, although the row is cleared and the cursor returns
    // to 0.
    w.Score->setFocus();
    processEvents();
    const int col = w.ShowRes->Col();
    emit w.EraseAllChds->clicked();
    processEvents();
    EXPECT_EQ(answerRow(), QStringList(8, "   "));
    EXPECT_EQ(w.state.AnswerCursor, 0);
    EXPECT_EQ(w.ShowRes->Col(), col);  // the Home key went to the score box
}

TEST_F(WindowTest, CheckWithoutPlayingScoresButDoesNotCount)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    answerCurrent();
    check();
    // With no hearing the question is left out of the checked count, and so there is no average to
    // show, but the chords are still compared and scored.
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_EQ(w.state.ComparedChords, 7);
    EXPECT_EQ(w.state.CorrectChords, 7);
    EXPECT_EQ(box(w.Score), "100.00%");
    EXPECT_TRUE(box(w.AvRepeats).isEmpty());
    EXPECT_TRUE(w.DisplayAns->isVisible());
    EXPECT_EQ(w.ShowAns->Caption(), "Hide Answer");
}

TEST_F(WindowTest, PlayCheckHide)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    play();
    play();
    // The argument is the number of wrong chords at the end of the row, here cells 6 and 7.
    answerCurrent(2);
    check();
    EXPECT_EQ(w.state.CheckedCount, 1);
    // Two hearings over one checked question give 2.00, and five right of seven give 71.42% with
    // the rest cut off.
    EXPECT_EQ(box(w.AvRepeats), "2.00");
    EXPECT_EQ(box(w.Score), "71.42%");
    EXPECT_FALSE(w.ShowRes->hasFrame(0, 0));
    for (int c = 1; c < 6; ++c)
        EXPECT_FALSE(w.ShowRes->hasFrame(c, 0)) << c;
    EXPECT_TRUE(w.ShowRes->hasFrame(6, 0));
    EXPECT_TRUE(w.ShowRes->hasFrame(7, 0));
    // The question grid holds its chords from column 1 on, hence the offset of one.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(w.DisplayAns->Cells(c, 0), w.QuestAns->Cells(c + 1, w.state.CurrentRow));

    check();  // hides, counts and scores nothing
    EXPECT_FALSE(w.DisplayAns->isVisible());
    EXPECT_EQ(w.ShowAns->Caption(), "Check Answer");
    EXPECT_EQ(w.state.CheckedCount, 1);
    EXPECT_EQ(w.state.ComparedChords, 7);
    check();  // shows again, no second scoring
    EXPECT_EQ(w.state.ComparedChords, 7);
    EXPECT_TRUE(w.DisplayAns->isVisible());
}

TEST_F(WindowTest, AnEmptyRowScoresNothingAndFramesSevenCells)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    check();
    EXPECT_EQ(box(w.Score), "0.00%");
    EXPECT_FALSE(w.ShowRes->hasFrame(0, 0));
    // Blank cells count as wrong, so all cells but the first are framed.
    for (int c = 1; c < 8; ++c)
        EXPECT_TRUE(w.ShowRes->hasFrame(c, 0)) << c;
}

TEST_F(WindowTest, AWrongFirstChordIsNeverFramedOrCounted)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    answerCurrent();
    // Moves the cursor back directly, so that the next press replaces only the first chord of a
    // full, correct row.
    w.state.AnswerCursor = 0;
    pressChord(5);  // "vi" where the question has "I"
    check();
    EXPECT_EQ(box(w.Score), "100.00%");
    EXPECT_FALSE(w.ShowRes->hasFrame(0, 0));
}

TEST_F(WindowTest, AModeChangeMakesTheQuestionScorableAgain)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    answerCurrent();
    check();
    w.Chords1->trigger();
    EXPECT_EQ(answerRow(), QStringList(8, "   "));
    EXPECT_FALSE(w.DisplayAns->isVisible());
    answerCurrent();
    check();
    // The counters add up over both checks: 7 + 7. Without the mode change a second check would
    // not score again.
    EXPECT_EQ(w.state.ComparedChords, 14);
    EXPECT_EQ(w.state.CorrectChords, 14);
}

TEST_F(WindowTest, ChordSymbolsInDAndQualities)
{
    // The title selects D, so the stored "iii" has to appear as "F#m" and the lower V as "A".
    FixtureCourse::writeQuestionFile(
        folder(), "Questions01",
        FixtureCourse::simpleQuestions("Questions01", 2, {"I", "iii", "ii", "V", "vi", "IV", "V", "I"},
                                       "D  Maj  test"));
    TfrmFilePlayer& w = start();
    w.Chords1->trigger();
    EXPECT_EQ(w.chordButtons[2]->Caption(), "F#m");
    EXPECT_EQ(w.chordButtons[11]->Caption(), "A");
    // "F#m" entered for "iii" is correct.
    for (int b : {0, 2, 1, 4, 5, 3, 4, 0})
        pressChord(b);
    check();
    EXPECT_EQ(box(w.Score), "100.00%");
    EXPECT_EQ(w.DisplayAns->Cells(1, 0), "F#m");

    w.Qualities1->trigger();
    // Buttons 0, 6 and 7 carry the three qualities; a button without one, such as button 1, is
    // hidden and disabled.
    EXPECT_EQ(w.chordButtons[0]->Caption(), "Maj");
    EXPECT_EQ(w.chordButtons[7]->Caption(), "min");
    EXPECT_EQ(w.chordButtons[6]->Caption(), "dim");
    EXPECT_EQ(w.chordButtons[0]->FaceColor(), QColor(255, 255, 0));
    EXPECT_EQ(w.chordButtons[0]->FontColor(), QColor(Qt::black));
    EXPECT_FALSE(w.chordButtons[1]->isVisible());
    EXPECT_FALSE(w.chordButtons[1]->isEnabled());
    EXPECT_FALSE(w.Label2->isVisible());
    // "min" entered for "ii" (and for "iii", "vi") is correct.
    for (int b : {0, 7, 7, 0, 7, 0, 0, 0})
        pressChord(b);
    check();
    EXPECT_EQ(w.DisplayAns->Cells(2, 0), "min");
    // Seven from the symbol check plus seven from this one.
    EXPECT_EQ(w.state.CorrectChords, 14);

    // Functions again undoes the colours and shows every button.
    w.Functions->trigger();
    EXPECT_EQ(w.chordButtons[0]->Caption(), "I");
    EXPECT_EQ(w.chordButtons[0]->FaceColor(), QColor(Qt::black));
    EXPECT_EQ(w.chordButtons[0]->FontColor(), QColor(Qt::white));
    EXPECT_TRUE(w.chordButtons[13]->isVisible());
    EXPECT_TRUE(w.Label3->isVisible());
}

TEST_F(WindowTest, ChordSymbolsAfterQualitiesWithATitleThatNamesNoKey)
{
    // This title yields no key, so there are no symbols to write on the buttons. They keep the
    // captions they had: the qualities on 0, 6 and 7, and the function on button 1. The font
    // colour does go back to white.
    FixtureCourse::writeQuestionFile(folder(), "Questions01",
                                     FixtureCourse::simpleQuestions("Questions01", 2, {"I", "V"}, "x no key"));
    TfrmFilePlayer& w = start();
    w.Qualities1->trigger();
    w.Chords1->trigger();
    EXPECT_EQ(w.chordButtons[0]->Caption(), "Maj");
    EXPECT_EQ(w.chordButtons[6]->Caption(), "dim");
    EXPECT_EQ(w.chordButtons[7]->Caption(), "min");
    EXPECT_EQ(w.chordButtons[0]->FontColor(), QColor(Qt::white));
    EXPECT_EQ(w.chordButtons[1]->Caption(), "ii");
}

TEST_F(WindowTest, ResetScoringKeepsThePercentage)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    play();
    answerCurrent(1);
    check();
    // Saved because the reset clears the counters and the score box but must leave this value
    // alone.
    const double percent = w.state.ScorePercent;
    emit w.GradButton14->clicked();
    processEvents();
    EXPECT_EQ(w.state.ScorePercent, percent);
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_EQ(w.state.ComparedChords, 0);
    EXPECT_EQ(w.state.CorrectChords, 0);
    EXPECT_EQ(w.state.TotalHearings, 0);
    EXPECT_TRUE(box(w.Score).isEmpty());
    // The average box is set to one space, unlike the other two, which are empty.
    EXPECT_EQ(box(w.AvRepeats), " ");
    EXPECT_TRUE(box(w.quesRepeats).isEmpty());
    EXPECT_EQ(w.ShowAns->Caption(), "Check Answer");
    EXPECT_TRUE(w.DisplayAns->isVisible());
    // The next press counts the question in the new run, even unplayed.
    check();
    EXPECT_EQ(w.state.CheckedCount, 1);
    EXPECT_EQ(w.ShowAns->Caption(), "Hide Answer");
}

TEST_F(WindowTest, EnterPressesCheckAnswerUnlessTheFocusedControlTakesIt)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.ShowRes->setFocus();
    // The grid does not use Return, so the key reaches the Check Answer button.
    QTest::keyClick(w.ShowRes, Qt::Key_Return);
    processEvents();
    EXPECT_EQ(w.ShowAns->Caption(), "Hide Answer");

    w.Score->setFocus();
    QTest::keyClick(w.Score, Qt::Key_Return);
    processEvents();
    // Had the button received this Return as well, it would have hidden the answer and changed the
    // caption back.
    EXPECT_EQ(w.ShowAns->Caption(), "Hide Answer");  // the score box took it as a new line
}
