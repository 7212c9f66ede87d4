/*
 * Keeps one current bar over the drawn score and turns clicks and keys into moves of it. Those
 * moves go through setCurrentBar, which drops a number outside the score or equal to the current
 * one, then repaints and announces the bar through tellCurrent. The focus frame and the screen
 * reader's item both take their place from barRect.
 */
#include "notation/ScoreBarView.h"

#include "notation/ScoreBarAccessible.h"
#include "notation/ScorePainter.h"
#include "notation/ScoreSpeech.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ScoreBarView::ScoreBarView(QWidget* parent)
    : ScoreView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    ScoreBarAccessible::install();
}

void ScoreBarView::showScore(const Score::Model& model)
{
    setModel(model);
    // Not through setCurrentBar, which returns without a signal when the current bar is already 0.
    current_ = 0;
    tellCurrent();
}

void ScoreBarView::setCurrentBar(int bar)
{
    if (bar < 0 || bar >= barCount() || bar == current_)
        return;
    current_ = bar;
    update();
    tellCurrent();
}

QString ScoreBarView::barSpeech(int bar) const
{
    if (bar < 0 || bar >= barCount())
        return {};
    return ScoreSpeech::bar(model().bars[std::size_t(bar)], options(), names());
}

QRectF ScoreBarView::barRect(int bar) const
{
    const Score::Layout& l = scoreLayout();
    if (bar < 0 || bar >= int(l.bars.size()))
        return {};
    const QRectF target(rect());
    // The layout counts in staff spaces: at 10 pixels a space, a bar 15 wide becomes 150 pixels,
    // moved by the painter's origin.
    const double space = ScorePainter::staffSpace(l, target);
    const QRectF r = l.bars[std::size_t(bar)];
    return {ScorePainter::origin(l, target) + r.topLeft() * space, r.size() * space};
}

void ScoreBarView::paintEvent(QPaintEvent* event)
{
    ScoreView::paintEvent(event);
    if (!hasFocus() || barCount() == 0)
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::Highlight), 1, Qt::DashLine);
    p.setPen(pen);
    p.drawRect(barRect(current_).adjusted(1, 1, -1, -1));
}

void ScoreBarView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return ScoreView::mousePressEvent(event);
    if (const auto bar = barAt(event->position())) {
        // Made current first, so a listener to barChosen already finds it in currentBar(); a
        // second click on the same bar still emits barChosen.
        setCurrentBar(*bar);
        emit barChosen(*bar);
    }
}

void ScoreBarView::keyPressEvent(QKeyEvent* event)
{
    if (barCount() == 0 || event->modifiers() & ~Qt::KeypadModifier)
        return ScoreView::keyPressEvent(event);
    switch (event->key()) {
    // At the first bar this asks for -1, which setCurrentBar ignores, so the bar stays put rather
    // than wrapping round.
    case Qt::Key_Left: setCurrentBar(current_ - 1); break;
    case Qt::Key_Right: setCurrentBar(current_ + 1); break;
    case Qt::Key_Home: setCurrentBar(0); break;
    case Qt::Key_End: setCurrentBar(barCount() - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key repeats, but only its first press chooses the bar.
        if (!event->isAutoRepeat())
            emit barChosen(current_);
        break;
    default: return ScoreView::keyPressEvent(event);
    }
}

void ScoreBarView::focusInEvent(QFocusEvent* event)
{
    ScoreView::focusInEvent(event);
    update();
    // After the toolkit's own focus event for the list, which follows this
    // one and would otherwise leave a screen reader on the list, not the bar.
    QMetaObject::invokeMethod(this, &ScoreBarView::tellCurrent, Qt::QueuedConnection);
}

void ScoreBarView::focusOutEvent(QFocusEvent* event)
{
    ScoreView::focusOutEvent(event);
    update();
}

void ScoreBarView::tellCurrent()
{
    emit currentBarChanged(current_);
    // The bar with the focus is the list's focused item.
    if (hasFocus() && barCount() > 0 && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current_);
        QAccessible::updateAccessibility(&focus);
    }
}
