/*
 * Decides by walking up parent chains whether the active modal box cuts a control off.
 */
#include "controls/ModalBlock.h"

#include <QApplication>
#include <QWidget>

namespace {

// `window` is `owner` or stands on it (a dialog of a dialog).
bool ownedBy(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

}

bool ModalBlock::blocks(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!control || !modal)
        return false;
    const QWidget* own = control->window();
    if (ownedBy(own, modal))
        return false;
    // With box B on dialog A on the main window, the walk from A reaches both, so B blocks both;
    // without a parent it blocks none.
    if (modal->windowModality() == Qt::WindowModal)
        return modal->parentWidget() && ownedBy(modal->parentWidget()->window(), own);
    return true;
}
