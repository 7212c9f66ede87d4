#pragma once

#include "playback/EMCIDeviceError.h"
#include "playback/PlaybackEngine.h"

#include <QString>
#include <QWidget>

#include <memory>

class QToolButton;

// The media player of the main window: three coloured buttons (Play, Stop,
// Prev) over the playback engine, with the open/length/position/seek/stop
// operations in milliseconds.
//
// A press of a button only emits buttonPressed(); the window handles the
// event and then calls performAction(), so the event always comes first.
//
// The player is one stop of the window's focus sequence: while it has the
// focus, Left and Right select one of its buttons (marked with a focus
// rectangle) and Space presses the selected one.
class TMediaPlayer : public QWidget {
    Q_OBJECT

public:
    enum Button { btPlay, btStop, btPrev };
    Q_ENUM(Button)

    static constexpr int DesignWidth = 85;
    static constexpr int DesignHeight = 30;

    // A null engine means the default one: real audio, the GM SoundFont.
    explicit TMediaPlayer(QWidget* parent = nullptr, std::shared_ptr<PlaybackEngine> engine = {});
    ~TMediaPlayer() override;

    QString FileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // Closes what was open, reads FileName and stands stopped at its start.
    void Open();
    // Puts a song of the caller's in the place of FileName's, stopped at its
    // start: one built in memory, or the file itself at another speed (0.75
    // plays it at three quarters of its tempo). Length, Position and the bar
    // are then the stand-in's; FileName stays as it was, and the next Open
    // goes back to it.
    void openStandIn(const MidiFile& song, double speed = 1.0);
    bool isStandIn() const { return open_ && standIn_; }
    // Positions and lengths are always milliseconds here; recorded only.
    void setTimeFormatMilliseconds() { millisecondFormat_ = true; }
    qint64 Length() const;
    // One bar of the open file in milliseconds, from its tempo map and
    // time signature; 2000 (4/4 at 120 bpm) when nothing is open.
    qint64 barLengthMs() const { return barMs_; }
    // 0 when nothing is open; never throws.
    qint64 Position() const;
    // A seek: playing or stopped stays as it was.
    void setPosition(qint64 ms);
    void Stop();
    // Never throws; closing nothing does nothing.
    void Close();
    bool isOpen() const { return open_; }

    // The button's own action. Play at the end starts again from the
    // beginning; Prev goes back to the start.
    void performAction(Button b);
    // What a user's press does: the event, no action.
    void click(Button b);

    // The button that Space presses while the player has the focus.
    Button selectedButton() const { return selected_; }
    // One of the three buttons, which the window gives their tips.
    QToolButton* button(Button b) const { return buttons_[b]; }

    PlaybackEngine& engine() const { return *engine_; }
    QSize sizeHint() const override { return {DesignWidth, DesignHeight}; }

signals:
    void buttonPressed(TMediaPlayer::Button b);
    // Once per run, when no sound device could be opened.
    void audioUnavailable(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void select(Button b);
    void requireOpen() const;
    void reportAudioUnavailable(const QString& message);
    void openSong(const MidiFile& song, double speed);

    std::shared_ptr<PlaybackEngine> engine_;
    QString fileName_ = QStringLiteral("*.mid");
    bool open_ = false;
    bool standIn_ = false;
    bool millisecondFormat_ = false;
    qint64 barMs_ = 2000;
    Button selected_ = btPlay;
    QToolButton* buttons_[3] = {};
};
