// A question answered from the keyboard alone, and the window as a screen
// reader finds it: every button named and pressable, every box named.
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

namespace {

// Sends key events to the focused widget instead of calling the window's handlers, so focus, key
// routing and button state all take part in the result.
class KeyboardTest : public WindowTest {
protected:
    // A key pressed wherever the focus is, as on a real keyboard.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_NE(focus, nullptr) << "nothing has the focus";
        QTest::keyClick(focus, Qt::Key(k), mods);
        processEvents();
    }

    // The digit key (with Shift for the lower row) of a chord button.
    void chordKey(int button) { key(Qt::Key_1 + button % 7, button >= 7 ? Qt::ShiftModifier : Qt::NoModifier); }

    // The visible button showing the caption.
    int buttonFor(const QString& caption) const
    {
        // Modes hide some buttons, so a caption counts only on a visible one, and the lowest
        // number wins when two show the same text. The number fits chordKey: button 9 gives 9 % 7
        // = 2, the 3 key, with Shift because 9 >= 7.
        for (int b = 0; b < ChordTables::kButtons; ++b)
            if (window->chordButtons[size_t(b)]->isVisible() && window->chordButtons[size_t(b)]->Caption() == caption)
                return b;
        // Must be ruled out before chordKey is called: -1 % 7 is -1 in C++, which would press the
        // 0 key.
        return -1;
    }

    // Puts the eight solution chords, columns 1 to 8 of the current question's row, into the
    // captions of the current mode, so they compare directly with button captions and the answer
    // row. The result belongs to CurrentRow at the time of the call.
    QStringList solution() const
    {
        const auto mode = window->answerMode();
        const auto captions = window->chordCaptions();
        QStringList s;
        for (int c = 0; c < 8; ++c)
            s << ChordTables::translate(window->QuestAns->Cells(c + 1, window->state.CurrentRow), mode, captions);
        return s;
    }
};

TEST_F(KeyboardTest, AWholeQuestionFromTheKeyboard)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    // The keys below go to whatever has the focus, so the starting focus is part of what is
    // tested.
    ASSERT_EQ(QApplication::focusWidget(), w.ShowRes) << "the answer row has the focus at start";
    ASSERT_TRUE(w.mmPlayer->isEnabled());

    key(Qt::Key_P);
    EXPECT_EQ(box(w.quesRepeats), "1") << "P plays the question and counts the hearing";
    EXPECT_EQ(w.state.QuestionHearings, 1);

    const QStringList want = solution();
    // The last chord is entered wrong first, taken back with Backspace,
    // then wrong again: one wrong chord of seven.
    for (int c = 0; c < 7; ++c) {
        const int b = buttonFor(want[c]);
        ASSERT_GE(b, 0) << want[c].toStdString();
        chordKey(b);
    }
    // Picks a caption that is sure to differ from the last solution chord: V when that chord is I,
    // otherwise I.
    const int wrong = buttonFor(want[7] == "I" ? "V" : "I");
    chordKey(wrong);
    // The cursor is the index of the next free cell, so 8 means the row is full; Backspace steps
    // back to 7 and blanks that cell.
    EXPECT_EQ(w.state.AnswerCursor, 8);
    key(Qt::Key_Backspace);
    EXPECT_EQ(w.state.AnswerCursor, 7);
    EXPECT_EQ(w.ShowRes->Cells(7, 0).trimmed(), QString()) << "Backspace blanks the last chord";
    EXPECT_EQ(w.ShowRes->Col(), 7);
    chordKey(wrong);
    // The expected row is the first seven solution chords followed by the wrong caption, which
    // shows that the retyped chord landed in the last cell.
    QStringList entered = want.mid(0, 7);
    entered << w.chordButtons[size_t(wrong)]->Caption();
    EXPECT_EQ(answerRow(), entered);

    // Enter presses Check Answer, the default button.
    key(Qt::Key_Return);
    // The changed caption shows that Return reached the button and the check ran.
    EXPECT_EQ(w.ShowAns->Caption(), "Hide Answer");
    EXPECT_TRUE(w.DisplayAns->isVisible());
    // The first chord is not scored, so one wrong chord leaves 6 of 7 = 0.85714..., shown as
    // 85.71%.
    EXPECT_EQ(box(w.Score), "85.71%");
    // One hearing over one checked question.
    EXPECT_EQ(box(w.AvRepeats), "1.00");
    EXPECT_TRUE(w.ShowRes->hasFrame(7, 0));
    QAccessibleTableInterface* row = QAccessible::queryAccessibleInterface(w.ShowRes)->tableInterface();
    ASSERT_NE(row, nullptr);
    // A cell's description is its chord as spoken, marked "wrong" when it is.
    for (int c = 1; c < 8; ++c) {
        // The suffix is expected on column 7 alone, so a right chord spoken as wrong fails as well
        // as a wrong one left unmarked.
        const QString description = row->cellAt(0, c)->text(QAccessible::Description);
        EXPECT_EQ(description.endsWith(QStringLiteral(", wrong")), c == 7) << c << ": " << description.toStdString();
    }
}

