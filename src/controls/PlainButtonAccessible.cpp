/*
 * Supplies the caption, click, state and shortcut of a QAbstractButton to PressableAccessible,
 * which decides when a press may go through.
 */
#include "controls/PlainButtonAccessible.h"

#include <QAbstractButton>

PlainButtonAccessible::PlainButtonAccessible(QAbstractButton* button)
    : PressableAccessible(button)
{
}

void PlainButtonAccessible::applyTo(QAbstractButton* button)
{
    // Set before the old interface is deleted, so that the next one is made with the property in
    // place.
    button->setProperty(kProperty, true);
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(button);
    // One that is already of this class stays, and keeps its id.
    if (known && !dynamic_cast<PlainButtonAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

QAbstractButton* PlainButtonAccessible::button() const { return static_cast<QAbstractButton*>(widget()); }

QString PlainButtonAccessible::caption() const { return withoutAccessMarks(button()->text()); }

void PlainButtonAccessible::press() { button()->click(); }

QAccessible::State PlainButtonAccessible::state() const
{
    QAccessible::State s = PressableAccessible::state();
    s.pressed = button()->isDown();
    if (button()->isCheckable()) {
        s.checkable = true;
        s.checked = button()->isChecked();
    }
    return s;
}

QStringList PlainButtonAccessible::keyBindingsForAction(const QString& action) const
{
    // Only the press action has the shortcut; other actions keep the base's bindings.
    if (action == pressAction() && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString()};
    return PressableAccessible::keyBindingsForAction(action);
}
