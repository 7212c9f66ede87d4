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
    // Positions and lengths are always milliseconds here; recorded only.
    void setTimeFormatMilliseconds() { millisecondFormat_ = true; }
    qint64 Length() const;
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

    PlaybackEngine& engine() const { return *engine_; }
    QSize sizeHint() const override { return {DesignWidth, DesignHeight}; }

signals:
    void buttonPressed(TMediaPlayer::Button b);
    // Once per run, when no sound device could be opened.
    void audioUnavailable(const QString& message);

private:
    void requireOpen() const;
    void reportAudioUnavailable(const QString& message);

    std::shared_ptr<PlaybackEngine> engine_;
    QString fileName_ = QStringLiteral("*.mid");
    bool open_ = false;
    bool millisecondFormat_ = false;
    QToolButton* buttons_[3] = {};
};