TEST_F(KeyboardTest, DigitsFollowTheKeysPlaceAndTheRows)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    key(Qt::Key_1);
    key(Qt::Key_7);
    key(Qt::Key_1, Qt::ShiftModifier);
    key(Qt::Key_5, Qt::ShiftModifier);
    // An AZERTY keyboard's 1 key types "&": its place makes it the 1.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Ampersand, Qt::NoModifier, 10, 0x26, 0, QStringLiteral("&"));
    // Sent as a hand-built event because QTest::keyClick has no argument for the native scan code,
    // which carries the key's place on the keyboard.
    QApplication::sendEvent(w.ShowRes, &press);
    processEvents();
    // Keys that are no chords change nothing.
    key(Qt::Key_8);
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(answerRow().mid(0, 6), (QStringList{"I", "viio", "i", "V", "I", "   "}));
    EXPECT_EQ(w.state.AnswerCursor, 5);
}

TEST_F(KeyboardTest, HiddenButtonsKeysDoNothingAndTheModesCaptionIsEntered)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.Qualities1->trigger();
    processEvents();
    // Puts the focus back on the answer row, so the keys below do not depend on where the menu
    // command left it.
    w.ShowRes->setFocus();
    key(Qt::Key_2);                       // "ii" is hidden in Qualities
    key(Qt::Key_1);                       // "Maj"
    key(Qt::Key_1, Qt::ShiftModifier);    // "min"
    key(Qt::Key_7);                       // "dim"
    key(Qt::Key_3, Qt::ShiftModifier);    // hidden
    // Five keys were pressed but two belong to hidden buttons. Those two leave no gap in the row
    // and do not move the cursor, which stands at 3.
    EXPECT_EQ(answerRow().mid(0, 4), (QStringList{"Maj", "min", "dim", "   "}));
    EXPECT_EQ(w.state.AnswerCursor, 3);
}

TEST_F(KeyboardTest, BackspaceAtTheStartAndANinthChord)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    key(Qt::Key_Backspace);
    // The cursor stops at 0 instead of going negative.
    EXPECT_EQ(w.state.AnswerCursor, 0);
    for (int i = 0; i < 8; ++i)
        key(Qt::Key_5);
    // The answer is queued before the key, because the message comes up while the key is being
    // handled.
    dialogs.press(Dialogs::Ok);
    key(Qt::Key_1);  // the ninth: the same message as a ninth click
    EXPECT_EQ(dialogs.lastMessage().text, "That was the last chord.");
    // The ninth chord, I, overwrote nothing: all eight cells still read V.
    EXPECT_EQ(answerRow(), QStringList(8, "V"));
}

TEST_F(KeyboardTest, PlayKeyWaitsForThePlayerAndHoldsTheQuizLock)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.mmPlayer->setEnabled(false);
    key(Qt::Key_P);
    EXPECT_EQ(w.state.QuestionHearings, 0) << "a disabled player cannot be played";
    w.mmPlayer->setEnabled(true);
    // Marks the quiz item directly, which spares the test the dialogs of preparing a quiz.
    w.setChecked(w.PlayQuestions);
    // Enabled by hand first, so finding it disabled afterwards shows that P locked it.
    w.Previous->setEnabled(true);
    key(Qt::Key_P);
    EXPECT_EQ(w.state.QuestionHearings, 1);
    EXPECT_FALSE(w.Previous->isEnabled()) << "P applies the quiz lock as Play does";
    EXPECT_FALSE(w.Button1->isEnabled());
}

