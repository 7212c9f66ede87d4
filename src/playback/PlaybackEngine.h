#pragma once

#include "playback/AudioBuffer.h"
#include "playback/MidiFile.h"
#include "playback/Sequencer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class AudioOutput;
class ManualOutput;
class Synthesizer;

// MIDI playback: a sequencer feeding a FluidSynth synthesizer, heard
// through an audio output. All calls come from one thread (the user
// interface's); the audio runs on the output's own clock.
//
// The FluidSynth library and the SoundFont are loaded on a background
// thread, so creating an engine never blocks. The thread starts on the
// creating thread's next turn of its event loop, so that it does not compete
// with building and showing the window, or at the first call that needs it
// (play(), waitUntilReady()), whichever comes first; play() waits for the
// loading only if it is not done yet. The output is connected on a second
// thread meanwhile, and a song opened before the SoundFont is in has its
// programs' samples read by the loading thread, before Play asks for them.
//
// Tests build an engine whose clock they move themselves:
//     auto engine = PlaybackEngine::createManual();          // no SoundFont
//     TMediaPlayer player(nullptr, engine);
//     ... player.performAction(TMediaPlayer::btPlay);
//     engine->advanceMs(250);                                // no waiting
// and createManual(PlaybackEngine::Synth::SoundFont) when they need the
// real synthesizer's audio, captured with renderFrames().
class PlaybackEngine : public QObject {
    Q_OBJECT

public:
    enum class Synth { None, SoundFont };
    enum class Output {
        Device,  // the sound server: PulseAudio, then ALSA, else Silent
        Silent,  // a real-time clock, no sound
        Manual   // the caller's clock: renderFrames() and advanceMs()
    };
    struct Options {
        Synth synth = Synth::SoundFont;
        Output output = Output::Device;
        int sampleRate = 44100;
        int periodFrames = 256;
        QStringList soundFonts;     // empty: Debian's GM SoundFonts
        QStringList drivers = {QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
        double gain = -1;           // below 0: Synthesizer::DefaultGain
        bool effects = true;        // reverb and chorus
    };

    // The program's engine: real audio, the GM SoundFont.
    static std::shared_ptr<PlaybackEngine> createDefault();
    // The caller's clock; no SoundFont at all unless asked for.
    static std::shared_ptr<PlaybackEngine> createManual(Synth synth = Synth::None, int sampleRate = 44100);
    static std::shared_ptr<PlaybackEngine> create(const Options& options);

    ~PlaybackEngine() override;

    // Replaces the open song; the new one stands stopped at its start. At a
    // speed other than 1 the file plays that much faster or slower at the
    // same pitch, and positions and lengths are those of that performance.
    void open(const MidiFile& file, double speed = 1.0);
    void close();
    bool isOpen() const { return sequencer_.song() != nullptr; }
    // The open song's timeline; null when nothing is open.
    const std::shared_ptr<const Song>& song() const { return sequencer_.song(); }

    // Plays from the current position; at the end it stays at the end.
    // Throws std::runtime_error when the synthesizer could not be loaded.
    void play();
    void stop();
    void seekMs(std::int64_t ms);
    bool isPlaying() const { return sequencer_.isPlaying(); }
    std::int64_t positionMs() const;
    std::int64_t lengthMs() const;

    // Blocks until the SoundFont is loaded and the output opened; throws
    // the load error, if any.
    void waitUntilReady();
    int sampleRate() const { return options_.sampleRate; }
    // Frames per audio callback of the output in use (after waitUntilReady).
    int periodFrames() const;
    QString outputName() const;
    // Empty while a sound device plays; the student's warning otherwise.
    QString audioUnavailableMessage() const;
    // True while the output renders nothing because nothing sounds (the
    // sound server's stream paused); outputs that never rest say false.
    bool isOutputResting() const;
    // Times the output ran out of sound because rendering fell behind.
    int outputUnderflows() const;
    double soundFontLoadMs() const { return loadMs_.load(); }
    // The programs whose samples the synthesizer holds, channel by channel
    // (bank and program -2 for none); nothing before the SoundFont is in.
    std::optional<ChannelPrograms> loadedPrograms() const;

    // Manual output only (std::logic_error otherwise): moves the clock on,
    // rendering on the calling thread, optionally capturing the audio.
    void renderFrames(std::int64_t frames, AudioBuffer* capture = nullptr);
    void advanceMs(std::int64_t ms);

    // Called with every rendered block on the audio thread (measurements).
    void setRenderTap(Sequencer::Tap tap, void* context) { sequencer_.setTap(tap, context); }

    // Renders a whole file with the synthesizer as fast as it goes, plus a
    // tail for the last notes to ring out.
    static AudioBuffer renderOffline(const MidiFile& file, std::int64_t tailMs = 1000,
                                     int sampleRate = 44100);

signals:
    // From the loading thread when no sound device could be opened and the
    // silent output took over; from play() when the sound server went away
    // and could not be reached again.
    void audioUnavailable(const QString& message);

private:
    explicit PlaybackEngine(const Options& options);
    void startLoading();          // once; on the calling (user-interface) thread
    void prepare();               // the loading thread's work
    void connectOutput();         // beside the SoundFont's loading
    void selectFirstSongPrograms();  // loading thread, then synthReady_
    void selectPrograms(std::int64_t frame);
    // The first of the drivers that opens; null if none does.
    std::unique_ptr<AudioOutput> openDevice(const QStringList& drivers, int timeoutMs);
    void wakeOutput();
    void replaceLostOutput();     // user-interface thread, queued by the output
    void reconnectIfLost();
    bool synthReady() const { return synthReady_.load(std::memory_order_acquire); }

    Options options_;
    Sequencer sequencer_;
    std::unique_ptr<Synthesizer> synth_;
    std::unique_ptr<AudioOutput> output_;
    ManualOutput* manual_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    bool ready_ = false;
    QString loadError_;
    QString unavailable_;
    bool deviceLost_ = false;     // the sound server went away; play() calls it again
    std::atomic<bool> synthReady_{false};
    std::mutex programsMutex_;    // songBeforeSynth_ and the setting of synthReady_
    std::shared_ptr<const Song> songBeforeSynth_;
    std::atomic<double> loadMs_{0};
    std::thread loader_;
    bool loaderStarted_ = false;

    std::int64_t manualMs_ = 0;
    std::int64_t manualFramesForMs_ = 0;
};
