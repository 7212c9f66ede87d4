#include "controls/Announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    // Present to the accessibility bus, invisible and out of every click's
    // and key's way.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::say(const QString& message)
{
    if (message.isEmpty())
        return;
    message_ = message;
    // A notification is read when it appears: hidden and shown again, it
    // appears once per message.
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent hide(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hide);
    QAccessibleEvent show(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
}
