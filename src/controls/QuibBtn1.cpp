#include "controls/QuibBtn1.h"

#include "controls/AccessibleEvents.h"
#include "controls/QuibFaces.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>
#include <algorithm>
#include <array>

namespace {

const QColor kGrayBackground(189, 189, 189);
const QColor kMarkGrey(128, 128, 128);
const QColor kYellow(255, 255, 0);

constexpr int kLeftColumns = 16;   // picture columns 0-15: the left end
constexpr int kMiddleColumn = 16;  // columns 16 and 17 stretch
constexpr int kRightColumn = 18;   // the right end starts here

}

const QImage& TQuibButton1::picture(int index)
{
    // Status * 2 + Style: released on grey, released on white, pressed on
    // grey, pressed on white.
    static const std::array<QImage, 4> pictures = {
        QuibFaces::make(false, kGrayBackground),
        QuibFaces::make(false, Qt::white),
        QuibFaces::make(true, kGrayBackground),
        QuibFaces::make(true, Qt::white),
    };
    return pictures[size_t(std::clamp(index, 0, 3))];
}

TQuibButton1::TQuibButton1(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(kHeight);
    resize(91, kHeight);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(13);
    f.setBold(true);
    setFont(f);
    focusFlag_ = hasFocus();
    watchWindow();
}

QChar TQuibButton1::accessChar(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;  // a doubled ampersand is a plain one
            continue;
        }
        return caption[i + 1];
    }
    return {};
}

void TQuibButton1::setCaption(const QString& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    grabAccessShortcut();
    update();
    AccessibleEvents::nameChanged(this);
}

// Alt with the access character reaches the button through the window's
// shortcuts, before any control could take it as typing.
void TQuibButton1::grabAccessShortcut()
{
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    const QKeySequence seq = QKeySequence::mnemonic(caption_);
    if (!seq.isEmpty()) {
        shortcutId_ = grabShortcut(seq);
        setShortcutAutoRepeat(shortcutId_, false);  // held, it clicks once
    }
}

void TQuibButton1::setDefault(bool on)
{
    default_ = on;
    syncFocusFlag();
}

void TQuibButton1::setStatus(TButtonState s)
{
    tracking_ = false;
    if (s == status_)
        return;
    status_ = s;
    update();
}

void TQuibButton1::setStyle(TButtonStyle s)
{
    if (s == style_)
        return;
    style_ = s;
    update();
}

void TQuibButton1::setFontColor(const QColor& c)
{
    if (c == fontColor_)
        return;
    fontColor_ = c;
    update();
}

void TQuibButton1::Click()
{
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(window());
    const int result = modalResult_;
    if (dialog && result != 0)
        dialog->setResult(result);
    emit clicked();
    // A modal dialog closes once its result is set, after the click's own
    // handling, unless that handling took the result back.
    if (dialog && result != 0 && dialog->isModal() && dialog->isVisible() && dialog->result() != 0)
        dialog->done(dialog->result());
}

// ---- keyboard -----------------------------------------------------------

void TQuibButton1::watchWindow()
{
    QWidget* w = window();
    if (w == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = w;
    // Keys that the focused control leaves alone travel up to the window;
    // the button picks its own there.
    if (watched_ && watched_ != this)
        watched_->installEventFilter(this);
}

bool TQuibButton1::canTakeFocus() const
{
    return isVisible() && isEnabled();
}

bool TQuibButton1::dialogKey(QKeyEvent* k)
{
    // A held key is one press: its repeats are the button's, and do nothing
    // (a held Enter would check and hide the answer on and on).
    auto press = [this, k] {
        if (!k->isAutoRepeat())
            Click();
        return true;
    };
    const auto held = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return (focusFlag_ || default_) && !held && canTakeFocus() && press();
    case Qt::Key_Escape:
        return cancel_ && !held && canTakeFocus() && press();
    default:
        break;
    }
    const QChar access = accessChar(caption_);
    if (access.isNull() || (k->modifiers() & Qt::ControlModifier) || !canTakeFocus())
        return false;
    // With Alt held the text may be empty, so the key code decides then.
    QChar typed;
    if (!k->text().isEmpty())
        typed = k->text().at(0);
    else if (k->key() >= 0x20 && k->key() < 0x10000)
        typed = QChar(k->key());
    if (typed.isNull() || typed.toUpper() != access.toUpper())
        return false;
    return press();
}

