/*
 * Times how long a press takes to become sound, at two places: in the blocks the engine renders
 * and in what the recorder hears at the server's monitor. Each round of measure() waits for the
 * output to rest, arms a FirstBlock that the engine's render tap fills in, makes the press, then
 * searches the recording from the moment of the press. Both times count from the same clock
 * reading, so they can be compared.
 */
#include "TimeToSound.h"

#include "MonitorRecorder.h"
#include "SoundFixture.h"

#include "playback/PlaybackEngine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The first audible block rendered after the press, noted on the audio thread.
struct FirstBlock {
    std::atomic<bool> armed{false};
    // Ticks of Clock since its epoch; 0 means that no audible block has come since the press.
    std::atomic<Clock::rep> at{0};
    static void tap(void* self, const float* left, const float* right, int frames)
    {
        auto* f = static_cast<FirstBlock*>(self);
        if (!f->armed.load(std::memory_order_acquire))
            return;
        for (int i = 0; i < frames; ++i) {
            if (std::fabs(left[i]) > SoundFixture::Audible || std::fabs(right[i]) > SoundFixture::Audible) {
                // The time is stored before the tap disarms itself, so later blocks of the same
                // sound cannot overwrite it.
                f->at.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
                f->armed.store(false, std::memory_order_release);
                return;
            }
        }
    }
};

}

std::shared_ptr<PlaybackEngine> TimeToSound::serverEngine()
{
    PlaybackEngine::Options o;
    o.drivers = {QStringLiteral("pulseaudio")};
    auto engine = PlaybackEngine::create(o);
    engine->waitUntilReady();
    if (engine->outputName() == QLatin1String("pulseaudio"))
        return engine;
    std::printf("the engine did not reach the sound server (output %s)\n", qPrintable(engine->outputName()));
    return nullptr;
}

TimeToSound::Times TimeToSound::measure(PlaybackEngine& engine, const MonitorRecorder& recorder, int presses,
                                        const std::function<void()>& toRest, const std::function<void(int)>& press)
{
    Times times;
    FirstBlock first;
    engine.setRenderTap(&FirstBlock::tap, &first);
    for (int i = 0; i < presses; ++i) {
        toRest();
        if (!SoundFixture::waitFor([&] { return engine.isOutputResting(); }, 10s)) {
            times.stuck = true;
            break;
        }
        std::this_thread::sleep_for(150ms);
        // Cleared before arming, because the tap may write a new time as soon as it is armed.
        first.at.store(0);
        first.armed.store(true);
        const auto pressed = Clock::now();
        press(i);
        const std::int64_t from = recorder.framesBy(pressed);
        std::optional<Clock::time_point> at;
        SoundFixture::waitFor([&] { return (at = recorder.soundAt(from, SoundFixture::Audible)).has_value(); }, 3s);
        if (!at) {
            ++times.missed;
            continue;
        }
        times.heard.push_back(ms(*at - pressed));
        // A sound can be heard without a noted block, so rendered may hold fewer values than
        // heard.
        if (const auto r = first.at.load())
            times.rendered.push_back(ms(Clock::time_point(Clock::duration(r)) - pressed));
    }
    // The tap points at the local first, so it must be gone before this function returns.
    engine.setRenderTap(nullptr, nullptr);
    return times;
}

void TimeToSound::print(const char* what, std::vector<double> v, const char* unit)
{
    if (v.empty()) {
        std::printf("  %-38s no samples\n", what);
        return;
    }
    std::sort(v.begin(), v.end());
    std::printf("  %-38s median %6.2f ms   max %6.2f ms   min %6.2f ms   (%zu %s)\n", what, v[v.size() / 2], v.back(),
                v.front(), v.size(), unit);
}
