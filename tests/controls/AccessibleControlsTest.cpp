/*
 * Checks what a screen reader finds in the custom buttons, the grid and the sliders, and what it
 * can do to them. The tests build controls on one form, fetch their Qt accessibility interface,
 * then read role, name and state or ask for a Press. A Press is only queued, so a test has to run
 * the event loop before it counts clicks. Grid cells and slider values are reached through the
 * table and value interfaces. Several tests change the control afterwards to show that an
 * interface already in hand follows it.
 */
#include "controls/AccessibleFactory.h"
#include "controls/Gradbtn.h"
#include "controls/GridCellAccessible.h"
#include "controls/PlainButtonAccessible.h"
#include "controls/QuibBtn1.h"
#include "controls/TrackBarAccessible.h"
#include "controls/impgrid.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture for each test, so no control carries over from one test to the
// next. The form deletes its children when the test ends, which is why the bodies create controls
// with new and free none of them, save where a deletion is itself under test.
class AccessibleControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        AccessibleFactory::install();
        form.resize(400, 300);
    }

    // Qt keeps the interface it made for an object and hands out the same one on later calls. The
    // pointer belongs to Qt and ends with the object, so callers never delete it.
    static QAccessibleInterface* face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

    // Runs what a Press action queued.
    static void settle()
    {
        // More than one pass, so that something queued by a handler during one pass still gets its
        // turn in a later one.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QWidget form;
};

TEST_F(AccessibleControls, GradButtonIsAPushButtonNamedByItsCaption)
{
    auto* b = new TGradButton(&form);
    // The two spaces are deliberate: the accessible name folds them into one.
    b->setCaption(QStringLiteral("Previous  Question"));
    QAccessibleInterface* i = face(b);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Previous Question"));
    // The interface fetched above is asked again, which shows that the name is read from the
    // button at each call and not stored when the interface was made.
    b->setCaption(QStringLiteral("viio"));
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("viio"));
    ASSERT_NE(i->actionInterface(), nullptr);
    EXPECT_EQ(i->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_FALSE(i->state().focusable);  // the button never takes the focus
}

TEST_F(AccessibleControls, GradButtonPressClicksOnlyWhereTheMouseCould)
{
    auto* b = new TGradButton(&form);
    form.show();
    QSignalSpy clicks(b, &TGradButton::clicked);
    // Held for the whole test. It stays usable while the button is disabled or hidden, but ends
    // with the button.
    QAccessibleActionInterface* action = face(b)->actionInterface();

    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 0) << "the click must wait for the event loop";
    settle();
    EXPECT_EQ(clicks.count(), 1);

    b->setEnabled(false);
    EXPECT_TRUE(face(b)->state().disabled);
    action->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(clicks.count(), 1) << "a disabled button was clicked";

    b->setEnabled(true);
    b->hide();
    action->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(clicks.count(), 1) << "a hidden button was clicked";

    // A press whose button is gone by the time it runs does nothing.
    b->show();
    action->doAction(QAccessibleActionInterface::pressAction());
    // The press is still queued here, so it outlives the button it was meant for. From this line
    // on, neither b nor action may be used.
    delete b;
    settle();
}

