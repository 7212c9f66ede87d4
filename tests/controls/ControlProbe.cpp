/*
 * Renders a widget to an RGB32 image and searches it pixel by pixel, so that tests can compare
 * colours and positions exactly, and follows when painting happens.
 */
#include "ControlProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

QImage probe::grab(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect probe::box(const QImage& img, const std::function<bool(QRgb)>& match, const QRect& area)
{
    const QRect r = area.isNull() ? img.rect() : area.intersected(img.rect());
    // A null rectangle stands for no match yet. Matches at (2, 3) and (5, 4) unite to left 2, top
    // 3, size 4 x 2.
    QRect found;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(img.pixel(x, y)))
                found = found.isNull() ? QRect(x, y, 1, 1) : found.united(QRect(x, y, 1, 1));
    return found;
}

bool probe::sameRgb(QRgb a, const QColor& b)
{
    return qRed(a) == b.red() && qGreen(a) == b.green() && qBlue(a) == b.blue();
}

void probe::flush()
{
    // Handling one event may post another, hence several rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

PaintCounter::PaintCounter(QWidget* w)
    : QObject(w)
{
    w->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::Paint)
        ++count_;
    // False passes the event on, so the widget still paints.
    return false;
}
