#include "playback/FluidAudioOutput.h"

#include "playback/FluidLog.h"
#include "playback/Sequencer.h"

int FluidAudioOutput::callback(void* data, int len, int, float*[], int nout, float* out[])
{
    if (nout < 2)
        return FLUID_FAILED;
    static_cast<Sequencer*>(data)->render(out[0], out[1], len);
    return FLUID_OK;
}

std::unique_ptr<FluidAudioOutput> FluidAudioOutput::open(const QString& driver, Sequencer& sequencer,
                                                         int sampleRate, int periodFrames)
{
    FluidLog::install();
    std::unique_ptr<FluidAudioOutput> out(new FluidAudioOutput);
    out->driverName_ = driver;
    out->rate_ = sampleRate;
    out->period_ = periodFrames;
    out->settings_ = new_fluid_settings();
    if (!out->settings_)
        return nullptr;
    fluid_settings_setstr(out->settings_, "audio.driver", driver.toLatin1().constData());
    fluid_settings_setnum(out->settings_, "synth.sample-rate", sampleRate);
    fluid_settings_setint(out->settings_, "audio.period-size", periodFrames);
    fluid_settings_setint(out->settings_, "audio.periods", 4);
    fluid_settings_setstr(out->settings_, "audio.pulseaudio.media-role", "music");
    out->driver_ = new_fluid_audio_driver2(out->settings_, &FluidAudioOutput::callback, &sequencer);
    if (!out->driver_)
        return nullptr;
    return out;
}

FluidAudioOutput::~FluidAudioOutput()
{
    if (driver_)
        delete_fluid_audio_driver(driver_);
    if (settings_)
        delete_fluid_settings(settings_);
}
