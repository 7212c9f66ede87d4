#pragma once

#include <QColor>
#include <QImage>

// The bitmap button's face pictures, drawn once by code: a black disc of
// 28 pixels with anti-aliased edges on a plain background, raised (face at
// columns 1-28, rows 1-28, with a soft shadow running to the right and
// bottom edges) or pressed (face 4 right and 5 down, no shadow).
namespace QuibFaces {

inline constexpr int kWidth = 37;
inline constexpr int kHeight = 41;

QImage make(bool pressed, const QColor& background);

}
