#pragma once

#include <cstdint>

// Decides when an output may rest: once the song has stopped and what was
// rendered has stayed below RestLevel for a fifth of a second. Fed every
// rendered block on the audio thread; it neither locks nor allocates.
class RestWatch {
public:
    // -80 dBFS: a released note's tail has died away below it.
    static constexpr float RestLevel = 1e-4f;

    explicit RestWatch(int sampleRate) : restFrames_(std::int64_t(sampleRate) / 5) {}

    // After each block: whether the output may rest now. rendersSong is the
    // sequencer's word that the song still plays.
    bool rendered(const float* left, const float* right, int frames, bool rendersSong) noexcept;
    // A command for the sequencer came: the quiet counts from zero again.
    void restart() noexcept { quietFrames_ = 0; }

private:
    std::int64_t restFrames_;
    std::int64_t quietFrames_ = 0;
};
