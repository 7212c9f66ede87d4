/*
 * Answers for a part of a widget by way of its owner, held in a guarded pointer that turns null
 * when the widget is destroyed; window, parent and position then come out empty.
 */
#include "controls/WidgetPartAccessible.h"

#include <QAccessible>
#include <QWindow>

WidgetPartAccessible::WidgetPartAccessible(QWidget* owner)
    : owner_(owner)
{
}

QWindow* WidgetPartAccessible::window() const
{
    if (!owner_)
        return nullptr;
    // The handle is null until the top-level widget has a native window.
    QWidget* top = owner_->window();
    return top ? top->windowHandle() : nullptr;
}

QRect WidgetPartAccessible::onScreen(const QRect& local) const
{
    if (!owner_ || local.isEmpty())
        return {};
    return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State WidgetPartAccessible::partState() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.readOnly = true;
    s.selectable = true;
    return s;
}

QAccessibleInterface* WidgetPartAccessible::parent() const
{
    return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
}
