// What the controls tell a screen reader beyond their captions: chords in
// their spoken forms, the answer row's current cell as the focused object,
// messages through an announcer, a tool bar whose chosen button is focused.
// The toolkit passes events on only to a live accessibility bridge, which
// the offscreen platform lacks: the events themselves are heard by Orca in
// tests/orca; here the states they report.
#include "controls/AccessibleFactory.h"
#include "controls/Announcer.h"
#include "controls/Gradbtn.h"
#include "controls/SpokenForms.h"
#include "controls/ToolBarAccessible.h"
#include "controls/impgrid.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Knows two captions and hands back any other text unchanged. That unchanged result matters below:
// "Maj" comes back as "Maj", and the button then has no spoken form to report.
QString speller(const QString& shown)
{
    return shown == QLatin1String("V") ? QStringLiteral("five") : shown == QLatin1String("IV") ? QStringLiteral("four") : shown;
}

class SpokenAccessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before any interface is asked for, because Qt keeps the interface it first made for
        // an object and a factory installed later would not replace it.
        AccessibleFactory::install();
        form.resize(400, 300);
    }

    // Qt owns the interface it returns, so the tests never delete it.
    static QAccessibleInterface* face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

    // Keyboard focus needs an active window, so the tests call this before they set focus. It
    // returns void because ASSERT_TRUE can only be used in such a function.
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Parent of the widgets the tests create with new, which it deletes when the fixture of that
    // test is destroyed.
    QWidget form;
};

Timpgrid* answerRow(QWidget* parent)
{
    auto* g = new Timpgrid(parent);
    g->setColCount(8);
    g->setRowCount(1);
    // Without fixed columns and rows, cell (0, 0) is a data cell and can be the current one.
    g->setFixedCols(0);
    g->setFixedRows(0);
    g->setGeometry(0, 0, 360, 40);
    return g;
}

}

TEST_F(SpokenAccessibility, CellsAndButtonsCarryTheSpokenFormOfTheirChord)
{
    // The grid takes column then row, the table interface row then column: what setCells(1, 0)
    // writes is read back at cellAt(0, 1).
    Timpgrid* g = answerRow(&form);
    g->setCells(0, 0, QStringLiteral("V"));
    g->setCells(1, 0, QStringLiteral("IV"));
    g->setCells(2, 0, QStringLiteral("   "));
    QAccessibleTableInterface* table = face(g)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Description), QString()) << "no speller, no spoken form";

    SpokenForms::set(g, speller);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("V")) << "the name stays the caption";
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Description), QStringLiteral("five"));
    // A framed cell adds its mark after the spoken form, so "IV" is described as "four, wrong"
    // while its name stays as written.
    g->frameCell(1, 0, Qt::red);
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("four, wrong"));
    EXPECT_EQ(table->cellAt(0, 2)->text(QAccessible::Description), QString()) << "a blank cell";

    auto* b = new TGradButton(&form);
    b->setCaption(QStringLiteral("IV"));
    b->setAccessibleDescription(QStringLiteral("key 4"));
    EXPECT_EQ(face(b)->text(QAccessible::Description), QStringLiteral("key 4"));
    // The spoken form goes in front of the description the button already had, joined by a comma:
    // "four" and "key 4" give "four, key 4".
    SpokenForms::set(b, speller);
    EXPECT_EQ(face(b)->text(QAccessible::Name), QStringLiteral("IV"));
    EXPECT_EQ(face(b)->text(QAccessible::Description), QStringLiteral("four, key 4"));
    b->setCaption(QStringLiteral("V"));
    EXPECT_EQ(face(b)->text(QAccessible::Description), QStringLiteral("five, key 4")) << "follows the caption";
    b->setCaption(QStringLiteral("Maj"));
    EXPECT_EQ(face(b)->text(QAccessible::Description), QStringLiteral("key 4")) << "said as it stands";
}

TEST_F(SpokenAccessibility, TheStudentsMovesFocusTheCurrentCellTheProgramsDoNot)
{
    Timpgrid* g = answerRow(&form);
    showActive();
    g->setFocus();
    QApplication::processEvents();
    QAccessibleTableInterface* table = face(g)->tableInterface();
    ASSERT_NE(table, nullptr);
    const QAccessible::State first = table->cellAt(0, 0)->state();
    EXPECT_TRUE(first.focused);
    EXPECT_TRUE(first.focusable) << "a screen reader skips a focused object that is not focusable";

    // A key from the keyboard (with its scan code, X's keycode of Right).
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, 114, 0, 0);
    // sendEvent delivers before it returns, so the state can be read on the next line without
    // running the event loop.
    QApplication::sendEvent(g, &right);
    EXPECT_TRUE(table->cellAt(0, 1)->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);

    // A key the program makes (after a chord is entered) moves silently.
    QCoreApplication::postEvent(g, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    // The posted key waits in the queue until this call. The focused state must follow the move to
    // column 2 even though the move is silent.
    QApplication::processEvents();
    EXPECT_EQ(g->Col(), 2);
    EXPECT_TRUE(table->cellAt(0, 2)->state().focused);
}

TEST_F(SpokenAccessibility, AnnouncerIsANotificationShownAnewForEachMessage)
{
    auto* a = new Announcer(&form);
    showActive();
    QAccessibleInterface* i = face(a);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Notification);
    EXPECT_EQ(a->size(), QSize(0, 0)) << "nothing to see";
    EXPECT_EQ(a->focusPolicy(), Qt::NoFocus);

    a->say(QStringLiteral("57.14 percent; bar 2 wrong"));
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("57.14 percent; bar 2 wrong"));
    EXPECT_FALSE(i->state().invisible);
    // An empty message must leave the last one readable as the name.
    a->say(QString());
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("57.14 percent; bar 2 wrong"));
}

TEST_F(SpokenAccessibility, ToolBarReportsItsChosenButtonAsFocused)
{
    auto* bar = new QWidget(&form);
    // Turns a plain widget into a tool bar for accessibility. It is set before the first
    // face(bar), while the kind of interface is still open.
    bar->setProperty(ToolBarAccessible::kToolBarProperty, true);
    bar->setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(bar);
    QToolButton* buttons[2];
    for (int b = 0; b < 2; ++b) {
        buttons[b] = new QToolButton(bar);
        buttons[b]->setAccessibleName(b == 0 ? QStringLiteral("Play") : QStringLiteral("Stop"));
        // The buttons cannot take the focus themselves, so a focused state can only come from the
        // bar's focus together with the chosen property.
        buttons[b]->setFocusPolicy(Qt::NoFocus);
        row->addWidget(buttons[b]);
    }
    buttons[1]->setProperty(ToolBarAccessible::kChosenProperty, true);
    showActive();
    // The bar is the only widget here that accepts focus and may have received it when the window
    // became active, so it is cleared for the first check.
    bar->clearFocus();
    EXPECT_EQ(face(bar)->role(), QAccessible::ToolBar);
    EXPECT_EQ(face(buttons[1])->role(), QAccessible::Button);
    EXPECT_EQ(face(buttons[1])->text(QAccessible::Name), QStringLiteral("Stop"));
    EXPECT_FALSE(face(buttons[1])->state().focused) << "the bar has no focus yet";

    bar->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(face(buttons[1])->state().focused);
    EXPECT_TRUE(face(buttons[1])->state().focusable);
    EXPECT_FALSE(face(buttons[0])->state().focused);
}