// Every push button shown at start, found as a screen reader finds them.
void collect(QAccessibleInterface* i, QList<QAccessibleInterface*>& out)
{
    // An accessible child may be null, so the check sits here and covers the root and each
    // recursive call.
    if (!i)
        return;
    out << i;
    for (int c = 0; c < i->childCount(); ++c)
        collect(i->child(c), out);
}

TEST_F(KeyboardTest, EveryButtonIsNamedAndPressableAndEveryBoxNamed)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(&w), all);
    int buttons = 0;
    for (QAccessibleInterface* i : all) {
        // Hidden buttons stay in the accessible tree with the invisible state, so they are skipped
        // and the count covers what a user can reach.
        if (i->role() != QAccessible::Button || i->state().invisible)
            continue;
        ++buttons;
        const QString name = i->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << "a nameless button";
        // Must stop the test here, since the next line calls through this pointer.
        ASSERT_NE(i->actionInterface(), nullptr) << name.toStdString();
        EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << name.toStdString();
    }
    // The loop can judge only the buttons it finds. The exact count makes a button that drops out
    // of the tree fail too, and has to be changed whenever a visible button is added or removed.
    EXPECT_EQ(buttons, 23);

    const std::pair<QWidget*, const char*> boxes[] = {
        {w.txtFilename, "Functions:"}, {w.Score, "Score"},           {w.FileName, "File Num."},
        {w.Items, "Question Num."},    {w.AvRepeats, "Av. Hearings"}, {w.quesRepeats, "Ques. Hearings"},
        {w.ShowRes, "Answer"},         {w.DisplayAns, "Solution"},    {w.trkProgress, "Progress"},   {w.mmPlayer, "Player"},
    };
    for (const auto& [widget, name] : boxes)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.ShowRes)->role(), QAccessible::Table);
    // This state tells a screen reader which button Return presses.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.ShowAns)->state().defaultButton);
    // Button 8 is in the lower row at place 8 - 7 = 1, counted from 0, so its key is Shift with 2.
    EXPECT_EQ(w.chordButtons[8]->accessibleDescription(), "Shift+2");
}


// The keys that move through a session, wherever the focus is in the window.
TEST_F(KeyboardTest, PageKeysDeleteAndControlRightRunTheirButtonsFromAnyControl)
{
    // The second argument is the number of files; two are needed because Control+Right must find
    // Questions02.
    writeFiles(3, 2, 3);
    TfrmFilePlayer& w = start();
    // The focus on a read-only box, as after a click there: the keys still work.
    w.Items->setFocus();
    processEvents();
    key(Qt::Key_1);
    EXPECT_EQ(w.state.AnswerCursor, 1) << "a chord key away from the answer row";
    key(Qt::Key_PageDown);
    EXPECT_EQ(box(w.Items), "2");
    // Moving to another question empties the answer, so the chord entered above no longer counts.
    EXPECT_EQ(w.state.AnswerCursor, 0);
    key(Qt::Key_2);
    key(Qt::Key_3);
    key(Qt::Key_Delete);
    EXPECT_EQ(answerRow(), QStringList(8, "   ")) << "Delete erases the answer as Erase All Chords does";
    EXPECT_EQ(w.state.AnswerCursor, 0);
    key(Qt::Key_PageUp);
    EXPECT_EQ(box(w.Items), "1");
    w.mmPlayer->setFocus();
    processEvents();
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(box(w.FileName), "Questions02");
    EXPECT_EQ(box(w.Items), "1");
    key(Qt::Key_P);
    EXPECT_EQ(w.state.QuestionHearings, 1) << "P on the player";
    // With no control focused the window takes the keys.
    QApplication::focusWidget()->clearFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    // key() needs a focused widget and would fail here, so the key goes straight to the window.
    QTest::keyClick(&w, Qt::Key_5);
    processEvents();
    EXPECT_EQ(w.state.AnswerCursor, 1);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(KeyboardTest, TheScoreBoxKeepsItsTypingKeys)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    w.Score->setFocus();
    processEvents();
    // Outside this box these keys enter a chord, play, erase, turn the page and take a chord back.
    // Inside it the text goes 1, 1p, stays 1p through Delete at the end and Page Down, then
    // Backspace leaves 1.
    for (int k : {Qt::Key_1, Qt::Key_P, Qt::Key_Delete, Qt::Key_PageDown, Qt::Key_Backspace})
        key(k);
    EXPECT_EQ(w.state.AnswerCursor, 0);
    EXPECT_EQ(w.state.QuestionHearings, 0);
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_EQ(box(w.Score), "1") << "typed into the box: 1 and p, p taken back";
    // Control+Tab leads out of it.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.FileName);
}

