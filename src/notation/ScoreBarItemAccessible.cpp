/*
 * Answers a screen reader's questions about one bar by asking the view afresh each time, so
 * nothing about the bar but its number is kept here.
 */
#include "notation/ScoreBarItemAccessible.h"

#include "notation/ScoreBarView.h"

#include <QAccessible>

ScoreBarItemAccessible::ScoreBarItemAccessible(ScoreBarView* view, int bar)
    : WidgetPartAccessible(view), view_(view), bar_(bar)
{
}

// A shorter score shown later can leave this number past its end, and the guarded pointer turns
// null once the view is gone.
bool ScoreBarItemAccessible::isValid() const { return view_ && bar_ < view_->barCount(); }

QString ScoreBarItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return view_->barSpeech(bar_);
}

QRect ScoreBarItemAccessible::rect() const
{
    return isValid() ? onScreen(view_->barRect(bar_).toAlignedRect()) : QRect();
}

QAccessible::State ScoreBarItemAccessible::state() const
{
    QAccessible::State s = partState();
    if (s.invalid)
        return s;
    s.focusable = true;
    if (view_->currentBar() == bar_) {
        s.selected = true;
        s.focused = view_->hasFocus();
    }
    return s;
}
