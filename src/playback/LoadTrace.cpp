/*
 * Times startup steps on the steady clock and prints them through a logging category that stays
 * quiet below warnings by default. The render tap only stores the first audible block's time in a
 * shared atomic, which a later call prints.
 */
#include "playback/LoadTrace.h"

#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <cmath>

Q_LOGGING_CATEGORY(lcStartTiming, "vorelle.startup.timing", QtWarningMsg)

namespace {

using Clock = std::chrono::steady_clock;

// Quieter than this is taken for silence (about -50 dBFS).
constexpr float Audible = 0.003f;

// Zero means no sound yet; once set, the tap returns before scanning.
std::atomic<Clock::rep> firstSoundAt{0};

double monotonicMs(Clock::rep ticks)
{
    return std::chrono::duration<double, std::milli>(Clock::duration(ticks)).count();
}

} // namespace

namespace LoadTrace {

bool enabled()
{
    return lcStartTiming().isInfoEnabled();
}

void mark(const char* step)
{
    if (enabled())
        qCInfo(lcStartTiming, "%s at %.3f", step, monotonicMs(Clock::now().time_since_epoch().count()));
}

void firstSoundTap(void*, const float* left, const float* right, int frames)
{
    if (firstSoundAt.load(std::memory_order_relaxed) != 0)
        return;
    for (int i = 0; i < frames; ++i) {
        // One sample in either channel is enough, and the time noted is the scan's, not the
        // sample's.
        if (std::fabs(left[i]) > Audible || std::fabs(right[i]) > Audible) {
            firstSoundAt.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
            return;
        }
    }
}

void reportFirstSound()
{
    if (const Clock::rep at = firstSoundAt.load(std::memory_order_relaxed))
        qCInfo(lcStartTiming, "first audible block rendered at %.3f", monotonicMs(at));
}

} // namespace LoadTrace
