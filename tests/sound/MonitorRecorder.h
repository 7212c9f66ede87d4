#pragma once

#include "playback/AudioBuffer.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct pa_simple;

// Records a sound server's sink monitor on a thread of its own, in small
// blocks, noting when each block arrived, so that a sound can be placed in
// time as well as analysed.
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int BlockFrames = 64;

    // Throws std::runtime_error when the server cannot be reached.
    MonitorRecorder(const QString& server, const QString& source = QStringLiteral("vorelle.monitor"),
                    int sampleRate = 44100);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Everything recorded so far.
    AudioBuffer recording() const;
    std::int64_t frames() const;
    // Frames recorded by the given time (the blocks that arrived by then).
    std::int64_t framesBy(Clock::time_point t) const;
    // When the first frame at or after `from` louder than the threshold was
    // at the monitor (its block's arrival less the frames after it), or
    // nothing if none has arrived.
    std::optional<Clock::time_point> soundAt(std::int64_t from, float threshold) const;
    // False once the server has gone away.
    bool isRecording() const { return running_.load(); }

private:
    void run();

    int rate_;
    pa_simple* simple_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<float> samples_;                   // interleaved stereo
    std::vector<Clock::time_point> arrivals_;      // one per block
    std::atomic<bool> quit_{false};
    std::atomic<bool> running_{true};
    std::thread thread_;
};
