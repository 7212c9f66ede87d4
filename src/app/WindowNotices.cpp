/*
 * Queues messages and hands them to a callback from a zero-delay timer, started by a post to a
 * visible window or by its Show event.
 */
#include "app/WindowNotices.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowNotices::WindowNotices(QWidget* window, std::function<void(const QString&)> show)
    : QObject(window), window_(window), show_(std::move(show))
{
    window_->installEventFilter(this);
}

void WindowNotices::post(const QString& message)
{
    pending_ << message;
    if (window_->isVisible())
        showSoon();
}

bool WindowNotices::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show && !pending_.isEmpty())
        showSoon();
    return QObject::eventFilter(watched, event);
}

void WindowNotices::showSoon()
{
    if (queued_)
        return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the callbacks, so a message posted while show_ runs a nested event loop
        // can start another timer.
        queued_ = false;
        while (!pending_.isEmpty())
            show_(pending_.takeFirst());
    });
}
