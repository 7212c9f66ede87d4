#pragma once

#include <QString>

// Where the sequencer's audio goes. An output calls Sequencer::render from
// its own clock (a sound device, a timer thread, or a test's hand) from the
// moment it is created until it is destroyed, or, for an output that rests,
// until it has nothing left to sound.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual QString name() const = 0;
    virtual int sampleRate() const = 0;
    // Frames rendered per callback.
    virtual int periodFrames() const = 0;

    // From the control thread after each command given to the sequencer: an
    // output at rest starts rendering again, so that the command is picked up.
    virtual void wake() {}
    // True while the output renders nothing because nothing sounds.
    virtual bool isResting() const { return false; }
    // True once the sound server has gone away; the output renders nothing
    // from then on and should be replaced.
    virtual bool isLost() const { return false; }
    // Times the device ran out of sound because rendering fell behind.
    virtual int underflows() const { return 0; }
};
