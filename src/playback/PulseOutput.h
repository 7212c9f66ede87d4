#pragma once

#include "playback/AudioOutput.h"
#include "playback/PulseApi.h"
#include "playback/RestWatch.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Sequencer;

// The sound server through libpulse (PulseAudio, or PipeWire's PulseAudio
// service): a playback stream whose write callback, on libpulse's own
// thread, renders the sequencer.
//
// At rest it costs nothing: once the song is stopped and the sound has died
// away, the callback pauses (corks) the stream and stops rendering; wake()
// resumes it, dropping what was left in the server's buffer so the next
// sound is not queued behind old silence. The stream stays open throughout,
// as reopening one can stall for a second on some servers.
class PulseOutput : public AudioOutput {
public:
    // Connects to the user's sound server (or the one PULSE_SERVER names)
    // and opens a paused stream. Null, with the reason in why, when the
    // library is missing or no server is ready within timeoutMs. onLost is
    // called once, on libpulse's thread, when the server goes away later.
    static std::unique_ptr<PulseOutput> open(Sequencer& sequencer, int sampleRate, int periodFrames, int timeoutMs,
                                             std::function<void()> onLost, QString* why = nullptr);
    ~PulseOutput() override;

    QString name() const override { return QStringLiteral("pulseaudio"); }
    int sampleRate() const override { return rate_; }
    int periodFrames() const override { return period_; }
    void wake() override;
    bool isResting() const override { return resting_.load(std::memory_order_acquire); }
    bool isLost() const override { return lost_.load(std::memory_order_acquire); }
    int underflows() const override { return underflows_.load(std::memory_order_relaxed); }

private:
    PulseOutput(Sequencer& sequencer, int sampleRate, int periodFrames);
    bool connect(int timeoutMs, QString* why);
    void markLost();
    static void contextChanged(pa_context* c, void* self);
    static void streamChanged(pa_stream* s, void* self);
    static void writable(pa_stream* s, size_t bytes, void* self);
    static void underflowed(pa_stream* s, void* self);
    static void resumed(pa_mainloop_api* api, void* self);
    static void timedOut(pa_mainloop_api* api, pa_time_event* e, const struct timeval* tv, void* self);
    void fill(pa_stream* s, size_t bytes) noexcept;
    void drop(pa_operation* op) const;

    const PulseApi* pa_ = nullptr;
    Sequencer& sequencer_;
    int rate_;
    int period_;
    std::function<void()> onLost_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool ready_ = false;       // both the context and the stream were ready once
    bool timedOut_ = false;    // the connection deadline passed
    // Written on libpulse's thread or under its lock.
    bool corked_ = true;
    RestWatch rest_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::atomic<bool> resting_{true};
    std::atomic<bool> lost_{false};
    std::atomic<int> underflows_{0};
};
