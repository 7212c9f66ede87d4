/*
 * Composes title, score and answer from top to bottom, with one routine for every output. draw
 * works in the device's pixels and takes its resolution, which turns the point sizes of the text
 * into pixels; image and pdf each prepare a device and hand it to draw. image works out its height
 * from the same parts that draw subtracts, so the two sums must change together. Both throw
 * std::runtime_error when their output cannot be made.
 */
#include "notation/ScoreSheet.h"

#include "notation/ScorePainter.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace {

constexpr double kTitlePoints = 16;
constexpr double kAnswerPoints = 12;
constexpr double kScreenDpi = 96;
constexpr int kPictureMargin = 16;  // pixels round a picture's page

// A point is 1/72 inch, so 16 points at 96 dpi give 21 pixels after truncation. At least 1,
// because Qt rejects a pixel size of zero.
QFont textFont(double points, double dpi, bool bold)
{
    QFont f(QString::fromLatin1(ScorePainter::TextFamily));
    // In pixels of the device, so that a picture and a page look alike.
    f.setPixelSize(std::max(1, int(points * dpi / 72)));
    f.setBold(bold);
    return f;
}

// The score's height for a width, as ScorePainter fits it.
double scoreHeight(const Score::Layout& layout, double width)
{
    return layout.size.width() > 0 ? layout.size.height() * width / layout.size.width() : 0;
}

}

void ScoreSheet::draw(QPainter& painter, const QRectF& page, double dotsPerInch) const
{
    painter.save();
    const QFont titleFont = textFont(kTitlePoints, dotsPerInch, true);
    const QFont answerFont = textFont(kAnswerPoints, dotsPerInch, false);
    // Half a line more than the font's height leaves air between the text and the score. Measured
    // for the painter's device, since a page and a screen differ in resolution.
    const double titleHeight = QFontMetricsF(titleFont, painter.device()).height() * 1.5;
    const double answerHeight = QFontMetricsF(answerFont, painter.device()).height() * 1.5;
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     title.simplified());
    // The title and the answer keep their height, and the score gets what is left. On a low page
    // the area is shorter than the full width calls for, and the painter then shrinks the score
    // and centres it.
    const double room = std::max(0.0, page.height() - titleHeight - answerHeight);
    const double height = std::min(room, scoreHeight(layout, page.width()));
    const QRectF scoreArea(page.left(), page.top() + titleHeight, page.width(), height);
    ScorePainter::paint(painter, layout, scoreArea);
    painter.setPen(Qt::black);
    painter.setFont(answerFont);
    // Hangs from the score's bottom, not the page's, so the answer stays close under a score that
    // leaves room below.
    painter.drawText(QRectF(page.left(), scoreArea.bottom(), page.width(), answerHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, answer);
    painter.restore();
}

QImage ScoreSheet::image(int width) const
{
    const QFont title = textFont(kTitlePoints, kScreenDpi, true);
    const QFont answerText = textFont(kAnswerPoints, kScreenDpi, false);
    // Keeps the width positive for pictures narrower than their two margins; a width of 832 leaves
    // 800 for the score.
    const int inner = std::max(1, width - 2 * kPictureMargin);
    const double height = QFontMetricsF(title).height() * 1.5 + QFontMetricsF(answerText).height() * 1.5 +
                          scoreHeight(layout, inner) + 2 * kPictureMargin;
    // Rounded up so that the last fraction of a pixel row is not cut off. QImage comes back null
    // when the size is invalid or the memory cannot be had.
    QImage out(QSize(width, int(std::ceil(height))), QImage::Format_RGB32);
    if (out.isNull())
        throw std::runtime_error(QCoreApplication::translate("ScoreSheet", "The picture of the score is too large to make.").toStdString());
    out.setDotsPerMeterX(int(kScreenDpi / 0.0254));
    out.setDotsPerMeterY(int(kScreenDpi / 0.0254));
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, QRectF(out.rect()).adjusted(kPictureMargin, kPictureMargin, -kPictureMargin, -kPictureMargin),
         kScreenDpi);
    return out;
}

QByteArray ScoreSheet::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw std::runtime_error(QCoreApplication::translate("ScoreSheet", "The PDF file of the score could not be made.").toStdString());
    {
        // The writer lives in its own block, so it is gone before the bytes are returned, while
        // the buffer it writes to outlives it.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vorelle"));
        writer.setTitle(title.simplified());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        QPainter p;
        if (!p.begin(&writer))
            throw std::runtime_error(QCoreApplication::translate("ScoreSheet", "The PDF file of the score could not be made.").toStdString());
        // The painter's origin already lies at the corner inside the margins, so the rectangle is
        // moved back to (0, 0); otherwise the margins would count twice.
        draw(p, QRectF(writer.pageLayout().paintRectPixels(writer.resolution())).translated(
                    -writer.pageLayout().paintRectPixels(writer.resolution()).topLeft()),
             writer.resolution());
        // Ending the painter here, not in its destructor, lets a failure be reported instead of
        // returning the bytes.
        if (!p.end())
            throw std::runtime_error(QCoreApplication::translate("ScoreSheet", "The PDF file of the score could not be made.").toStdString());
    }
    return bytes;
}
