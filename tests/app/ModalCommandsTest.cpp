// A screen reader's presses do nothing behind a modal box, as clicks do
// nothing there: the window's real boxes, open in their own event loops.
#include "WindowFixture.h"

#include "app/FigureRow.h"
#include "controls/Gradbtn.h"
#include "controls/impgrid.h"
#include "playback/PlaybackEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Counts the message boxes shown. The first runs `whileOpen` in its own
// event loop; any further one is closed at once, so that a box stacked on
// another cannot hold the test.
class BoxCounter : public QObject {
public:
    explicit BoxCounter(std::function<void(QMessageBox&)> whileOpen) : whileOpen_(std::move(whileOpen))
    {
        qApp->installEventFilter(this);
    }
    int shown = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) {
            auto* box = static_cast<QMessageBox*>(o);
            if (++shown == 1)
                QTimer::singleShot(0, box, [this, box] { whileOpen_(*box); });
            else
                QTimer::singleShot(0, box, &QWidget::close);
        }
        return false;
    }

private:
    std::function<void(QMessageBox&)> whileOpen_;
};

class ModalCommandsTest : public WindowTest {
protected:
    // The window with the real dialogs.
    TfrmFilePlayer& startWithRealBoxes()
    {
        TfrmFilePlayer::Options o;
        o.installFolder = folder();
        engine = PlaybackEngine::createManual();
        o.engine = engine;
        o.now = [this] { return clock; };
        o.openDocument = [](const QString&) { return true; };
        window = std::make_unique<TfrmFilePlayer>(std::move(o));
        window->show();
        QApplication::setActiveWindow(window.get());
        processEvents();
        return *window;
    }
    static void press(QWidget* control)
    {
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }
};

}

// At the last question Next Question opens the end-of-pass box; 200 more
// presses of it, and of the other commands, while the box is open stack
// no box on it and change nothing.
TEST_F(ModalCommandsTest, PressesBehindTheEndOfPassBoxDoNothing)
{
    writeFiles(3, 2, 3);
    TfrmFilePlayer& w = startWithRealBoxes();
    next();
    next();
    ASSERT_EQ(w.state.OrderPosition, 2);
    w.ShowRes->setCells(0, 0, QStringLiteral("I"));
    const QString file = box(w.FileName);

    bool sawBox = false;
    BoxCounter boxes([&](QMessageBox& endOfPass) {
        sawBox = QApplication::activeModalWidget() == &endOfPass;
        for (int i = 0; i < 200; ++i)
            press(w.NextQuest);
        press(w.Previous);
        press(w.Button1);
        press(w.EraseAllChds);
        processEvents();
        EXPECT_EQ(w.state.OrderPosition, 2);
        EXPECT_EQ(box(w.FileName), file);
        EXPECT_EQ(w.ShowRes->Cells(0, 0), QStringLiteral("I"));
        endOfPass.close();
    });
    press(w.NextQuest);
    processEvents();
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(boxes.shown, 1);

    // With the box closed (it goes on to the next file) the presses work.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(box(w.FileName), file);
    w.ShowRes->setCells(0, 0, QStringLiteral("I"));
    press(w.EraseAllChds);
    processEvents();
    EXPECT_EQ(w.ShowRes->Cells(0, 0), QStringLiteral("   "));
}

// A figured file's figure buttons too: behind "That was the last chord."
// a figure pressed over the bus completes nothing; with the box gone it does.
TEST_F(ModalCommandsTest, AFigurePressedBehindABoxDoesNothing)
{
    FixtureCourse::writeQuestionFile(
        folder(), "Questions01",
        FixtureCourse::simpleQuestions("Questions01", 2, {"I", "V6", "I", "V", "I", "V", "V", "I"}, "C  Maj  figures"));
    TfrmFilePlayer& w = startWithRealBoxes();
    TGradButton* six = w.figureRow->figureButton(0);
    ASSERT_TRUE(six->isVisible());
    for (int c = 0; c < 8; ++c)
        pressChord(4);  // V
    bool sawBox = false;
    BoxCounter boxes([&](QMessageBox& lastChord) {
        sawBox = QApplication::activeModalWidget() == &lastChord;
        press(six);
        processEvents();
        EXPECT_EQ(w.ShowRes->Cells(7, 0), QStringLiteral("V"));
        lastChord.close();
    });
    press(w.chordButtons[4]);
    processEvents();
    EXPECT_TRUE(sawBox);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    press(six);
    processEvents();
    EXPECT_EQ(w.ShowRes->Cells(7, 0), QStringLiteral("V6"));
}
