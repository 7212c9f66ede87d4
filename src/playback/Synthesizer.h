#pragma once

#include "playback/FluidApi.h"
#include "playback/Song.h"

#include <QString>
#include <QStringList>

#include <iterator>

// The FluidSynth synthesizer with a General MIDI SoundFont. Loading and
// program selection run off the audio thread; the event and render calls
// are the ones the audio callback makes.
class Synthesizer {
public:
    // Output gain. FluidSynth's own default of 0.2 leaves a four-voice
    // piano progression near -23 dBFS; this brings it to about -10 dBFS.
    static constexpr double DefaultGain = 0.9;

    // Debian's GM SoundFont, then the FluidR3 file it usually points at.
    static QStringList defaultSoundFonts();
    // The first candidate that exists; a runtime_error naming them all if none.
    static QString findSoundFont(const QStringList& candidates = defaultSoundFonts());

    // Creates the synthesizer with dynamic sample loading and loads the
    // SoundFont; throws std::runtime_error on failure, also when the
    // FluidSynth library cannot be loaded (the first synthesizer loads it).
    Synthesizer(int sampleRate, const QString& soundFont, double gain = DefaultGain, bool effects = true);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Not on the audio thread: with dynamic sample loading a program change
    // may read samples from disk. Channels already on their program are left;
    // channels without notes (`sounding` false) get no program, so that the
    // samples only they held are let go.
    void selectPrograms(const ChannelPrograms& programs, const std::array<bool, 16>& sounding);

    // Audio thread. Program changes are ignored here (see selectPrograms).
    void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) noexcept
    {
        const int ch = status & 0x0F;
        switch (status & 0xF0) {
        case 0x80: fl_->fluid_synth_noteoff(synth_, ch, data1); break;
        case 0x90: fl_->fluid_synth_noteon(synth_, ch, data1, data2); break;
        case 0xA0: fl_->fluid_synth_key_pressure(synth_, ch, data1, data2); break;
        case 0xB0: fl_->fluid_synth_cc(synth_, ch, data1, data2); break;
        case 0xD0: fl_->fluid_synth_channel_pressure(synth_, ch, data1); break;
        case 0xE0: fl_->fluid_synth_pitch_bend(synth_, ch, data1 | (data2 << 7)); break;
        default: break;
        }
    }
    void controller(int channel, int number, int value) noexcept
    {
        fl_->fluid_synth_cc(synth_, channel, number, value);
    }
    // Cuts every voice at once (a seek, a new song).
    void allSoundsOff() noexcept { fl_->fluid_synth_all_sounds_off(synth_, -1); }
    // Releases every note, letting it ring out (Stop, the end). The pedals a
    // file may have left down go up first (sustain, sostenuto and soft): the
    // first two would hold their notes through the release, an organ's for
    // ever.
    void releaseAll() noexcept;
    // Controllers, pitch bend and pressure back to their defaults on every channel.
    void resetControllers() noexcept;
    void render(float* left, float* right, int frames) noexcept
    {
        fl_->fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
    }

    // What each channel holds samples for; bank and program -2 for none.
    const ChannelPrograms& selectedPrograms() const { return selected_; }

    int activeVoices() const { return fl_->fluid_synth_get_active_voice_count(synth_); }
    QString soundFont() const { return soundFont_; }
    int sampleRate() const { return rate_; }

private:
    const FluidApi* fl_;
    int rate_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    QString soundFont_;
    ChannelPrograms selected_;
    static constexpr ChannelProgram NoProgram{-2, -2, -2};
    // Controllers that "reset all controllers" leaves alone, with the values
    // a fresh synthesizer gives them.
    static constexpr int KeptControllers[] = {7, 10, 91, 92, 93, 94, 95};
    int keptDefaults_[std::size(KeptControllers)] = {};
};
