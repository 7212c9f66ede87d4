/*
 * Paints a finished layout by mapping staff spaces to the target through one painter transform.
 * staffSpace picks the largest scale at which the layout fits both ways, origin centres the layout
 * at that scale, and paint uses both, so a point mapped back with the same two functions agrees
 * with the drawing. Lines go down first, then glyphs, numerals and the red frames on top.
 */
#include "notation/ScorePainter.h"

#include "notation/MusicFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Score {
namespace {

// Coordinates go to the painter in this many units a staff space, and the
// painter's scale brings them to pixels: glyphs drawn at one fixed size
// stay in step with the lines at any size of the view.
constexpr double kUnit = 32;

// Strong and Plain are both black, so in colour a voice stands out by the others turning grey.
QColor colourOf(Ink ink)
{
    return ink == Ink::Faint ? QColor(160, 160, 160) : QColor(0, 0, 0);
}

QPointF units(const QPointF& p) { return p * kUnit; }

void drawNumeral(QPainter& p, const Numeral& n, const QFont& text, const QFont& small)
{
    const QFontMetricsF big(text);
    const QFontMetricsF little(small);
    const double base = big.horizontalAdvance(n.numeral);
    // The sign and the figures start at the same x, so the widest of them sets the column's width.
    // Numeral and column are centred together on n.at: base 40, raised 20 and x 100 put the left
    // edge at 70.
    const double raised = std::max(n.diminished ? little.horizontalAdvance(QStringLiteral("o")) : 0.0,
                                   std::max(little.horizontalAdvance(n.upperFigure),
                                            little.horizontalAdvance(n.lowerFigure)));
    const QPointF at = units(n.at);
    const double left = at.x() - (base + raised) / 2;
    p.setFont(text);
    p.drawText(QPointF(left, at.y()), n.numeral);
    p.setFont(small);
    const double right = left + base + 0.08 * kUnit;
    // The diminished sign sits high after the numeral, the figures stacked
    // after it: "vii°", "V6", "I 6 over 4".
    if (n.diminished)
        p.drawText(QPointF(right, at.y() - big.capHeight() * 0.55), QStringLiteral("o"));
    if (!n.lowerFigure.isEmpty()) {
        p.drawText(QPointF(right, at.y() - big.capHeight() * 0.55), n.upperFigure);
        p.drawText(QPointF(right, at.y() + little.capHeight() * 0.55), n.lowerFigure);
    } else if (!n.upperFigure.isEmpty()) {
        p.drawText(QPointF(right, at.y() - big.capHeight() * 0.55), n.upperFigure);
    }
}

}
}

double ScorePainter::staffSpace(const Score::Layout& layout, const QRectF& target)
{
    // An empty layout would divide by zero below; 0 tells callers that nothing can be drawn.
    if (layout.size.isEmpty() || target.isEmpty())
        return 0;
    // The tighter direction decides: a 40 by 20 layout in 400 by 300 gives min(10, 15) = 10.
    return std::min(target.width() / layout.size.width(), target.height() / layout.size.height());
}

QPointF ScorePainter::origin(const Score::Layout& layout, const QRectF& target)
{
    const double space = staffSpace(layout, target);
    return {target.left() + (target.width() - layout.size.width() * space) / 2, target.top()};
}

double ScorePainter::paint(QPainter& p, const Score::Layout& layout, const QRectF& target)
{
    using namespace Score;
    const double space = staffSpace(layout, target);
    // Leaves before save(), so the painter's state is untouched.
    if (space <= 0)
        return 0;
    const MusicFont& music = MusicFont::instance();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(origin(layout, target));
    // Must follow the translation, whose offset is in the target's own units and would otherwise
    // be scaled too.
    p.scale(space / kUnit, space / kUnit);

    // Lines as rectangles of their thickness: square ends, exact widths.
    p.setPen(Qt::NoPen);
    for (const Score::Line& l : layout.lines) {
        p.setBrush(colourOf(l.ink));
        const QPointF a = units(l.from);
        const QPointF b = units(l.to);
        const double half = l.thickness * kUnit / 2;
        // Equal y means a horizontal line, thickened up and down; anything else is taken as
        // vertical at a.x and thickened sideways. Min and max let the ends come in either order.
        if (a.y() == b.y())
            p.drawRect(QRectF(QPointF(std::min(a.x(), b.x()), a.y() - half), QPointF(std::max(a.x(), b.x()), a.y() + half)));
        else
            p.drawRect(QRectF(QPointF(a.x() - half, std::min(a.y(), b.y())), QPointF(a.x() + half, std::max(a.y(), b.y()))));
    }

    const QFont font = music.font(int(kUnit));
    p.setFont(font);
    for (const Score::Glyph& g : layout.glyphs) {
        p.setPen(colourOf(g.ink));
        const QString text(QChar(g.code));
        if (g.scale == 1) {
            p.drawText(units(g.at), text);
        } else {
            p.save();
            // Moving the origin to the glyph first makes the scale stretch it about its own origin
            // instead of shifting its place.
            p.translate(units(g.at));
            p.scale(g.scale, g.scale);
            p.drawText(QPointF(0, 0), text);
            p.restore();
        }
    }

    QFont text(QString::fromLatin1(TextFamily));
    text.setPixelSize(int(2.4 * kUnit));
    QFont small(text);
    small.setPixelSize(int(1.5 * kUnit));
    // The last glyph may have left a grey pen.
    p.setPen(Qt::black);
    for (const Numeral& n : layout.numerals)
        drawNumeral(p, n, text, small);

    // Without a brush the frame leaves the bar inside it visible.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Qt::red), 0.2 * kUnit));
    for (const QRectF& r : layout.wrongFrames)
        p.drawRect(QRectF(units(r.topLeft()), units(r.bottomRight())));
    p.restore();
    return space;
}
