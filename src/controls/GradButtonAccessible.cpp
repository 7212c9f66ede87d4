#include "controls/GradButtonAccessible.h"

#include "controls/Gradbtn.h"

#include <QPointer>

GradButtonAccessible::GradButtonAccessible(TGradButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

TGradButton* GradButtonAccessible::button() const { return static_cast<TGradButton*>(widget()); }

QString GradButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return button()->Caption().simplified();
    return QAccessibleWidget::text(t);
}

QAccessible::State GradButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (button()->GroupIndex() != 0) {
        s.checkable = true;
        s.checked = button()->Down();
    }
    s.pressed = button()->isPressed();
    return s;
}

QStringList GradButtonAccessible::actionNames() const { return {pressAction()}; }

void GradButtonAccessible::doAction(const QString& action)
{
    if (action != pressAction())
        return;
    // The click runs after the request has been answered: a handler may
    // open a modal box, which must not hold the caller's request open.
    QPointer<TGradButton> b = button();
    QMetaObject::invokeMethod(
        b, [b] {
            if (b)
                b->Click();
        },
        Qt::QueuedConnection);
}

QStringList GradButtonAccessible::keyBindingsForAction(const QString&) const { return {}; }
