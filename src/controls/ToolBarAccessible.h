#pragma once

#include <QAccessibleWidget>

// A widget that groups a few tool buttons into one focus stop, choosing
// among them with the arrow keys (the player), as a screen reader sees it:
// a tool bar. Used for a widget that carries the property kToolBarProperty
// set to true; its buttons are ToolBarButtonAccessible.
class ToolBarAccessible : public QAccessibleWidget {
public:
    static constexpr const char* kToolBarProperty = "accessibleToolBar";
    // Set on the button the arrow keys have chosen, true; false on the others.
    static constexpr const char* kChosenProperty = "accessibleChosen";

    explicit ToolBarAccessible(QWidget* bar);

    static bool isToolBar(const QObject* object);
    // Tells a screen reader that the bar's chosen button changed: while the
    // bar has the focus, the chosen button is the focused object.
    static void chosenChanged(QWidget* bar, QWidget* chosen);
};
