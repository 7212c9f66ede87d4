// Figured answers entered in the window: the figure row shown for a figured
// file only, a figure and the applied step completing the last chord by
// button and by key in each answer mode, refusals, and what is said.
#include "WindowFixture.h"

#include "app/FigureRow.h"
#include "controls/Announcer.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Serves both as the solution written to the question file and as the cells expected after the run
// by keys alone, so a change here must be matched in that test's key table.
const QStringList kAppliedFile{"I", "V65", "I", "V7/ii", "ii", "V6", "V7", "I"};
// Buttons 0 I, 1 ii, 3 IV, 4 V; figures 0 "6", 2 "7", 3 "6/5".
constexpr int kButtonI = 0, kButtonii = 1, kButtonIV = 3, kButtonV = 4;
// The index also gives the key, F2 plus the index: figure 2 is F4 and figure 3 is F5.
constexpr int kFigure6 = 0, kFigure7 = 2, kFigure65 = 3;

}

// Enters chords, figures and the applied step, then reads back the answer cell and the announcer's
// message. Events are processed after each input, so that what it sets off is done before a test
// looks.
class FigureEntryTest : public WindowTest {
protected:
    // The file has to be written before the window starts, since the tests enter figures straight
    // away.
    TfrmFilePlayer& startFigured()
    {
        FixtureCourse::writeQuestionFile(folder(), "Questions01",
                                         FixtureCourse::simpleQuestions("Questions01", 2, kAppliedFile, "C  Maj  applied"));
        return start();
    }
    FigureRow& row() const { return *window->figureRow; }
    void figure(int f)
    {
        // Emitting the signal reaches the row even if the button is disabled or hidden, so a test
        // that cares about those states has to ask the button itself.
        emit row().figureButton(f)->clicked();
        processEvents();
    }
    void applied()
    {
        emit row().appliedButton()->clicked();
        processEvents();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper. The calling test goes on, with the failure
        // recorded.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key(k), mods);
        processEvents();
    }
    // V, 7, of, ii: V7/ii in the first free cell.
    void enterV7ofii()
    {
        // The order counts: the figure and the step act on the chord entered last, and only after
        // the step is ii taken as the target instead of a new chord.
        pressChord(kButtonV);
        figure(kFigure7);
        applied();
        pressChord(kButtonii);
    }
    // Trimmed so that a cell holding only spaces compares equal to an empty string.
    QString cell(int c) const { return window->ShowRes->Cells(c, 0).trimmed(); }
    QString said() const { return window->findChild<Announcer*>()->message(); }
    bool rowShown() const
    {
        // One hidden button is enough for false, so a false result does not mean that the whole
        // row is hidden. The test for a plain file therefore asks the buttons directly.
        for (int f = 0; f < FigureRow::kFigures; ++f)
            if (!row().figureButton(f)->isVisible())
                return false;
        return row().appliedButton()->isVisible();
    }
};

TEST_F(FigureEntryTest, TheRowShowsForAFiguredFileOnlyAndItsKeysDoNothingWithoutIt)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_FALSE(row().figureButton(0)->isVisible());
    EXPECT_FALSE(row().appliedButton()->isVisible());
    pressChord(kButtonV);
    key(Qt::Key_F5);
    key(Qt::Key_Slash);
    EXPECT_EQ(cell(0), "V");
    EXPECT_EQ(w.state.AnswerCursor, 1);

    FixtureCourse::writeQuestionFile(folder(), "Questions02",
                                     FixtureCourse::simpleQuestions("Questions02", 2, kAppliedFile, "C  Maj  applied"));
    // Goes on to the next question file, which is the figured one just written.
    w.Button1->click();
    processEvents();
    ASSERT_EQ(box(w.FileName), "Questions02");
    EXPECT_TRUE(rowShown());
    // In Qualities mode a figure changes nothing the row shows.
    w.Qualities1->trigger();
    processEvents();
    EXPECT_TRUE(rowShown());
    EXPECT_FALSE(row().figureButton(0)->isEnabled());
    EXPECT_FALSE(row().appliedButton()->isEnabled());
    w.Functions->trigger();
    EXPECT_TRUE(row().figureButton(0)->isEnabled());
}

