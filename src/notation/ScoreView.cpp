/*
 * Shows a score from a layout that is made on demand and kept. The setters drop it and ask for a
 * repaint; the next paint, size hint or hit test lays it out again through scoreLayout.
 */
#include "notation/ScoreView.h"

#include "notation/MusicFont.h"
#include "notation/ScorePainter.h"

#include <QPainter>

ScoreView::ScoreView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScoreView::setModel(const Score::Model& model)
{
    model_ = model;
    layout_.reset();
    update();
}

void ScoreView::setOptions(const ScoreOptions& options)
{
    if (options == options_)
        return;
    options_ = options;
    layout_.reset();
    update();
}

void ScoreView::setNames(const ScoreNames& names)
{
    names_ = names;
    layout_.reset();
    update();
}

// The reference holds until a setter drops the layout.
const Score::Layout& ScoreView::scoreLayout() const
{
    if (!layout_)
        layout_ = Score::ScoreLayout::lay(model_, MusicFont::instance().metadata(), options_, names_);
    return *layout_;
}

std::optional<int> ScoreView::barAt(const QPointF& point) const
{
    const Score::Layout& l = scoreLayout();
    const QRectF target(rect());
    const double space = ScorePainter::staffSpace(l, target);
    if (space <= 0)
        return std::nullopt;
    // Undoes the painter's placing: with origin (100, 0) and space 10, the point (150, 80) becomes
    // (5, 8) in staff spaces.
    const QPointF at = (point - ScorePainter::origin(l, target)) / space;
    for (std::size_t b = 0; b < l.bars.size(); ++b)
        if (l.bars[b].contains(at))
            return int(b);
    return std::nullopt;
}

QSize ScoreView::sizeHint() const
{
    // Eight pixels a staff space reads well on a laptop's screen.
    const QSizeF size = scoreLayout().size * 8;
    return size.toSize();
}

void ScoreView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    ScorePainter::paint(p, scoreLayout(), QRectF(rect()));
}
