#pragma once

#include "playback/AudioBuffer.h"
#include "playback/AudioOutput.h"
#include "playback/RestWatch.h"

#include <cstdint>
#include <vector>

class Sequencer;

// An output whose clock is the caller: nothing is rendered until render()
// is called, on the caller's thread, as fast as it can go. Tests use it to
// move playback forward without waiting; offline rendering uses it to fill
// buffers and files. It renders whenever asked, but says when a sound
// server's output would rest, by the same rule.
class ManualOutput : public AudioOutput {
public:
    static constexpr int BlockFrames = 512;

    ManualOutput(Sequencer& sequencer, int sampleRate);

    QString name() const override { return QStringLiteral("manual"); }
    int sampleRate() const override { return rate_; }
    int periodFrames() const override { return BlockFrames; }
    void wake() override;
    bool isResting() const override { return resting_; }

    // Renders the frames in blocks of BlockFrames (the last one shorter);
    // appends them to capture when given.
    void render(std::int64_t frames, AudioBuffer* capture = nullptr);
    std::int64_t renderedFrames() const { return rendered_; }

private:
    Sequencer& sequencer_;
    int rate_;
    std::int64_t rendered_ = 0;
    std::vector<float> left_;
    std::vector<float> right_;
    RestWatch rest_;
    bool resting_ = true;
};
