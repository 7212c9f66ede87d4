#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Notes for the student that may arise before the main window is up (the
// sound device is looked for while start-up may still be showing an error
// box). They wait until the window has been shown and the event loop turns,
// so that the student meets one box at a time; once the window stands they
// are shown on the next turn of the loop.
class WindowNotices : public QObject {
public:
    WindowNotices(QWidget* window, std::function<void(const QString&)> show);

    void post(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSoon();

    QWidget* window_;
    std::function<void(const QString&)> show_;
    QStringList pending_;
    bool queued_ = false;
};
