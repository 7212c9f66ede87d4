#pragma once

#include "playback/Song.h"
#include "playback/TripleBuffer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Synthesizer;

// Plays a Song into the synthesizer from inside the audio callback.
//
// The control side (one thread, the user interface's) posts whole states
// through a lock-free triple buffer; the audio side picks up the newest at
// the start of each callback, so render() never locks, allocates or waits.
// Songs are kept alive on the control side until the audio side has moved
// past them.
class Sequencer {
public:
    Sequencer() = default;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // ---- control side
    // A new song, stopped at its start; null plays nothing.
    void setSong(std::shared_ptr<const Song> song);
    const std::shared_ptr<const Song>& song() const { return song_; }
    void play();
    void stop();
    // Clamped to the song; keeps playing or stopped as it was.
    void seek(std::int64_t frame);
    // Where the song stands; a command not yet picked up by the audio side
    // already shows here.
    std::int64_t positionFrames() const;
    bool isPlaying() const;
    // The synthesizer once it is loaded (any thread); without one the clock
    // runs and the output is silence.
    void setSynthesizer(Synthesizer* synth) { synth_.store(synth, std::memory_order_release); }

    // Called with every rendered block, on the audio thread (measurements).
    using Tap = void (*)(void* context, const float* left, const float* right, int frames);
    void setTap(Tap tap, void* context);

    // ---- audio side
    void render(float* left, float* right, int frames) noexcept;
    // Whether the song was playing at the end of the last render().
    bool rendersSong() const noexcept { return playing_; }

private:
    struct Request {
        const Song* song = nullptr;
        std::uint64_t songSerial = 0;
        std::int64_t seekFrame = 0;
        std::uint64_t seekSerial = 0;
        bool playing = false;
        std::uint64_t playSerial = 0;
        std::uint64_t serial = 0;
    };

    // A released note rings out for at most this long; whatever the
    // SoundFont still sounds then is cut, so that the output comes to rest.
    static constexpr int RingOutSeconds = 3;

    void post();
    void apply(const Request& r, Synthesizer* synth) noexcept;
    void release(Synthesizer* synth) noexcept;
    void chase(Synthesizer* synth) noexcept;

    // control side
    std::shared_ptr<const Song> song_;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<const Song>>> retired_;
    Request wanted_;
    std::uint64_t serial_ = 0;
    std::uint64_t positionSerial_ = 0;
    std::int64_t expectedPosition_ = 0;

    TripleBuffer<Request> mailbox_;
    std::atomic<Synthesizer*> synth_{nullptr};
    std::atomic<Tap> tap_{nullptr};
    std::atomic<void*> tapContext_{nullptr};

    // audio side, published for the control side
    std::atomic<std::uint64_t> applied_{0};
    std::atomic<std::int64_t> publishedPosition_{0};
    std::atomic<bool> publishedPlaying_{false};

    // audio side
    Request current_;
    const Song* playingSong_ = nullptr;
    std::int64_t position_ = 0;
    std::size_t next_ = 0;
    bool playing_ = false;
    std::int64_t ringOutLeft_ = 0;  // frames until the cut; 0 when none is due
};
