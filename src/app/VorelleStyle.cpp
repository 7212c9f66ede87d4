/*
 * Paints the two toolbar extension icons as double chevrons and leaves the other standard icons to
 * the proxied style.
 */
#include "app/VorelleStyle.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A double chevron, the menu bar's "more" button (shown only when the menus
// do not fit).
QIcon chevron(bool horizontal)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    if (!horizontal) {
        // The translation and turn send (x, y) to (16 - y, x): the first tip at (7, 8) lands on
        // (8, 7), so the chevrons point down.
        p.translate(16, 0);
        p.rotate(90);
    }
    for (int x : {4, 9}) {
        p.drawLine(QPointF(x, 4), QPointF(x + 3, 8));
        p.drawLine(QPointF(x + 3, 8), QPointF(x, 12));
    }
    return QIcon(pm);
}

}

QIcon VorelleStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: return chevron(true);
    case SP_ToolBarVerticalExtensionButton: return chevron(false);
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}
