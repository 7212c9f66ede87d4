#include "quiz/FramePlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FramePlacement::FramePlacement(QWidget* window, QPoint frameTopLeft)
    : QObject(window), window_(window), frame_(frameTopLeft)
{
    window_->installEventFilter(this);
}

QPoint FramePlacement::clientTopLeft(QPoint frameTopLeft, const QMargins& margins)
{
    return frameTopLeft + QPoint(margins.left(), margins.top());
}

QMargins FramePlacement::ownMargins() const
{
    const QWindow* handle = window_->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QMargins FramePlacement::guessedMargins() const
{
    if (const QMargins own = ownMargins(); !own.isNull())
        return own;
    const QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
    const QWindow* handle = owner ? owner->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

void FramePlacement::placeBy(const QMargins& margins)
{
    used_ = margins;
    window_->setGeometry(QRect(clientTopLeft(frame_, margins), window_->size()));
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::Show && stage_ == Stage::Waiting) {
        // Before the window is put on the screen, and before a dialog would
        // centre itself on its owner.
        placeBy(guessedMargins());
        stage_ = Stage::Shown;
    } else if (event->type() == QEvent::Paint && stage_ == Stage::Shown) {
        stage_ = Stage::Placed;
        window_->removeEventFilter(this);
        // Moved once the painting is done, not in the middle of it.
        if (const QMargins real = ownMargins(); real != used_)
            QMetaObject::invokeMethod(this, [this, real] { placeBy(real); }, Qt::QueuedConnection);
    }
    return false;
}
