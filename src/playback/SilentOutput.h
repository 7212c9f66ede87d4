#pragma once

#include "playback/AudioOutput.h"

#include <atomic>
#include <thread>
#include <vector>

class Sequencer;

// Stands in for a sound device when none can be opened: a thread renders
// period after period in step with the real-time clock and drops the
// audio, so positions advance exactly as they would with sound.
class SilentOutput : public AudioOutput {
public:
    SilentOutput(Sequencer& sequencer, int sampleRate, int periodFrames);
    ~SilentOutput() override;

    QString name() const override { return QStringLiteral("silent"); }
    int sampleRate() const override { return rate_; }
    int periodFrames() const override { return period_; }

private:
    void run();

    Sequencer& sequencer_;
    int rate_;
    int period_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::atomic<bool> quit_{false};
    std::thread thread_;
};