TEST_F(AccessibleControls, GroupedGradButtonReportsItsDownState)
{
    auto* b = new TGradButton(&form);
    // A group index other than 0 makes the button one that can stay down, and that is what turns
    // it checkable for a screen reader.
    b->setGroupIndex(1);
    form.show();
    EXPECT_TRUE(face(b)->state().checkable);
    EXPECT_FALSE(face(b)->state().checked);
    face(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(face(b)->state().checked);
}

TEST_F(AccessibleControls, QuibButtonIsTheDefaultPushButtonNamedByItsCaption)
{
    auto* b = new TQuibButton1(&form);
    b->setCaption(QStringLiteral("Check Answer"));
    // Being the default button shows up twice: in the defaultButton state and as the Return key
    // binding of the Press action.
    b->setDefault(true);
    form.show();
    QAccessibleInterface* i = face(b);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Check Answer"));
    EXPECT_TRUE(i->state().defaultButton);
    EXPECT_TRUE(i->state().focusable);
    EXPECT_EQ(i->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Return")});
    // A single & marks the access character and is dropped from the name, while a doubled one
    // stands for a real &.
    b->setCaption(QStringLiteral("&Hide && Seek"));
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Hide & Seek"));

    QSignalSpy clicks(b, &TQuibButton1::clicked);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(clicks.count(), 1);
    b->setEnabled(false);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(clicks.count(), 1) << "a disabled button was clicked";
}

TEST_F(AccessibleControls, GridIsATableWhoseCellsReadTheirText)
{
    auto* g = new Timpgrid(&form);
    g->setColCount(8);
    g->setRowCount(1);
    g->setFixedCols(0);
    g->setFixedRows(0);
    // The grid takes column first, then row; the accessible table's cellAt takes row first, then
    // column. So setCells(7, 0) is read back through cellAt(0, 7).
    g->setCells(0, 0, QStringLiteral("I"));
    g->setCells(1, 0, QStringLiteral("   "));
    g->setCells(7, 0, QStringLiteral("V"));
    QAccessibleInterface* i = face(g);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Table);
    QAccessibleTableInterface* table = i->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(i->childCount(), 8);

    QAccessibleInterface* first = table->cellAt(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Cell);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("I"));
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), QString()) << "blanks read as an empty cell";
    EXPECT_EQ(i->child(7)->text(QAccessible::Name), QStringLiteral("V"));
    EXPECT_EQ(first, table->cellAt(0, 0)) << "a cell keeps its identity";
    // With a single row the child index equals the column, so the cell in column 5 is child 5.
    EXPECT_EQ(i->indexOfChild(table->cellAt(0, 5)), 5);
    EXPECT_EQ(first->parent(), i);
    EXPECT_EQ(first->tableCellInterface()->columnIndex(), 0);
    // Valid columns are 0 to 7 and the one valid row is 0. Just past either end the table answers
    // null instead of making a cell.
    EXPECT_EQ(table->cellAt(0, 8), nullptr);
    EXPECT_EQ(table->cellAt(1, 0), nullptr);

    g->setCells(0, 0, QStringLiteral("IV"));
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("IV"));

    // The current cell is the selected one.
    g->setCurrentCell(3, 0);
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{table->cellAt(0, 3)});
    EXPECT_TRUE(table->cellAt(0, 3)->tableCellInterface()->isSelected());
}

TEST_F(AccessibleControls, ACellFramedRedIsDescribedAsWrong)
{
    auto* g = new Timpgrid(&form);
    g->setColCount(8);
    g->setRowCount(1);
    g->setFixedCols(0);
    g->setFixedRows(0);
    g->setCurrentCell(0, 0);
    QAccessibleTableInterface* table = face(g)->tableInterface();
    // Column first here too: this frames column 2, which is cellAt(0, 2) below.
    g->frameCell(2, 0, Qt::red);
    g->frameCell(3, 0, Qt::blue);
    EXPECT_EQ(table->cellAt(0, 2)->text(QAccessible::Description), QStringLiteral("wrong"));
    EXPECT_EQ(table->cellAt(0, 3)->text(QAccessible::Description), QString()) << "only red means wrong";
    EXPECT_EQ(table->cellAt(0, 4)->text(QAccessible::Description), QString());
    // Writing the cell takes the frame away, and with it the mark.
    g->setCells(2, 0, QStringLiteral("V"));
    EXPECT_EQ(table->cellAt(0, 2)->text(QAccessible::Description), QString());
}

TEST_F(AccessibleControls, ShrinkingTheGridInvalidatesItsCells)
{
    auto* g = new Timpgrid(&form);
    g->setColCount(8);
    g->setRowCount(2);
    // The last cell of the 8 x 2 grid. It is examined only before the shrink; afterwards the
    // position is looked up anew and must give null.
    QAccessibleInterface* last = face(g)->tableInterface()->cellAt(1, 7);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isValid());
    g->setColCount(4);
    EXPECT_EQ(face(g)->tableInterface()->cellAt(1, 7), nullptr);
    // 4 columns x 2 rows are left. Before the shrink there were 16 children.
    EXPECT_EQ(face(g)->childCount(), 8);
}

