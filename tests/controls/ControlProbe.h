#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

// Small helpers for looking at what a control painted.
namespace probe {

// The control as it paints itself, at one device pixel per pixel.
QImage grab(QWidget* w);

// The smallest rectangle holding every pixel of `area` that passes `match`;
// null when none does.
QRect box(const QImage& img, const std::function<bool(QRgb)>& match, const QRect& area = {});

bool sameRgb(QRgb a, const QColor& b);

// Lets every pending update of shown widgets reach the screen.
void flush();

}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w);
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int count_ = 0;
};
