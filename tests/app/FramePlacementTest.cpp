// Windows placed at a point of the screen stand there by their frames: the
// two positioned confirmations and the Scores window.
#include "app/QtDialogs.h"
#include "quiz/FramePlacement.h"
#include "quiz/TScoreRecord.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs `whileOpen` on the modal window once it is up, then closes it.
void inspectModal(const std::function<void(QWidget&)>& whileOpen)
{
    // The pending timer holds the step; the step holds itself only weakly,
    // so that it is freed once it has run for the last time.
    auto look = std::make_shared<std::function<void()>>();
    const std::weak_ptr<std::function<void()>> weak = look;
    *look = [whileOpen, weak] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (const auto self = weak.lock())
                QTimer::singleShot(10, [self] { (*self)(); });
            return;
        }
        // A pass of the loop for what the first paint queued.
        QTimer::singleShot(50, [whileOpen, modal] {
            whileOpen(*modal);
            modal->close();
        });
    };
    QTimer::singleShot(0, [look] { (*look)(); });
}

QPoint frameOf(const QWidget& w) { return w.frameGeometry().topLeft(); }

}

TEST(FramePlacement, TheClientAreaStandsInsideTheFrameByItsMargins)
{
    const struct {
        QMargins margins;
        QPoint client;
    } cases[] = {
        {QMargins(), QPoint(325, 50)},                  // no window manager
        {QMargins(1, 20, 1, 1), QPoint(326, 70)},       // a title bar and a thin border
        {QMargins(4, 24, 4, 4), QPoint(329, 74)},
        {QMargins(0, 19, 0, 0), QPoint(325, 69)},       // a maximized window's
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramePlacement::clientTopLeft(QPoint(325, 50), c.margins), c.client);
}

TEST(FramePlacement, AConfirmationAtAPointStandsThereByItsFrame)
{
    QWidget owner;
    owner.show();
    QtDialogs dialogs(&owner);
    QPoint frame;
    QMargins margins;
    inspectModal([&](QWidget& box) {
        frame = frameOf(box);
        margins = box.windowHandle()->frameMargins();
    });
    dialogs.message({Dialogs::Kind::Confirmation, {}, QStringLiteral("Ready to print scores?"),
                     Dialogs::Yes | Dialogs::No, QPoint(325, 50)});
    EXPECT_FALSE(margins.isNull()) << "the platform drew no frame: nothing was shown";
    EXPECT_EQ(frame, QPoint(325, 50));
}

TEST(FramePlacement, TheScoresWindowStandsAtItsPlaceByItsFrameAndThenWhereItWasLeft)
{
    QWidget owner;
    owner.show();
    TScoreRecord scores(&owner);
    QtDialogs dialogs(&owner);
    QPoint first;
    inspectModal([&](QWidget& shown) {
        first = frameOf(shown);
        shown.move(shown.pos() + QPoint(40, 30));  // the student drags it
    });
    dialogs.showModal(scores);
    EXPECT_EQ(first, QPoint(338, 118));
    EXPECT_EQ(scores.size(), QSize(544, 375));

    QPoint again;
    inspectModal([&](QWidget& shown) { again = frameOf(shown); });
    dialogs.showModal(scores);
    EXPECT_EQ(again, QPoint(378, 148));
}
