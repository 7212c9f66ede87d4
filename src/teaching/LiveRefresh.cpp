/*
 * Merges notifications into spaced refresh signals: notified marks one pending, poll weighs the
 * time since last_ against the two gaps, and refreshed starts that time anew.
 */
#include "teaching/LiveRefresh.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

LiveRefresh::LiveRefresh(std::function<qint64()> clock, bool timer, QObject* parent)
    : QObject(parent)
    , clock_(std::move(clock))
{
    if (!clock_) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock_ = [started] { return started->elapsed(); };
    }
    last_ = clock_();
    if (timer) {
        timer_ = new QTimer(this);
        timer_->setInterval(kPollMs);
        connect(timer_, &QTimer::timeout, this, &LiveRefresh::poll);
        timer_->start();
    }
}

void LiveRefresh::notified()
{
    pending_ = true;
    poll();
}

void LiveRefresh::poll()
{
    const qint64 since = clock_() - last_;
    // A check notified 400 ms after the last read stays pending until a poll at 1000 ms or later.
    if ((pending_ && since >= kMinGapMs) || since >= kMaxGapMs) {
        // Reset before the signal, so that a slot which calls poll() itself finds the gap just
        // begun and does not emit again.
        refreshed();
        emit refresh();
    }
}

void LiveRefresh::refreshed()
{
    pending_ = false;
    last_ = clock_();
}
