/*
 * Paints a vertical colour gradient straight into an image's rows, using one rounding division for
 * both the band edges and the colour steps.
 */
#include "controls/GradientFill.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int GradientFill::mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t n = std::int64_t(a) * b;
    const std::int64_t an = std::llabs(n);
    const std::int64_t ac = std::llabs(std::int64_t(c));
    // Adding half the divisor before the truncating division rounds to nearest: 1 * 3 / 2 gives (6
    // + 2) / 4 = 2, and the sign is put back afterwards.
    const std::int64_t q = (2 * an + ac) / (2 * ac);
    return int(((n < 0) != (c < 0)) ? -q : q);
}

void GradientFill::fill(QImage& image, const QColor& top, const QColor& bottom)
{
    if (image.isNull())
        return;
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const int r1 = top.red(), g1 = top.green(), b1 = top.blue();
    const int dr = bottom.red() - r1, dg = bottom.green() - g1, db = bottom.blue() - b1;
    for (int i = 0; i < 256; ++i) {
        // Each band ends where the next begins, so no row is skipped or painted twice. In an image
        // 100 rows high, band 0 is empty and band 1 paints row 0.
        const int y0 = mulDiv(i, h, 256);
        const int y1 = mulDiv(i + 1, h, 256);
        const QRgb c = qRgb(r1 + mulDiv(i, dr, 255), g1 + mulDiv(i, dg, 255), b1 + mulDiv(i, db, 255));
        for (int y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line, line + w, c);
        }
    }
}
