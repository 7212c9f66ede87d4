#include "notation/ScoreBarItemAccessible.h"

#include "notation/ScoreBarView.h"

#include <QAccessible>
#include <QWindow>

ScoreBarItemAccessible::ScoreBarItemAccessible(ScoreBarView* view, int bar)
    : view_(view), bar_(bar)
{
}

bool ScoreBarItemAccessible::isValid() const { return view_ && bar_ < view_->barCount(); }

QWindow* ScoreBarItemAccessible::window() const
{
    if (!view_)
        return nullptr;
    QWidget* top = view_->window();
    return top ? top->windowHandle() : nullptr;
}

QAccessibleInterface* ScoreBarItemAccessible::parent() const
{
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString ScoreBarItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return view_->barSpeech(bar_);
}

QRect ScoreBarItemAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect r = view_->barRect(bar_).toAlignedRect();
    return QRect(view_->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State ScoreBarItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.readOnly = true;
    s.selectable = true;
    s.focusable = true;
    if (view_->currentBar() == bar_) {
        s.selected = true;
        s.focused = view_->hasFocus();
    }
    return s;
}
