/*
 * Reads caption and state from the live button at each query, and sends a press through Click, so
 * the enabled and visible checks there apply to assistive technology too.
 */
#include "controls/GradButtonAccessible.h"

#include "controls/Gradbtn.h"

GradButtonAccessible::GradButtonAccessible(TGradButton* button)
    : PressableAccessible(button)
{
}

TGradButton* GradButtonAccessible::button() const { return static_cast<TGradButton*>(widget()); }

// "Previous  Question" is read with one blank.
QString GradButtonAccessible::caption() const { return button()->Caption().simplified(); }

void GradButtonAccessible::press() { button()->Click(); }

QAccessible::State GradButtonAccessible::state() const
{
    QAccessible::State s = PressableAccessible::state();
    // Without a group Down stays off, so there is nothing to check.
    if (button()->GroupIndex() != 0) {
        s.checkable = true;
        s.checked = button()->Down();
    }
    s.pressed = button()->isPressed();
    return s;
}
