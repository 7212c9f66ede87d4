/*
 * Draws the heatmap's key in one row, left to right: a blank swatch, the colour bar with its
 * marks, a grey swatch and an outlined one. The colours and the position of each mark are taken
 * from ConfusionHeatmap, so the key follows the cells. The same content is given in words as the
 * accessible description, and sizeHint has to add up the same entries that paintEvent draws.
 */
#include "ConfusionLegend.h"

#include "ConfusionHeatmap.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kSwatch = 18;
constexpr int kBar = 260;
constexpr int kGap = 10;

QString percentMark(double share) { return QStringLiteral("%1%").arg(qRound(100 * share)); }

}

ConfusionLegend::ConfusionLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ConfusionLegend"));
    setAccessibleName(tr("Legend"));
    setAccessibleDescription(inWords());
    setToolTip(otherExplained());
}

QString ConfusionLegend::otherExplained()
{
    return tr("\"other\": a bar left blank, or an answer that names no single chord (such as a quality "
                          "that is not the chord's own)");
}

QString ConfusionLegend::inWords()
{
    return tr("Each cell is shaded by its share of the chord played, dark for a few, yellow for all; "
                          "blank: none; grey: fewer than %1 answers; outlined: the right answer. ")
               .arg(ConfusionHeatmap::kMinAnswers) +
           otherExplained() + u'.';
}

QSize ConfusionLegend::sizeHint() const
{
    const QFontMetrics fm(font());
    //: a legend entry: a cell of no answers
    const int width = kSwatch + fm.horizontalAdvance(tr("none")) + 2 * kGap + kBar + 2 * kGap + kSwatch +
                      fm.horizontalAdvance(tr("under %1 answers").arg(ConfusionHeatmap::kMinAnswers)) + 2 * kGap + kSwatch +
                      fm.horizontalAdvance(tr("right answer")) + 2 * kGap;
    return {width, kSwatch + fm.height() + 8};
}

void ConfusionLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor frame = palette().color(QPalette::Mid);
    int x = 0;
    const int y = 2;
    // Draws one entry at x and moves x past it, so the order of the calls is the order on screen.
    auto swatch = [&](const QColor& fill, const QString& label, bool outlined) {
        const QRect box(x, y, kSwatch, kSwatch);
        p.fillRect(box, fill);
        p.setPen(outlined ? QPen(Qt::black, 2) : QPen(frame));
        p.drawRect(outlined ? box.adjusted(1, 1, -1, -1) : box.adjusted(0, 0, -1, -1));
        p.setPen(ink);
        const int w = fm.horizontalAdvance(label);
        p.drawText(QRect(x + kSwatch + 4, y, w + 2, kSwatch), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += kSwatch + 4 + w + 2 * kGap;
    };
    //: a legend entry: a cell of no answers
    swatch(palette().color(QPalette::Base), tr("none"), false);

    // The colour scale as the cells use it, marked where the shares fall.
    const QRect bar(x, y, kBar, kSwatch);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 20; ++i) {
        const double at = i / 20.0;
        // The gradient runs evenly along the scale, while shade takes a share and applies the
        // square root itself; squaring undoes that. Halfway, 0.5 becomes a share of 0.25, which
        // shade puts back at 0.5.
        gradient.setColorAt(at, ConfusionHeatmap::shade(at * at));
    }
    p.fillRect(bar, gradient);
    p.setPen(ink);
    for (double share : kMarks) {
        // With kBar - 1, the mark for 100% falls on the bar's last pixel; 25% falls at 129 of 259.
        const int mx = bar.left() + int(ConfusionHeatmap::scaleAt(share) * (kBar - 1));
        p.drawLine(mx, bar.bottom(), mx, bar.bottom() + 3);
        const QString mark = percentMark(share);
        const int w = fm.horizontalAdvance(mark);
        // Kept within the bar's span, so that no mark is cut off.
        const int left = std::clamp(mx - w / 2, bar.left() - kGap, bar.right() + kGap - w);
        p.drawText(QRect(left, bar.bottom() + 3, w + 1, fm.height()), Qt::AlignCenter, mark);
    }
    x += kBar + 2 * kGap;
    swatch(ConfusionHeatmap::greyed(), tr("under %1 answers").arg(ConfusionHeatmap::kMinAnswers), false);
    swatch(palette().color(QPalette::Base), tr("right answer"), true);
}
