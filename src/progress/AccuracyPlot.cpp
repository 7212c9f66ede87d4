#include "AccuracyPlot.h"

#include "LevelName.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The shown weeks: the latest ones, so that years of practice stay readable.
constexpr int kMostWeeks = 26;
// Asked for when drawn, not at start-up, so that it follows the chosen language.
QString caption()
{
    return QCoreApplication::translate("AccuracyPlot",
                                       "Week (from Monday); the number above a point is the chords answered that "
                                       "week; a dashed line: the highest level practised changes");
}

double share(const ProgressQueries::WeekPoint& w) { return w.scored > 0 ? 100.0 * w.right / w.scored : 0.0; }

// A text's box of its own width centred on x, moved to lie within [left, right].
QRectF centred(double x, double y, double width, double height, double left, double right)
{
    const double l = std::clamp(x - width / 2, left, std::max(left, right - width));
    return {l, y, width, height};
}

}

AccuracyPlot::AccuracyPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccuracyPlot"));
    setAccessibleName(tr("Accuracy per week"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(520, 300);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QString AccuracyPlot::describe(const ProgressQueries::WeekPoint& p)
{
    return tr("Week of %1: %2% of %3 chords")
        // The month's name in the desktop's language, as the other dates
        // of the window; QDate's own is always English.
        .arg(QLocale().toString(p.monday, QStringLiteral("d MMM yyyy")))
        .arg(qRound(share(p)))
        .arg(p.scored);
}

void AccuracyPlot::setPoints(std::vector<ProgressQueries::WeekPoint> points)
{
    if (points.size() > size_t(kMostWeeks))
        points.erase(points.begin(), points.end() - kMostWeeks);
    points_ = std::move(points);
    QStringList lines;
    for (size_t i = 0; i < points_.size(); ++i) {
        QString line = describe(points_[i]);
        const int level = points_[i].level;
        if (level > 0 && (i == 0 || points_[i - 1].level != level) && !LevelName::of(level).isEmpty())
            line += tr(", highest level %1").arg(LevelName::of(level));
        lines << line;
    }
    setAccessibleDescription(lines.isEmpty() ? tr("No answers yet.") : lines.join(QStringLiteral("; ")));
    update();
}

void AccuracyPlot::axis(double lo, double hi, int* low, int* high, int* step)
{
    // A margin of 5 points about the data, on whole tens, at least 20 wide.
    int l = std::max(0, int(std::floor((lo - 5) / 10)) * 10);
    int h = std::min(100, int(std::ceil((hi + 5) / 10)) * 10);
    if (h - l < 20) {
        h = std::min(100, l + 20);
        l = h - 20;
    }
    *low = l;
    *high = h;
    *step = h - l <= 30 ? 5 : h - l <= 60 ? 10 : 25;
}

AccuracyPlot::Layout AccuracyPlot::layout(const std::vector<ProgressQueries::WeekPoint>& points, QSize size,
                                          const QFontMetrics& fm)
{
    Layout out;
    const int line = fm.height();
    const int width = size.width();
    const QRect captionBox = fm.boundingRect(QRect(0, 0, width - 8, 10 * line), Qt::TextWordWrap, caption());
    // Above the axes: a band for the level names, then room for a count
    // over a point at the top; below: the dates, then the caption.
    const int top = 2 * line + 10;
    const int bottom = line + line / 2 + 8 + captionBox.height() + 4;
    const int left = fm.horizontalAdvance(QStringLiteral("100%")) + 12;
    out.area = QRect(left, top, width - left - 16, size.height() - top - bottom);
    if (points.empty())
        return out;

    double lo = 100, hi = 0;
    for (const auto& p : points) {
        lo = std::min(lo, share(p));
        hi = std::max(hi, share(p));
    }
    axis(lo, hi, &out.low, &out.high, &out.step);
    const QRect& a = out.area;
    const auto yOf = [&](double percent) { return a.bottom() - a.height() * (percent - out.low) / (out.high - out.low); };
    for (int percent = out.low; percent <= out.high; percent += out.step)
        out.texts.push_back({QRectF(0, yOf(percent) - line / 2.0, a.left() - 6, line), QStringLiteral("%1%").arg(percent),
                             int(Qt::AlignRight | Qt::AlignVCenter)});

    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const double x = n == 1 ? a.center().x() : a.left() + double(a.width()) * i / (n - 1);
        out.at.emplace_back(x, yOf(share(points[size_t(i)])));
    }
    // Counts over the points and dates under the axis, as many as fit side
    // by side.
    const double slot = n > 1 ? double(a.width()) / (n - 1) : a.width();
    const int widest = fm.horizontalAdvance(QStringLiteral("00 Mmm")) + 8;
    const int dateEvery = std::max(1, int(std::ceil(widest / slot)));
    const int countEvery = std::max(1, int(std::ceil((fm.horizontalAdvance(QStringLiteral("0000")) + 6) / slot)));
    double lastDateRight = -1e9;
    for (int i = 0; i < n; ++i) {
        const auto& w = points[size_t(i)];
        const QPointF at = out.at[size_t(i)];
        if (i % countEvery == 0 || i == n - 1) {
            const QString count = QString::number(w.scored);
            // Right of the percentages at the axis.
            out.texts.push_back({centred(at.x(), at.y() - line - 6, fm.horizontalAdvance(count) + 2, line, a.left() - 5, width),
                                 count, int(Qt::AlignCenter)});
        }
        if (i % dateEvery == 0 || i == n - 1) {
            const QString date = QLocale().toString(w.monday, QStringLiteral("d MMM"));
            // Below the lowest percentage's label, which sits on the axis.
            const QRectF box = centred(at.x(), a.bottom() + line / 2 + 4, fm.horizontalAdvance(date) + 2, line, 0, width);
            if (box.left() > lastDateRight + 4) {
                out.texts.push_back({box, date, int(Qt::AlignCenter)});
                lastDateRight = box.right();
            }
        }
    }
    // The level changes: a line before the week, the level's name in the
    // band above, cut to the room before the next change.
    std::vector<std::pair<double, QString>> starts;
    for (int i = 0; i < n; ++i) {
        const int level = points[size_t(i)].level;
        if (level <= 0 || (i > 0 && points[size_t(i) - 1].level == level))
            continue;
        const double x = i == 0 ? a.left() : (out.at[size_t(i) - 1].x() + out.at[size_t(i)].x()) / 2;
        if (i > 0)
            out.changes.push_back(x);
        starts.emplace_back(x, LevelName::of(level));
    }
    for (size_t s = 0; s < starts.size(); ++s) {
        const double x = starts[s].first + 3;
        const double end = s + 1 < starts.size() ? starts[s + 1].first - 3 : width;
        const QString name = fm.elidedText(starts[s].second, Qt::ElideRight, int(end - x));
        if (name.isEmpty() || name == QStringLiteral("…") || int(end - x) < fm.horizontalAdvance(name))
            continue;
        out.texts.push_back({QRectF(x, 2, fm.horizontalAdvance(name) + 1, line), name, int(Qt::AlignLeft | Qt::AlignVCenter)});
    }
    out.texts.push_back({QRectF(4, size.height() - captionBox.height() - 4, width - 8, captionBox.height()), caption(),
                         int(Qt::AlignCenter | Qt::TextWordWrap)});
    return out;
}

void AccuracyPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Text);
    if (points_.empty()) {
        p.setPen(ink);
        p.drawText(rect(), Qt::AlignCenter, tr("No answers yet."));
        return;
    }
    const Layout l = layout(points_, size(), QFontMetrics(font()));
    const QRect& a = l.area;
    for (int percent = l.low; percent <= l.high; percent += l.step) {
        const int y = int(std::lround(a.bottom() - a.height() * double(percent - l.low) / (l.high - l.low)));
        p.setPen(QPen(palette().color(QPalette::Mid), 1, percent == l.low ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(a.left(), y, a.right(), y);
    }
    p.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DashLine));
    for (double x : l.changes)
        p.drawLine(QPointF(x, 2), QPointF(x, a.bottom()));

    const QColor lineColour(0x21, 0x91, 0x8c);  // viridis' middle, as the heatmap
    QPainterPath path;
    for (size_t i = 0; i < l.at.size(); ++i) {
        if (i == 0)
            path.moveTo(l.at[i]);
        else
            path.lineTo(l.at[i]);
    }
    p.setPen(QPen(lineColour, 2));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(lineColour);
    for (const QPointF& at : l.at)
        p.drawEllipse(at, 4, 4);
    p.setPen(ink);
    for (const Text& t : l.texts)
        p.drawText(t.rect, t.flags, t.text);
}
