/*
 * Paints the button from a cached gradient picture and turns mouse events into clicks and, for a
 * grouped button, into a change of Down. The setters of the two gradient colours mark the picture
 * stale, and ensurePicture() makes it again when the next paint or gradientPicture() call needs
 * it. A left press starts a drag, moves switch the pressed look on and off, and a release inside
 * goes to emitClick(), which Click() shares. pressed_ is only the look during a mouse press, while
 * down_ is the lasting state within a group.
 */
#include "controls/Gradbtn.h"

#include "controls/AccessibleEvents.h"
#include "controls/GradientFill.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The toolkit's three-dimensional frame: `width` rings of one-pixel lines
// from the edge of r inwards. In each ring the left column (without its
// top pixel) and the top row (without its right pixel) take `first`; the
// right column and the bottom row take `second`, so the top-right and
// bottom-left corners are `second`.
void drawBevel(QPainter& p, const QRect& r, const QColor& first, const QColor& second, int width)
{
    int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // Ends early once the rings meet in the middle: a 4 by 4 rectangle holds two rings, however
    // large `width` is.
    for (int ring = 0; ring < width && l <= rt && t <= b; ++ring) {
        if (b > t)
            p.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b)), first);
        if (rt > l)
            p.fillRect(QRect(QPoint(l, t), QPoint(rt - 1, t)), first);
        // Drawn after the `first` lines, so a ring one pixel high or wide ends up wholly in
        // `second`.
        if (b > t)
            p.fillRect(QRect(QPoint(rt, t), QPoint(rt, b - 1)), second);
        p.fillRect(QRect(QPoint(l, b), QPoint(rt, b)), second);
        ++l;
        ++t;
        --rt;
        --b;
    }
}

}

TGradButton::TGradButton(QWidget* parent)
    : QWidget(parent)
    , caption_(QStringLiteral("TGradButton"))
{
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent() must cover every pixel; its black fill
    // does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 30);
}

QSize TGradButton::faceSize() const
{
    // With the default border of 1, a 100 by 30 button has a 98 by 28 face; too wide a border
    // gives 0, not a negative size.
    return QSize(std::max(0, width() - 2 * borderWidth_), std::max(0, height() - 2 * borderWidth_));
}

void TGradButton::refill() const
{
    // Recorded even for an empty face, so nothing is tried again until the size or a colour
    // changes.
    pictureSize_ = faceSize();
    pictureStale_ = false;
    if (pictureSize_.isEmpty()) {
        picture_ = QImage();
        return;
    }
    if (picture_.size() != pictureSize_)
        picture_ = QImage(pictureSize_, QImage::Format_RGB32);
    GradientFill::fill(picture_, gradColor_, faceColor_);
    ++fillCount_;
}

void TGradButton::ensurePicture() const
{
    // Comparing sizes covers both a resize and a new border width, so neither has to mark the
    // picture stale.
    if (pictureStale_ || pictureSize_ != faceSize())
        refill();
}

const QImage& TGradButton::gradientPicture() const
{
    ensurePicture();
    return picture_;
}

void TGradButton::setCaption(const QString& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    update();
    AccessibleEvents::nameChanged(this);
}

void TGradButton::setFontColor(const QColor& c)
{
    if (c == fontColor_)
        return;
    fontColor_ = c;
    update();
}

void TGradButton::setGradColor(const QColor& c)
{
    if (c == gradColor_)
        return;
    gradColor_ = c;
    pictureStale_ = true;
    repaint();
}

void TGradButton::setFaceColor(const QColor& c)
{
    if (c == faceColor_)
        return;
    faceColor_ = c;
    pictureStale_ = true;
    repaint();
}

void TGradButton::setHighlightColor(const QColor& c)
{
    if (c == highlightColor_)
        return;
    highlightColor_ = c;
    // The bevel is drawn anew in each paint and is not part of the picture, which therefore stays
    // valid.
    repaint();
}

