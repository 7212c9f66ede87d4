#include "playback/TMediaPlayer.h"

#include "controls/ToolBarAccessible.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <atomic>

namespace {

const char* const NoDevice = "No MCI device open";

// The glyph of each button in its own colour: a green triangle, a red
// square, a blue bar-and-triangle for going back.
QIcon glyph(TMediaPlayer::Button b)
{
    const int s = 32;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    QPainterPath path;
    switch (b) {
    case TMediaPlayer::btPlay:
        path.moveTo(10, 7);
        path.lineTo(25, 16);
        path.lineTo(10, 25);
        path.closeSubpath();
        p.setBrush(QColor(0, 170, 0));
        break;
    case TMediaPlayer::btStop:
        path.addRect(9, 9, 14, 14);
        p.setBrush(QColor(210, 0, 0));
        break;
    case TMediaPlayer::btPrev:
        path.addRect(8, 8, 4, 16);
        path.moveTo(25, 8);
        path.lineTo(13, 16);
        path.lineTo(25, 24);
        path.closeSubpath();
        p.setBrush(QColor(0, 70, 200));
        break;
    }
    p.drawPath(path);
    return QIcon(pm);
}

// A button of the player. It never takes the focus itself; while the
// player has it, the selected button shows the focus rectangle.
class PlayerButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    bool marked = false;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QToolButton::paintEvent(e);
        if (!marked)
            return;
        // A dotted rectangle inside the bevel, drawn whatever the style
        // (some draw focus marks only after a key has moved the focus).
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
};

} // namespace

TMediaPlayer::TMediaPlayer(QWidget* parent, std::shared_ptr<PlaybackEngine> engine)
    : QWidget(parent)
    , engine_(engine ? std::move(engine) : PlaybackEngine::createDefault())
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    //: the player's buttons, as tooltips and spoken names; Prev goes back to the progression's start
    const QString tips[] = {tr("Play"), tr("Stop"), tr("Prev")};
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader sees a tool bar of three buttons, the chosen one focused.
    setProperty(ToolBarAccessible::kToolBarProperty, true);
    for (Button b : {btPlay, btStop, btPrev}) {
        auto* button = new PlayerButton(this);
        button->setIcon(glyph(b));
        button->setToolTip(tips[b]);
        button->setAccessibleName(tips[b]);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(8, 8);
        button->setIconSize(QSize(20, 20));
        row->addWidget(button);
        buttons_[b] = button;
        connect(button, &QToolButton::clicked, this, [this, b] {
            // A click focuses the player on the clicked button, as the
            // keyboard would have.
            select(b);
            if (focusPolicy() & Qt::ClickFocus)
                setFocus(Qt::MouseFocusReason);
            emit buttonPressed(b);
        });
    }
    resize(DesignWidth, DesignHeight);

    // The engine reports from its loading thread; the connection queues it
    // here. A report that came before this connection is picked up too, and
    // queued either way so that the window's own connection is in place.
    connect(engine_.get(), &PlaybackEngine::audioUnavailable, this, &TMediaPlayer::reportAudioUnavailable);
    const QString already = engine_->audioUnavailableMessage();
    if (!already.isEmpty())
        QMetaObject::invokeMethod(this, [this, already] { reportAudioUnavailable(already); }, Qt::QueuedConnection);
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

void TMediaPlayer::reportAudioUnavailable(const QString& message)
{
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        emit audioUnavailable(message);
}

void TMediaPlayer::select(Button b)
{
    const bool changed = b != selected_;
    selected_ = b;
    for (Button each : {btPlay, btStop, btPrev}) {
        auto* button = static_cast<PlayerButton*>(buttons_[each]);
        button->setProperty(ToolBarAccessible::kChosenProperty, each == selected_);
        const bool marked = hasFocus() && each == selected_;
        if (button->marked != marked) {
            button->marked = marked;
            button->update();
        }
    }
    if (changed)
        ToolBarAccessible::chosenChanged(this, buttons_[selected_]);
}

void TMediaPlayer::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        if (selected_ != btPlay)
            select(Button(selected_ - 1));
        return;
    case Qt::Key_Right:
        if (selected_ != btPrev)
            select(Button(selected_ + 1));
        return;
    case Qt::Key_Space:
        if (!e->isAutoRepeat() && e->modifiers() == Qt::NoModifier) {
            buttons_[selected_]->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);  // Enter and the rest go on to the window
}

void TMediaPlayer::focusInEvent(QFocusEvent* e)
{
    select(selected_);
    QWidget::focusInEvent(e);
    // After the toolkit has reported the player itself as focused: the
    // chosen button is what a screen reader reads.
    QMetaObject::invokeMethod(
        this, [this] { ToolBarAccessible::chosenChanged(this, buttons_[selected_]); }, Qt::QueuedConnection);
}

void TMediaPlayer::focusOutEvent(QFocusEvent* e)
{
    select(selected_);
    QWidget::focusOutEvent(e);
}

void TMediaPlayer::requireOpen() const
{
    if (!open_)
        throw EMCIDeviceError(NoDevice);
}

void TMediaPlayer::Open()
{
    Close();
    try {
        openSong(MidiFile::load(fileName_), 1.0);
    } catch (const std::exception& e) {
        const std::string why = e.what();
        throw EMCIDeviceError(why.empty() ? std::string("Unknown error code") : why);
    }
}

void TMediaPlayer::openStandIn(const MidiFile& song, double speed)
{
    Close();
    openSong(song, speed);
    standIn_ = true;
}

void TMediaPlayer::openSong(const MidiFile& song, double speed)
{
    const qint64 barMs = qint64(double(song.firstBarUs()) / speed / 1000);
    engine_->open(song, speed);
    open_ = true;
    standIn_ = false;
    barMs_ = barMs > 0 ? barMs : 2000;
}

qint64 TMediaPlayer::Length() const
{
    requireOpen();
    return engine_->lengthMs();
}

qint64 TMediaPlayer::Position() const
{
    return open_ ? engine_->positionMs() : 0;
}

void TMediaPlayer::setPosition(qint64 ms)
{
    requireOpen();
    engine_->seekMs(ms);
}

void TMediaPlayer::Stop()
{
    requireOpen();
    engine_->stop();
}

void TMediaPlayer::Close()
{
    if (!open_)
        return;
    open_ = false;
    barMs_ = 2000;
    engine_->close();
}

void TMediaPlayer::performAction(Button b)
{
    requireOpen();
    switch (b) {
    case btPlay:
        // Auto-rewind: at the end, Play starts again from the beginning.
        if (engine_->positionMs() >= engine_->lengthMs())
            engine_->seekMs(0);
        try {
            engine_->play();
        } catch (const std::exception& e) {
            const std::string why = e.what();
            throw EMCIDeviceError(why.empty() ? std::string("Unknown error code") : why);
        }
        break;
    case btStop:
        engine_->stop();
        break;
    case btPrev:
        engine_->seekMs(0);
        break;
    }
}

void TMediaPlayer::click(Button b)
{
    emit buttonPressed(b);
}
