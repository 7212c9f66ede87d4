/*
 * Draws weekly accuracy as a line graph and gives the same figures to screen readers as text.
 * setPoints trims the list, stores it, rebuilds the accessible description through describe and
 * asks for a repaint. paintEvent then works from the stored points and the widget's current size,
 * palette and font, so the picture and the spoken text cover the same weeks.
 */
#include "AccuracyPlot.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The shown weeks: the latest ones, so that years of practice stay readable.
constexpr int kMostWeeks = 26;
}

AccuracyPlot::AccuracyPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccuracyPlot"));
    setAccessibleName(QStringLiteral("Accuracy per week"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(560, 320);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QString AccuracyPlot::describe(const ProgressQueries::WeekPoint& p)
{
    // A week with nothing scored reads 0% instead of dividing by zero; 28 right of 35 gives 80.
    const int percent = p.scored > 0 ? qRound(100.0 * p.right / p.scored) : 0;
    return QStringLiteral("Week of %1: %2% of %3 chords").arg(p.monday.toString(QStringLiteral("d MMM yyyy"))).arg(percent).arg(p.scored);
}

void AccuracyPlot::setPoints(std::vector<ProgressQueries::WeekPoint> points)
{
    // Trimming from the front keeps the latest weeks only if the caller passes them oldest first:
    // of 30 points the first 4 go.
    if (points.size() > size_t(kMostWeeks))
        points.erase(points.begin(), points.end() - kMostWeeks);
    points_ = std::move(points);
    QStringList lines;
    for (const auto& p : points_)
        lines << describe(p);
    setAccessibleDescription(lines.isEmpty() ? QStringLiteral("No answers yet.") : lines.join(QStringLiteral("; ")));
    update();
}

void AccuracyPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetrics fm(font());
    // The margins hold the text outside the axes: percent labels on the left, the count over a
    // point at 100%, and two lines below for dates and caption.
    const QRect area = rect().adjusted(fm.horizontalAdvance(QStringLiteral("100%")) + 12, fm.height() + 8, -16,
                                       -(2 * fm.height() + 8));
    if (points_.empty()) {
        p.setPen(ink);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No answers yet."));
        return;
    }
    // Grid lines at every 25%.
    for (int percent = 0; percent <= 100; percent += 25) {
        // y grows downward, so a share is subtracted from the bottom edge: with a height of 200,
        // 25% lies 50 pixels above it.
        const int y = area.bottom() - area.height() * percent / 100;
        p.setPen(QPen(palette().color(QPalette::Mid), 1, percent == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(ink);
        p.drawText(QRect(0, y - fm.height() / 2, area.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1%").arg(percent));
    }
    const int n = int(points_.size());
    auto pointAt = [&](int i) {
        const auto& w = points_[size_t(i)];
        const double share = w.scored > 0 ? double(w.right) / w.scored : 0.0;
        // A single week is centred, which also avoids dividing by n - 1 = 0.
        const double x = n == 1 ? area.center().x() : area.left() + double(area.width()) * i / (n - 1);
        return QPointF(x, area.bottom() - area.height() * share);
    };
    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        if (i == 0)
            line.moveTo(pointAt(i));
        else
            line.lineTo(pointAt(i));
    }
    const QColor lineColour(0x21, 0x91, 0x8c);  // viridis' middle, as the heatmap
    p.setPen(QPen(lineColour, 2));
    // No brush is set yet, so the path is stroked and not filled; the loop below sets one for the
    // dots.
    p.drawPath(line);
    // 17 weeks give a step of 2, fewer than 16 a step of 1.
    const int labelEvery = std::max(1, n / 8);
    for (int i = 0; i < n; ++i) {
        const QPointF at = pointAt(i);
        p.setPen(Qt::NoPen);
        p.setBrush(lineColour);
        p.drawEllipse(at, 4, 4);
        p.setPen(ink);
        // The count above each point; the week's date below the axis.
        p.drawText(QRectF(at.x() - 30, at.y() - fm.height() - 6, 60, fm.height()), Qt::AlignCenter,
                   QString::number(points_[size_t(i)].scored));
        if (i % labelEvery == 0 || i == n - 1)
            p.drawText(QRectF(at.x() - 40, area.bottom() + 4, 80, fm.height()), Qt::AlignCenter,
                       points_[size_t(i)].monday.toString(QStringLiteral("d MMM")));
    }
    p.drawText(QRect(area.left(), area.bottom() + fm.height() + 6, area.width(), fm.height()), Qt::AlignCenter,
               QStringLiteral("Week (from Monday); the number above a point is the chords answered that week"));
}
