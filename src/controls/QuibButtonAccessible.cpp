/*
 * Answers a screen reader from the live button on each call, so changes of caption, default mark
 * or status need no copying here, and turns a press into the button's own Click().
 */
#include "controls/QuibButtonAccessible.h"

#include "controls/QuibBtn1.h"

QuibButtonAccessible::QuibButtonAccessible(TQuibButton1* button)
    : PressableAccessible(button)
{
}

// The unchecked cast holds because the constructor takes nothing but a TQuibButton1.
TQuibButton1* QuibButtonAccessible::button() const { return static_cast<TQuibButton1*>(widget()); }

QString QuibButtonAccessible::caption() const { return withoutAccessMarks(button()->Caption()); }

void QuibButtonAccessible::press() { button()->Click(); }

QAccessible::State QuibButtonAccessible::state() const
{
    QAccessible::State s = PressableAccessible::state();
    s.defaultButton = button()->Default();
    s.pressed = button()->Status() == TQuibButton1::bsOn;
    return s;
}

QStringList QuibButtonAccessible::keyBindingsForAction(const QString& action) const
{
    if (action != pressAction())
        return PressableAccessible::keyBindingsForAction(action);
    QStringList keys;
    if (button()->Default())
        keys << QStringLiteral("Return");
    // A default button captioned "&play" gives "Return", then "Alt+P".
    const QChar access = TQuibButton1::accessChar(button()->Caption());
    if (!access.isNull())
        keys << QStringLiteral("Alt+") + access.toUpper();
    return keys;
}
