#include "playback/FluidAudioOutput.h"

#include "playback/FluidLog.h"
#include "playback/Sequencer.h"

#include <stdexcept>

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
    const FluidApi* fl = nullptr;
    try {
        fl = &FluidApi::get();
    } catch (const std::runtime_error&) {
        return nullptr;  // the synthesizer reports why when Play is pressed
    }
    FluidLog::install(*fl);
    std::unique_ptr<FluidAudioOutput> out(new FluidAudioOutput);
    out->fl_ = fl;
    out->driverName_ = driver;
    out->rate_ = sampleRate;
    out->period_ = periodFrames;
    out->settings_ = fl->new_fluid_settings();
    if (!out->settings_)
        return nullptr;
    fl->fluid_settings_setstr(out->settings_, "audio.driver", driver.toLatin1().constData());
    fl->fluid_settings_setnum(out->settings_, "synth.sample-rate", sampleRate);
    fl->fluid_settings_setint(out->settings_, "audio.period-size", periodFrames);
    fl->fluid_settings_setint(out->settings_, "audio.periods", 4);
    // FluidSynth's PulseAudio driver passes a media role by setenv(), which
    // races with the user-interface thread reading the environment (a crash
    // at start-up, now and then). With an empty role it leaves the
    // environment alone; the stream then carries no role.
    fl->fluid_settings_setstr(out->settings_, "audio.pulseaudio.media-role", "");
    out->driver_ = fl->new_fluid_audio_driver2(out->settings_, &FluidAudioOutput::callback, &sequencer);
    if (!out->driver_)
        return nullptr;
    return out;
}

FluidAudioOutput::~FluidAudioOutput()
{
    if (driver_)
        fl_->delete_fluid_audio_driver(driver_);
    if (settings_)
        fl_->delete_fluid_settings(settings_);
}
