#include "playback/Synthesizer.h"

#include "playback/FluidLog.h"
#include "playback/LoadTrace.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

QStringList Synthesizer::defaultSoundFonts()
{
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")};
}

QString Synthesizer::findSoundFont(const QStringList& candidates)
{
    for (const QString& c : candidates) {
        if (QFileInfo(c).isFile())
            return c;
    }
    throw std::runtime_error(
        QCoreApplication::translate("Synthesizer", "No General MIDI SoundFont is installed (looked for %1); install the package fluid-soundfont-gm")
            .arg(candidates.join(QCoreApplication::translate("Synthesizer", " and ")))
            .toStdString());
}

Synthesizer::Synthesizer(int sampleRate, const QString& soundFont, double gain, bool effects)
    : fl_(&FluidApi::get())
    , rate_(sampleRate)
    , soundFont_(soundFont)
{
    FluidLog::install(*fl_);
    settings_ = fl_->new_fluid_settings();
    if (!settings_)
        throw std::runtime_error(QCoreApplication::translate("Synthesizer", "Cannot create the synthesizer's settings").toStdString());
    fl_->fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fl_->fluid_settings_setnum(settings_, "synth.gain", gain);
    // Only the samples of selected programs are held in memory.
    fl_->fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fl_->fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fl_->fluid_settings_setint(settings_, "synth.reverb.active", effects ? 1 : 0);
    fl_->fluid_settings_setint(settings_, "synth.chorus.active", effects ? 1 : 0);
    synth_ = fl_->new_fluid_synth(settings_);
    if (!synth_) {
        fl_->delete_fluid_settings(settings_);
        throw std::runtime_error(QCoreApplication::translate("Synthesizer", "Cannot create the FluidSynth synthesizer").toStdString());
    }
    // The presets are not selected on loading: that would read the samples
    // of the piano and of the drum kit (channel 10) on every channel, and the
    // drum kit alone holds some ten megabytes. Only the first channel gets its
    // piano until a song asks for more.
    if (fl_->fluid_synth_sfload(synth_, soundFont.toLocal8Bit().constData(), 0) == FLUID_FAILED) {
        fl_->delete_fluid_synth(synth_);
        fl_->delete_fluid_settings(settings_);
        throw std::runtime_error(
            QCoreApplication::translate("Synthesizer", "Cannot load the SoundFont \"%1\"").arg(soundFont).toStdString());
    }
    LoadTrace::mark("SoundFont read");
    for (std::size_t i = 0; i < std::size(KeptControllers); ++i) {
        int value = 0;
        fl_->fluid_synth_get_cc(synth_, 0, KeptControllers[i], &value);
        keptDefaults_[i] = value;
    }
    for (int ch = 1; ch < 16; ++ch)
        selected_[std::size_t(ch)] = NoProgram;
    fl_->fluid_synth_program_change(synth_, 0, 0);
    selected_[0] = {0, 0, 0};
    LoadTrace::mark("piano samples loaded");
}

Synthesizer::~Synthesizer()
{
    fl_->delete_fluid_synth(synth_);
    fl_->delete_fluid_settings(settings_);
}

void Synthesizer::selectPrograms(const ChannelPrograms& programs, const std::array<bool, 16>& sounding)
{
    for (int ch = 0; ch < 16; ++ch) {
        if (!sounding[std::size_t(ch)]) {
            if (selected_[std::size_t(ch)] != NoProgram)
                fl_->fluid_synth_unset_program(synth_, ch);
            selected_[std::size_t(ch)] = NoProgram;
            continue;
        }
        ChannelProgram want = programs[ch];
        // Unset values are the power-on defaults.
        if (want.bankMsb < 0) want.bankMsb = 0;
        if (want.bankLsb < 0) want.bankLsb = 0;
        if (want.program < 0) want.program = 0;
        if (want == selected_[ch])
            continue;
        // Sent as the messages would be, so FluidSynth applies its own bank
        // rules (the drum channel keeps its percussion bank).
        fl_->fluid_synth_cc(synth_, ch, 0, want.bankMsb);
        fl_->fluid_synth_cc(synth_, ch, 32, want.bankLsb);
        fl_->fluid_synth_program_change(synth_, ch, want.program);
        selected_[ch] = want;
    }
}

void Synthesizer::releaseAll() noexcept
{
    // Lifted before the notes are let go, or the pedals would catch them.
    for (int ch = 0; ch < 16; ++ch)
        for (int pedal : {64, 66, 67})
            fl_->fluid_synth_cc(synth_, ch, pedal, 0);
    fl_->fluid_synth_all_notes_off(synth_, -1);
}

void Synthesizer::resetControllers() noexcept
{
    for (int ch = 0; ch < 16; ++ch) {
        fl_->fluid_synth_cc(synth_, ch, 121, 0);
        for (std::size_t i = 0; i < std::size(KeptControllers); ++i)
            fl_->fluid_synth_cc(synth_, ch, KeptControllers[i], keptDefaults_[i]);
    }
}
