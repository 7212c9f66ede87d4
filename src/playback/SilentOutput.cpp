/*
 * Renders fixed periods on its own thread at the pace of the steady clock, each overwriting the
 * last, from construction until destruction.
 */
#include "playback/SilentOutput.h"

#include "playback/Sequencer.h"

#include <chrono>

SilentOutput::SilentOutput(Sequencer& sequencer, int sampleRate, int periodFrames)
    : sequencer_(sequencer)
    , rate_(sampleRate)
    , period_(periodFrames)
    , left_(std::size_t(periodFrames))
    , right_(std::size_t(periodFrames))
{
    // Started in the body, once the buffers and quit_ that run() uses exist.
    thread_ = std::thread([this] { run(); });
}

SilentOutput::~SilentOutput()
{
    // Both loops check this flag, so the join waits only for the current sleep or render to
    // finish.
    quit_.store(true);
    thread_.join();
}

void SilentOutput::run()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::int64_t rendered = 0;
    while (!quit_.load(std::memory_order_relaxed)) {
        // Sleep until one more period is due, then catch up with the clock
        // (after a stall several periods are rendered back to back).
        const auto due = start + std::chrono::nanoseconds((rendered + period_) * 1000000000LL / rate_);
        std::this_thread::sleep_until(due);
        const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        const std::int64_t target = elapsed * rate_ / 1000000000LL;
        // At 48000 Hz with periods of 480, waking 35 ms after the start gives a target of 1680:
        // three periods are rendered and 240 frames stay owed.
        while (rendered + period_ <= target && !quit_.load(std::memory_order_relaxed)) {
            sequencer_.render(left_.data(), right_.data(), period_);
            rendered += period_;
        }
    }
}