bool TQuibButton1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == watched_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (dialogKey(k)) {
            k->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool TQuibButton1::event(QEvent* e)
{
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show)
        watchWindow();
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == shortcutId_) {
        if (canTakeFocus())
            Click();
        return true;
    }
    return QWidget::event(e);
}

void TQuibButton1::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) && dialogKey(e)) {
        e->accept();
        return;
    }
    // Space presses the focused button, as the desktop's buttons do: the
    // click comes when the key is let go.
    if (key == Qt::Key_Space && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        if (!e->isAutoRepeat())
            spaceDown_ = true;
        e->accept();
        return;
    }
    e->ignore();  // on to the window, where the access characters are looked at
}

void TQuibButton1::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        e->accept();
        if (canTakeFocus())
            Click();
        return;
    }
    e->ignore();
}

void TQuibButton1::syncFocusFlag()
{
    if (focusFlag_ != hasFocus()) {
        focusFlag_ = !focusFlag_;
        update();
    }
}

void TQuibButton1::focusInEvent(QFocusEvent*)
{
    syncFocusFlag();
}

void TQuibButton1::focusOutEvent(QFocusEvent*)
{
    spaceDown_ = false;  // a Space let go elsewhere presses nothing
    syncFocusFlag();
}

// ---- mouse --------------------------------------------------------------

bool TQuibButton1::inside(const QPoint& p) const
{
    return p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
}

void TQuibButton1::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        setStatus(bsOn);
        tracking_ = true;
    }
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void TQuibButton1::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || !tracking_)
        return;
    const TButtonState now = inside(e->position().toPoint()) ? bsOn : bsOff;
    if (now != status_) {
        status_ = now;  // not through the setter: tracking goes on
        update();
    }
}

void TQuibButton1::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !tracking_)
        return;
    setStatus(bsOff);
    if (inside(e->position().toPoint()))
        Click();
}

// ---- painting -----------------------------------------------------------

void TQuibButton1::paintEvent(QPaintEvent*)
{
    // Whatever height a layout or setting asked for, the button is 41 high.
    if (height() != kHeight || minimumHeight() != kHeight || maximumHeight() != kHeight)
        setFixedHeight(kHeight);

    const int w = width();
    const QImage& pic = picture(status_ * 2 + style_);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), pic, QRect(0, 0, kLeftColumns, kHeight));
    const int m = w > 36 ? w - 36 : 0;
    if (m > 0) {
        const QImage middle = pic.copy(kMiddleColumn, 0, 2, kHeight)
                                  .scaled(m, kHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage(QPoint(kLeftColumns, 0), middle);
    }
    // Twenty columns from column 18, one more than the picture has: the
    // last one shows the picture's background.
    const int rightX = m + kLeftColumns;
    const int rightCols = pic.width() - kRightColumn;
    p.drawImage(QPoint(rightX, 0), pic, QRect(kRightColumn, 0, rightCols, kHeight));
    p.fillRect(QRect(rightX + rightCols, 0, 1, kHeight), style_ == bsOnGray ? kGrayBackground : QColor(Qt::white));

    const bool up = status_ == bsOff;
    if (focusFlag_) {
        // From the right end of the top line to its left end, then down;
        // the final point is not drawn.
        const int top = up ? 4 : 9;
        const int left = up ? 7 : 12;
        const int right = up ? w - 16 : w - 11;
        const int bottom = up ? 25 : 30;
        if (right >= left)
            p.fillRect(QRect(QPoint(left, top), QPoint(right, top)), kMarkGrey);
        p.fillRect(QRect(QPoint(left, top), QPoint(left, bottom - 1)), kMarkGrey);
    }

    p.setFont(font());
    p.setPen(isEnabled() ? fontColor_ : kYellow);
    const QRect box = up ? QRect(0, 0, w - 8, 30) : QRect(5, 5, w - 8, 30);
    const QFontMetrics fm(font());
    const QSize text = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption_);
    const int x = box.left() + (box.width() - text.width()) / 2;
    const int y = box.top() + (box.height() - text.height()) / 2;
    p.drawText(QRect(QPoint(x, y), text), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic
                                              | Qt::TextDontClip,
               caption_);
}
