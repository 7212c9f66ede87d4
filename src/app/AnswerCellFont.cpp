/*
 * Steps a font down one pixel at a time until the widest text fits the cell, or the smallest size
 * is reached.
 */
#include "app/AnswerCellFont.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

bool allFit(const QFont& font, const QStringList& texts, int room)
{
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return metrics.horizontalAdvance(t) <= room; });
}

}

QFont AnswerCellFont::fitting(const QFont& design, const QStringList& texts, int cellWidth)
{
    const int room = cellWidth - kCellMargin;
    // pixelSize() is -1 for a font sized in points; such a font comes back unchanged, having no
    // pixel size to step from.
    if (design.pixelSize() <= 0 || allFit(design, texts, room))
        return design;
    QFont font = design;
    for (int pixels = design.pixelSize() - 1; pixels >= kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (allFit(font, texts, room))
            return font;
    }
    return font;  // the smallest that stays legible
}