TEST_F(KeyboardTest, ControlTabLeavesTheAnswerRowWhichKeepsPlainTab)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    ASSERT_EQ(QApplication::focusWidget(), w.ShowRes);
    key(Qt::Key_Tab);
    // The grid uses plain Tab for its own cells, so the focus stays and the column moves on;
    // Control+Tab is the way out.
    EXPECT_EQ(QApplication::focusWidget(), w.ShowRes);
    EXPECT_EQ(w.ShowRes->Col(), 1) << "Tab moves from cell to cell";
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.mmPlayer);
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.Score);
    key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.mmPlayer);
    // Shift+Tab can arrive either as Tab with Shift or as Backtab, so both forms are tried and
    // both must go backwards.
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.ShowRes);
    // Around the whole window and back into the row: every stop is reached.
    QList<QWidget*> visited;
    // Ends at the first control met twice. The limit of 40 stops a chain that never repeats.
    for (int i = 0; i < 40 && !visited.contains(QApplication::focusWidget()); ++i) {
        visited << QApplication::focusWidget();
        key(Qt::Key_Tab, Qt::ControlModifier);
    }
    // The walk began in the answer row, so ending there means the circle closed. A control that
    // held on to the focus would also end the loop, but with the focus somewhere else.
    EXPECT_EQ(QApplication::focusWidget(), w.ShowRes);
    for (QWidget* stop : std::initializer_list<QWidget*>{w.mmPlayer, w.Button1, w.ShowAns, w.quesRepeats})
        EXPECT_TRUE(visited.contains(stop)) << stop->objectName().toStdString();
}

TEST_F(KeyboardTest, KeysAreRefusedExactlyWhenTheirButtonsAreLockedByTheQuiz)
{
    writeFiles(3, 2, 3);
    TfrmFilePlayer& w = start();
    w.setChecked(w.PlayQuestions);
    // Pressing P is what sets the locks; the quiz mark alone does not.
    key(Qt::Key_P);  // the first Play of a quiz locks Previous, Open, Levels, the next file
    ASSERT_FALSE(w.Previous->isEnabled());
    ASSERT_FALSE(w.Button1->isEnabled());
    ASSERT_FALSE(w.Open1->isEnabled());
    w.NextQuest->setEnabled(false);  // as the quiz has it until the check
    key(Qt::Key_PageDown);
    key(Qt::Key_PageUp);
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_EQ(box(w.FileName), "Questions01");
    // Control+O would have recorded a file dialog, so the empty list shows that the command was
    // not run at all.
    EXPECT_TRUE(dialogs.shown().empty()) << "no dialog, no message";
    w.NextQuest->setEnabled(true);  // the check enables it
    // The same key works once its button is enabled, so the refusals above came from the button's
    // state.
    key(Qt::Key_PageDown);
    EXPECT_EQ(box(w.Items), "2");
}

TEST_F(KeyboardTest, MenuKeysShowBesideUnchangedCaptionsAndEscapePressesNothing)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.Open1->text(), "&Open");
    EXPECT_EQ(w.Exit1->text(), "&Exit");
    EXPECT_EQ(w.ProgramHelp->text(), "Program Help");
    EXPECT_EQ(w.Open1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(w.Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(w.ProgramHelp->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.NextQuest->toolTip(), "Next Question (Page Down)");
    EXPECT_EQ(w.chordButtons[9]->toolTip(), "Key Shift+3");

    key(Qt::Key_F1);
    EXPECT_EQ(openedDocuments, QStringList{folder("Chord Help.pdf")});
    // Two answers in the order they are used: the file dialog is cancelled, then the message about
    // it is confirmed.
    dialogs.cancel().press(Dialogs::Ok);
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastMessage().text, "No file was selected");
    // Forgets the dialogs so far, so the empty list below speaks for Escape alone.
    dialogs.clear();
    key(Qt::Key_Escape);
    // The default button still offers the check, so Escape did not press it.
    EXPECT_EQ(w.ShowAns->Caption(), "Check Answer");
    EXPECT_TRUE(dialogs.shown().empty());
    // Comes last because it closes the window the other checks need.
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible()) << "Ctrl+Q exits";
}

}
