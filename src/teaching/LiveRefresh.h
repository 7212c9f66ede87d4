#pragma once

#include <QObject>

#include <functional>

class QTimer;

// When the teacher's view reads the server again: soon after a new check
// is notified, but at most once a second however many arrive, and at least
// once a minute whatever is heard (a notification can be lost with its
// connection). The clock is given, so that tests step it; poll() runs on a
// timer of its own in the program, or by hand in a test.
class LiveRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMinGapMs = 1000;
    static constexpr qint64 kMaxGapMs = 60000;
    static constexpr int kPollMs = 250;

    // clock: milliseconds, rising. Without one, a monotonic clock; the
    // timer starts only when `timer` is true.
    explicit LiveRefresh(std::function<qint64()> clock = {}, bool timer = true, QObject* parent = nullptr);

    // A notification arrived.
    void notified();
    // Emits refresh when one is due now.
    void poll();
    // The view was read (by refresh or otherwise) at this moment.
    void refreshed();

signals:
    void refresh();

private:
    std::function<qint64()> clock_;
    QTimer* timer_ = nullptr;
    qint64 last_ = 0;
    bool pending_ = false;
};
