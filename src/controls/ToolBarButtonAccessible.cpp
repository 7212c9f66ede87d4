/*
 * Reports a tool button to assistive technology, taking its focus state from the parent bar, which
 * holds the real keyboard focus.
 */
#include "controls/ToolBarButtonAccessible.h"

#include "controls/ToolBarAccessible.h"

#include <QToolButton>

ToolBarButtonAccessible::ToolBarButtonAccessible(QToolButton* button)
    : PressableAccessible(button)
{
}

QToolButton* ToolBarButtonAccessible::button() const { return static_cast<QToolButton*>(widget()); }

QString ToolBarButtonAccessible::caption() const { return button()->text(); }

void ToolBarButtonAccessible::press() { button()->click(); }

QAccessible::State ToolBarButtonAccessible::state() const
{
    QAccessible::State s = PressableAccessible::state();
    const QWidget* bar = button()->parentWidget();
    const bool chosen = button()->property(ToolBarAccessible::kChosenProperty).toBool();
    // The bar takes the keys for its buttons, so each counts as focusable.
    s.focusable = bar && bar->isEnabled();
    // The same focus test guards ToolBarAccessible::chosenChanged; kChosenProperty must be set
    // before that call, or the announced button still reads as unfocused.
    s.focused = chosen && bar && bar->hasFocus();
    return s;
}
