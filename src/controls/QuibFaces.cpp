/*
 * Renders a button face in memory, starting from a plain background. A raised face first gets a
 * shadow, worked out as a map of coverage from 0 to 1, softened by two blurs and then used to
 * darken the background. The disc is drawn last, because the shadow step sets every pixel anew and
 * would wipe it out.
 */
#include "controls/QuibFaces.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// One pass of a horizontal and a vertical box blur over a coverage map.
void boxBlur(std::vector<float>& a, int w, int h, int radius)
{
    // The horizontal averages go to a second buffer; written in place, they would feed already
    // blurred pixels into their neighbours' sums.
    std::vector<float> t(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int d = -radius; d <= radius; ++d) {
                // Past an edge the edge pixel is repeated, which keeps the divisor constant: at x
                // = 0 with radius 2, columns 0, 0, 0, 1 and 2 are averaged.
                const int xx = std::clamp(x + d, 0, w - 1);
                s += a[y * w + xx];
            }
            t[y * w + x] = s / float(2 * radius + 1);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int d = -radius; d <= radius; ++d) {
                const int yy = std::clamp(y + d, 0, h - 1);
                s += t[yy * w + x];
            }
            a[y * w + x] = s / float(2 * radius + 1);
        }
}

}

QImage QuibFaces::make(bool pressed, const QColor& background)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(background);

    if (!pressed) {
        // The shadow: a disc lower right, blurred out to the picture's
        // right and bottom edges, darkening the background by up to half.
        QImage cover(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        cover.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels of the cover are read.
            QPainter p(&cover);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(7.0, 8.0, 30.0, 31.0));
        }
        std::vector<float> a(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                a[size_t(y) * kWidth + x] = qAlpha(cover.pixel(x, y)) / 255.0f;
        boxBlur(a, kWidth, kHeight, 2);
        boxBlur(a, kWidth, kHeight, 1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Full coverage halves the background and none leaves it alone: a channel of 189
                // becomes int(94.5 + 0.5) = 95 under full shadow.
                const float k = 1.0f - 0.5f * a[size_t(y) * kWidth + x];
                img.setPixel(x, y, qRgb(int(background.red() * k + 0.5f), int(background.green() * k + 0.5f),
                                        int(background.blue() * k + 0.5f)));
            }
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF at = pressed ? QPointF(5.0, 6.0) : QPointF(1.0, 1.0);
    p.drawEllipse(QRectF(at, QSizeF(28.0, 28.0)));
    return img;
}
