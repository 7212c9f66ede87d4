#pragma once

#include <QString>

// Where the sequencer's audio goes. An output calls Sequencer::render from
// its own clock (a sound device, a timer thread, or a test's hand) from the
// moment it is created until it is destroyed.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual QString name() const = 0;
    virtual int sampleRate() const = 0;
    // Frames rendered per callback.
    virtual int periodFrames() const = 0;
};