// Behind a modal box the controls take no action from a screen reader,
// as they take no click; the box's own controls do. A press asked for
// before the box came, and run under it, is dropped too.
TEST_F(AccessibleControls, NothingIsPressedBehindAModalBox)
{
    auto* grad = new TGradButton(&form);
    auto* quib = new TQuibButton1(&form);
    auto* plain = new QPushButton(QStringLiteral("Next &File"), &form);
    PlainButtonAccessible::applyTo(plain);
    auto* bar = new QSlider(Qt::Horizontal, &form);
    // With this property the accessible value is in seconds while the slider itself counts
    // milliseconds, so the 4.0 set further down becomes 4000.
    bar->setProperty(TrackBarAccessible::kMillisecondsProperty, true);
    bar->setRange(0, 10000);
    form.show();
    ASSERT_NE(dynamic_cast<PlainButtonAccessible*>(face(plain)), nullptr);
    EXPECT_EQ(face(plain)->text(QAccessible::Name), QStringLiteral("Next File"));
    // One counter for the three buttons on the form, so a full round of presses adds 3.
    int clicks = 0;
    QObject::connect(grad, &TGradButton::clicked, [&] { ++clicks; });
    QObject::connect(quib, &TQuibButton1::clicked, [&] { ++clicks; });
    QObject::connect(plain, &QPushButton::clicked, [&] { ++clicks; });
    // Only queues the presses. Nothing is clicked until an event loop runs, either in settle() or
    // inside exec().
    auto pressAll = [&] {
        for (QWidget* b : {static_cast<QWidget*>(grad), static_cast<QWidget*>(quib), static_cast<QWidget*>(plain)})
            face(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    struct Case {
        const char* name;
        QWidget* parent;
        Qt::WindowModality modality;
        // Whether the box keeps input from the form.
        bool blocked;
    };
    // A second top-level window, used only as the parent of a box. A window-modal box blocks the
    // window it belongs to, so with this parent the form stays usable; an application-modal box
    // blocks the form whatever its parent is.
    QWidget other;
    const Case cases[] = {
        {"application-modal over the form", &form, Qt::ApplicationModal, true},
        {"application-modal of another window", &other, Qt::ApplicationModal, true},
        {"window-modal over the form", &form, Qt::WindowModal, true},
        {"window-modal over another window", &other, Qt::WindowModal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        bar->setValue(0);
        QDialog box(c.parent);
        box.setWindowModality(c.modality);
        auto* inBox = new TGradButton(&box);
        int boxClicks = 0;
        QObject::connect(inBox, &TGradButton::clicked, [&] { ++boxClicks; });
        pressAll();  // asked for before the box, run under it
        // exec() does not return until the box is closed, so the steps under the box have to be
        // started from its own event loop. The accept() at the end is what lets the test go on.
        QTimer::singleShot(0, &box, [&] {
            // Runs the presses queued before the box first, so both rounds are handled while it is
            // open.
            settle();
            pressAll();
            face(bar)->valueInterface()->setCurrentValue(4.0);
            face(inBox)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            settle();
            box.accept();
        });
        box.exec();
        // Not blocked, the three buttons are pressed in two rounds, one queued before the box and
        // one under it: 3 x 2 = 6. Blocked, both rounds are dropped.
        EXPECT_EQ(clicks, c.blocked ? 0 : 6);
        EXPECT_EQ(bar->value(), c.blocked ? 0 : 4000);
        EXPECT_EQ(boxClicks, 1) << "the box's own button";
    }

    // With the box gone the controls work again.
    clicks = 0;
    pressAll();
    settle();
    EXPECT_EQ(clicks, 3);
}

TEST_F(AccessibleControls, MillisecondTrackBarReadsInSeconds)
{
    auto* plain = new QSlider(Qt::Horizontal, &form);
    auto* bar = new QSlider(Qt::Horizontal, &form);
    bar->setProperty(TrackBarAccessible::kMillisecondsProperty, true);
    bar->setRange(0, 12500);
    bar->setValue(2740);
    bar->setSingleStep(100);
    QAccessibleValueInterface* v = face(bar)->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(face(bar)->role(), QAccessible::Slider);
    EXPECT_DOUBLE_EQ(v->currentValue().toDouble(), 2.74);
    EXPECT_DOUBLE_EQ(v->maximumValue().toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(v->minimumValue().toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(v->minimumStepSize().toDouble(), 0.1);
    // The spoken text keeps one decimal: 2740 ms is 2.74 s and reads as 2.7, while currentValue()
    // keeps the full figure.
    EXPECT_EQ(face(bar)->text(QAccessible::Value), QStringLiteral("2.7 s"));
    // Writing goes the other way, from seconds to the slider's milliseconds.
    v->setCurrentValue(4.2);
    EXPECT_EQ(bar->value(), 4200);
    bar->setEnabled(false);
    v->setCurrentValue(1.0);
    EXPECT_EQ(bar->value(), 4200) << "a disabled bar cannot be moved";

    // Other sliders keep the toolkit's own reading.
    plain->setRange(0, 10);
    plain->setValue(7);
    EXPECT_EQ(face(plain)->valueInterface()->currentValue().toInt(), 7);
}

}
