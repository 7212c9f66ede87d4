#pragma once

#include "notation/ScoreLayout.h"

#include <QRectF>

class QPainter;

// Draws a laid-out score with the music font into a rectangle of a
// painter, as large as fits, centred across and at the top; lines as
// lines, glyphs by their code points, numerals in the serif text face.
class ScorePainter {
public:
    // Returns how many pixels a staff space came to (0 when nothing fits).
    static double paint(QPainter& painter, const Score::Layout& layout, const QRectF& target);

    // The staff space paint() uses for a layout in a rectangle.
    static double staffSpace(const Score::Layout& layout, const QRectF& target);
    // Where the layout's top left lands in the rectangle.
    static QPointF origin(const Score::Layout& layout, const QRectF& target);

    static constexpr const char* TextFamily = "Liberation Serif";
};
