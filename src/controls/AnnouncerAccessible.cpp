#include "controls/AnnouncerAccessible.h"

#include "controls/Announcer.h"

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{
}

QString AnnouncerAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<Announcer*>(widget())->message();
    return QAccessibleWidget::text(t);
}

QAccessible::State AnnouncerAccessible::state() const
{
    // Of no size, yet shown: a screen reader skips what it thinks hidden.
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = false;
    s.offscreen = false;
    return s;
}
