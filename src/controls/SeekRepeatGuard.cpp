#include "controls/SeekRepeatGuard.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

SeekRepeatGuard::SeekRepeatGuard(QAbstractSlider* slider) : QObject(slider), slider_(slider)
{
    slider_->installEventFilter(this);
}

bool SeekRepeatGuard::holdBack()
{
    if (!failed_)
        return false;
    // The release the box took: the slider stops its repeat and forgets the
    // press.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so the event can live on the stack and the slider has handled it
    // before this returns.
    QCoreApplication::sendEvent(slider_, &release);
    return true;
}

bool SeekRepeatGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A held key's repeats belong to its press, as the slider's own repeat
    // belongs to a mouse press.
    if (watched == slider_
        && (event->type() == QEvent::MouseButtonPress
            || (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat())))
        failed_ = false;
    return false;
}