void TGradButton::setShadowColor(const QColor& c)
{
    if (c == shadowColor_)
        return;
    shadowColor_ = c;
    repaint();
}

void TGradButton::setBevelWidth(int w)
{
    if (w == bevelWidth_)
        return;
    bevelWidth_ = w;
    repaint();
}

void TGradButton::setBorderWidth(int w)
{
    if (w == borderWidth_)
        return;
    borderWidth_ = w;
    repaint();
}

void TGradButton::setMargin(int m)
{
    if (m == margin_)
        return;
    margin_ = m;
    update();
}

void TGradButton::setGroupIndex(int g)
{
    if (g == groupIndex_)
        return;
    groupIndex_ = g;
    // Without a group the button comes up; one that is down as it joins another group lifts that
    // group's others.
    if (g == 0)
        down_ = false;
    else if (down_)
        releaseGroup();
}

void TGradButton::setDown(bool on)
{
    if (groupIndex_ == 0)
        on = false;
    if (on == down_)
        return;
    if (down_ && !allowAllUp_)
        return;  // one button of the group always stays down
    down_ = on;
    if (on)
        releaseGroup();
    update();
}

void TGradButton::releaseGroup()
{
    if (!parentWidget())
        return;
    for (TGradButton* other : parentWidget()->findChildren<TGradButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            // Written directly, because setDown(false) would refuse while the other button's
            // AllowAllUp is off.
            other->down_ = false;
            other->update();
        }
    }
}

void TGradButton::paintEvent(QPaintEvent*)
{
    ++paintCount_;
    QPainter p(this);
    const int w = width();
    const int h = height();
    const QFontMetrics fm(font());
    const int x = (w - fm.horizontalAdvance(caption_)) / 2;
    // In a button 30 high with a font 16 high, the caption's top is at 14 for margin 0 and at 7
    // for other margins.
    const int y = margin_ == 0 ? h - fm.height() : (h - fm.height()) / 2;

    // Made here rather than in the setters: a window sets several colours
    // and a size before it is first shown, and only the last of them counts.
    ensurePicture();

    const QRect inner = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    const int shift = pressed_ ? 1 : 0;
    p.fillRect(rect(), Qt::black);
    if (!picture_.isNull())
        p.drawImage(QPoint(borderWidth_ + shift, borderWidth_ + shift), picture_);
    if (pressed_)
        drawBevel(p, inner, shadowColor_, faceColor_, bevelWidth_);
    else
        drawBevel(p, inner, highlightColor_, shadowColor_, bevelWidth_);
    p.setFont(font());
    p.setPen(fontColor_);
    // drawText() takes the baseline, hence the ascent added to the caption's top.
    p.drawText(QPoint(x + shift, y + shift + fm.ascent()), caption_);
}

bool TGradButton::inside(const QPoint& pt) const
{
    return pt.x() >= 0 && pt.x() < width() && pt.y() >= 0 && pt.y() <= height();
}

void TGradButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // A button that is already down keeps its look, but the drag still starts, so that its release
    // can click.
    if (!down_) {
        pressed_ = true;
        repaint();
    }
    dragging_ = true;
}

void TGradButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragging_)
        return;
    const bool now = !down_ && inside(e->position().toPoint());
    if (now != pressed_) {
        pressed_ = now;
        repaint();
    }
}

void TGradButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    const bool doClick = inside(e->position().toPoint());
    if (pressed_) {
        pressed_ = false;
        repaint();
    }
    if (doClick)
        emitClick();
}

void TGradButton::Click()
{
    // isVisibleTo() asks about the button and its parents below the window, so a window not yet
    // shown does not stop the click.
    if (isEnabled() && isVisibleTo(window()))
        emitClick();
}

void TGradButton::emitClick()
{
    // Down changes before the signal, so handlers read the new state. When setDown() refuses to
    // lift the button, clicked() is still emitted.
    if (groupIndex_ != 0)
        setDown(!down_);
    emit clicked();
}
