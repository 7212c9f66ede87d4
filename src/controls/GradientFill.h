#pragma once

#include <QColor>
#include <QImage>

// The face gradient of the gradient button, as plain pixel work.
namespace GradientFill {

// a * b / c without overflow, rounded to nearest with halves away from
// zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

// 256 horizontal bands from `top` in the first row to `bottom` in the last;
// band i covers rows mulDiv(i, H, 256) up to mulDiv(i + 1, H, 256).
void fill(QImage& image, const QColor& top, const QColor& bottom);

}
