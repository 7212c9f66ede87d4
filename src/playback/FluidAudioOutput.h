#pragma once

#include "playback/AudioOutput.h"
#include "playback/FluidApi.h"

#include <memory>

class Sequencer;

// A sound device through FluidSynth's callback-mode driver: the driver's
// thread asks the sequencer for every period.
class FluidAudioOutput : public AudioOutput {
public:
    // Opens the named FluidSynth driver ("pulseaudio", "alsa", ...); null
    // when it cannot be opened, also when the FluidSynth library cannot be
    // loaded. FluidSynth tries only the driver it is given.
    static std::unique_ptr<FluidAudioOutput> open(const QString& driver, Sequencer& sequencer,
                                                  int sampleRate, int periodFrames);
    ~FluidAudioOutput() override;

    QString name() const override { return driverName_; }
    int sampleRate() const override { return rate_; }
    int periodFrames() const override { return period_; }

private:
    FluidAudioOutput() = default;
    static int callback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

    const FluidApi* fl_ = nullptr;
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    QString driverName_;
    int rate_ = 0;
    int period_ = 0;
};
