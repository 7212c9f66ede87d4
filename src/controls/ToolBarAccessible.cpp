/*
 * Presents a widget as a tool bar to assistive technology and announces moves of its chosen
 * button.
 */
#include "controls/ToolBarAccessible.h"

#include <QWidget>

ToolBarAccessible::ToolBarAccessible(QWidget* bar)
    : QAccessibleWidget(bar, QAccessible::ToolBar)
{
}

bool ToolBarAccessible::isToolBar(const QObject* object)
{
    return object && object->property(kToolBarProperty).toBool();
}

void ToolBarAccessible::chosenChanged(QWidget* bar, QWidget* chosen)
{
    // Announcing it now would claim a focus that is elsewhere.
    if (!bar->hasFocus())
        return;
    QAccessibleEvent e(chosen, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}
