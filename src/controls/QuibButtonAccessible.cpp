/*
 * Describes a TQuibButton1 to a screen reader from the button's current caption, default flag and
 * status. A Press action reaches press() through the queued call in the base class, and from there
 * runs the same Click as the mouse and keyboard.
 */
#include "controls/QuibButtonAccessible.h"

#include "controls/QuibBtn1.h"

QuibButtonAccessible::QuibButtonAccessible(TQuibButton1* button)
    : PressableAccessible(button)
{
}

TQuibButton1* QuibButtonAccessible::button() const { return static_cast<TQuibButton1*>(widget()); }

QString QuibButtonAccessible::caption() const
{
    // The access character's ampersand is not read; a doubled one is a
    // plain ampersand.
    QString name = button()->Caption();
    // Doubled ampersands are parked as a control character so that removing the single ones spares
    // them: "A && &B" becomes "A & B".
    name.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return name;
}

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
    const QChar access = TQuibButton1::accessChar(button()->Caption());
    // The key is shown in upper case, so the caption "&ok" gives "Alt+O".
    if (!access.isNull())
        keys << QStringLiteral("Alt+") + access.toUpper();
    return keys;
}