TEST_F(FigureEntryTest, TheRowCoversNoOtherControl)
{
    TfrmFilePlayer& w = startFigured();
    w.Chords1->trigger();
    processEvents();
    // Collected first so that the row's own buttons are left out of the comparison below.
    QList<QWidget*> buttons{row().appliedButton()};
    for (int f = 0; f < FigureRow::kFigures; ++f)
        buttons << row().figureButton(f);
    for (QWidget* b : buttons) {
        ASSERT_TRUE(b->isVisible());
        for (QWidget* other : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!buttons.contains(other) && other->isVisible()) {
                // geometry() is relative to the parent, so the two rectangles can be compared only
                // between widgets with the same parent.
                EXPECT_FALSE(b->geometry().intersects(other->geometry()))
                    << b->objectName().toStdString() << " covers " << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(FigureEntryTest, AFigureCompletesTheLastChordInFunctionsAndChordSymbols)
{
    TfrmFilePlayer& w = startFigured();
    pressChord(kButtonV);
    figure(kFigure65);
    EXPECT_EQ(cell(0), "V65");
    EXPECT_EQ(w.state.AnswerCursor, 1) << "the cursor stays after the figured chord";
    EXPECT_EQ(said(), "bar 1, five six-five");
    figure(kFigure7);
    EXPECT_EQ(cell(0), "V7") << "another figure replaces it";
    pressChord(kButtonI);
    figure(kFigure6);
    EXPECT_EQ(cell(1), "I6");
    EXPECT_EQ(cell(0), "V7");

    w.Chords1->trigger();
    processEvents();
    // After the change of mode entry starts again at the first cell. In C, V is G and its first
    // inversion has B in the bass, hence "G/B"; six-five adds the seventh, "G7/B".
    pressChord(kButtonV);
    figure(kFigure6);
    EXPECT_EQ(cell(0), "G/B");
    EXPECT_EQ(said(), "bar 1, G major over B");
    figure(kFigure65);
    EXPECT_EQ(cell(0), "G7/B");
}

TEST_F(FigureEntryTest, TheAppliedStepWaitsInTheRowForTheChordItAppliesTo)
{
    TfrmFilePlayer& w = startFigured();
    pressChord(kButtonV);
    figure(kFigure7);
    applied();
    // The ellipsis holds the place of the target until the next chord button names it.
    EXPECT_EQ(cell(0), "V7/\u2026");
    EXPECT_EQ(said(), "bar 1, five seven of");
    pressChord(kButtonii);
    EXPECT_EQ(cell(0), "V7/ii");
    EXPECT_EQ(said(), "bar 1, five seven of minor two");
    EXPECT_EQ(w.state.AnswerCursor, 1) << "the target wrote no chord of its own";
    EXPECT_EQ(cell(1), "");

    w.Chords1->trigger();
    processEvents();
    enterV7ofii();
    // In C, ii is D minor, and the dominant seventh that leads to it is A7.
    EXPECT_EQ(cell(0), "A7");
}

TEST_F(FigureEntryTest, PressingACellEndsAWaitingStep)
{
    TfrmFilePlayer& w = startFigured();
    pressChord(kButtonI);
    pressChord(kButtonV);
    applied();
    const QRect first = w.ShowRes->CellRect(0, 0);
    // Pressing bar 1 moves entry there and drops the step waiting in bar 2. If the step lived on,
    // the IV below would complete it as "V/IV" instead of being written in bar 1.
    QTest::mousePress(w.ShowRes, Qt::LeftButton, {}, first.center());
    QTest::mouseRelease(w.ShowRes, Qt::LeftButton, {}, first.center());
    processEvents();
    EXPECT_EQ(cell(1), "V");
    pressChord(kButtonIV);
    EXPECT_EQ(cell(0), "IV");
    EXPECT_EQ(cell(1), "V");
}

TEST_F(FigureEntryTest, ARefusedFigureOrStepChangesNothing)
{
    TfrmFilePlayer& w = startFigured();
    figure(kFigure6);
    EXPECT_EQ(cell(0), "") << "no chord yet";
    EXPECT_EQ(said(), "no chord to figure");
    pressChord(kButtonIV);
    figure(kFigure7);
    EXPECT_EQ(cell(0), "IV");
    EXPECT_EQ(said(), "four takes no seven");
    applied();
    EXPECT_EQ(cell(0), "IV");
    EXPECT_EQ(said(), "only five or five seven is applied");
    pressChord(kButtonV);
    applied();
    // The refused target ends the step and is not written as a chord either, so the cursor stays
    // at 2, after IV and V.
    pressChord(kButtonI);
    EXPECT_EQ(cell(1), "V") << "V of the tonic is V itself";
    EXPECT_EQ(said(), "one has no dominant of its own");
    EXPECT_EQ(w.state.AnswerCursor, 2);
    applied();
    applied();  // pressed again, the step is taken back
    EXPECT_EQ(cell(1), "V");
    pressChord(kButtonI);
    EXPECT_EQ(cell(2), "I");
}

TEST_F(FigureEntryTest, BackspaceTakesTheWholeFiguredChordBack)
{
    TfrmFilePlayer& w = startFigured();
    enterV7ofii();
    // One press clears chord, figure and target together; they are not peeled off one at a time.
    key(Qt::Key_Backspace);
    EXPECT_EQ(cell(0), "");
    EXPECT_EQ(w.state.AnswerCursor, 0);
    EXPECT_EQ(said(), "bar 1, blank");
    pressChord(kButtonIV);
    figure(kFigure65);
    EXPECT_EQ(cell(0), "IV") << "the chord taken back leaves no figure behind";

    // A V waiting for its chord is taken back with the step.
    key(Qt::Key_Backspace);
    pressChord(kButtonV);
    applied();
    key(Qt::Key_Backspace);
    EXPECT_EQ(cell(0), "");
    pressChord(kButtonI);
    EXPECT_EQ(cell(0), "I");
    EXPECT_EQ(w.state.AnswerCursor, 1);
}

TEST_F(FigureEntryTest, AHeldSlashStartsTheStepOnce)
{
    startFigured();
    pressChord(kButtonV);
    // One press and three repeats: a repeat would take the step back.
    for (int i = 0; i < 4; ++i) {
        // The last argument marks the event as an auto-repeat, true for all but the first. Were
        // repeats obeyed, four presses would start, take back, start and take back the step,
        // leaving a bare "V".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"), i > 0);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        processEvents();
    }
    EXPECT_EQ(cell(0), "V/\u2026");
    key(Qt::Key_6);  // vi
    EXPECT_EQ(cell(0), "V/vi");
}

TEST_F(FigureEntryTest, AWholeFiguredQuestionByKeysAlone)
{
    TfrmFilePlayer& w = startFigured();
    key(Qt::Key_P);
    // Each row enters one chord of kAppliedFile, in order. The 2 after the slash is the target of
    // V7, while the 2 on the next row is a chord of its own.
    const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_1, {}},                                          // I
        {Qt::Key_5, {}},  {Qt::Key_F5, {}},                       // V65
        {Qt::Key_1, {}},                                          // I
        {Qt::Key_5, {}},  {Qt::Key_F4, {}}, {Qt::Key_Slash, {}}, {Qt::Key_2, {}},  // V7/ii
        {Qt::Key_2, {}},                                          // ii
        {Qt::Key_5, {}},  {Qt::Key_F2, {}},                       // V6
        {Qt::Key_5, {}},  {Qt::Key_F4, {}},                       // V7
        {Qt::Key_1, {}},                                          // I
    };
    for (const auto& [k, mods] : keys)
        key(k, mods);
    QStringList answered;
    for (int c = 0; c < 8; ++c)
        answered << cell(c);
    EXPECT_EQ(answered, kAppliedFile);
    // Return checks the answer: the button now offers to hide it, and the score is filled in.
    key(Qt::Key_Return);
    EXPECT_EQ(w.ShowAns->Caption(), "Hide Answer");
    EXPECT_EQ(box(w.Score), "100.00%");
}

TEST_F(FigureEntryTest, AFigureButtonIsNamedByItsCaptionAndDescribedByItsWordsAndKey)
{
    startFigured();
    struct Case {
        int figure;
        const char* name;
        const char* description;
    };
    for (const Case& c : {Case{0, "6", "six, key F2"}, Case{1, "6/4", "six-four, key F3"},
                          Case{3, "6/5", "six-five, key F5"}, Case{5, "4/2", "four-two, key F7"}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(row().figureButton(c.figure));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        EXPECT_EQ(a->text(QAccessible::Description), c.description);
        // The tip is the key part of the description with a capital: cutting "six, key F2" at ",
        // k" leaves "ey F2", and the "K" put in front makes "Key F2".
        EXPECT_EQ(row().figureButton(c.figure)->toolTip(), QString(c.description).section(", k", 1).prepend("K"));
    }
    QAccessibleInterface* of = QAccessible::queryAccessibleInterface(row().appliedButton());
    EXPECT_EQ(of->text(QAccessible::Name), "of");
    // Pressed over the bus, a figure completes the chord as a click does.
    pressChord(kButtonV);
    QAccessibleInterface* six = QAccessible::queryAccessibleInterface(row().figureButton(kFigure6));
    ASSERT_NE(six->actionInterface(), nullptr);
    six->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    processEvents();
    EXPECT_EQ(cell(0), "V6");
}
