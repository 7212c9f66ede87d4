#include "playback/PlaybackEngine.h"

#include "playback/FluidAudioOutput.h"
#include "playback/LoadTrace.h"
#include "playback/ManualOutput.h"
#include "playback/PulseOutput.h"
#include "playback/SilentOutput.h"
#include "playback/Synthesizer.h"

#include <QLoggingCategory>

#include <chrono>
#include <stdexcept>
#include <system_error>

Q_LOGGING_CATEGORY(lcSound, "vorelle.playback.sound", QtWarningMsg)

namespace {

// How long a sound server may take to accept the program: at start-up, on
// the loading thread, and when Play calls it back after it went away.
constexpr int ConnectMs = 3000;
constexpr int ReconnectMs = 1000;

// Asked for when shown, not at start-up, so that they follow the chosen language.
QString noDeviceMessage()
{
    return PlaybackEngine::tr(
    "No sound device could be opened, so the progressions will play silently. Check that the computer's "
    "sound is working and restart the program to hear them.");
}
QString deviceLostMessage()
{
    return PlaybackEngine::tr(
    "The sound device stopped working, so the progressions will play silently. Check that the "
    "computer's sound is working; the program tries it again each time Play is pressed.");
}

} // namespace

std::shared_ptr<PlaybackEngine> PlaybackEngine::createDefault()
{
    return create(Options{});
}

std::shared_ptr<PlaybackEngine> PlaybackEngine::createManual(Synth synth, int sampleRate)
{
    Options o;
    o.synth = synth;
    o.output = Output::Manual;
    o.sampleRate = sampleRate;
    return create(o);
}

std::shared_ptr<PlaybackEngine> PlaybackEngine::create(const Options& options)
{
    return std::shared_ptr<PlaybackEngine>(new PlaybackEngine(options));
}

PlaybackEngine::PlaybackEngine(const Options& options)
    : options_(options)
{
    if (options_.soundFonts.isEmpty())
        options_.soundFonts = Synthesizer::defaultSoundFonts();
    if (options_.gain < 0)
        options_.gain = Synthesizer::DefaultGain;
    if (options_.output == Output::Manual) {
        auto manual = std::make_unique<ManualOutput>(sequencer_, options_.sampleRate);
        manual_ = manual.get();
        output_ = std::move(manual);
    }
    if (options_.output == Output::Manual && options_.synth == Synth::None) {
        ready_ = true;  // nothing to load
        loaderStarted_ = true;
        return;
    }
    if (options_.output == Output::Device && LoadTrace::enabled())
        sequencer_.setTap(&LoadTrace::firstSoundTap, nullptr);
    // Opening FluidSynth maps some forty libraries under the dynamic
    // loader's lock, which the window's own plugin loading would wait for,
    // and reading the SoundFont takes a core: both wait until the window is
    // up. Dropped if the engine is gone by then.
    QMetaObject::invokeMethod(this, &PlaybackEngine::startLoading, Qt::QueuedConnection);
}

void PlaybackEngine::startLoading()
{
    if (loaderStarted_)
        return;
    loaderStarted_ = true;
    loader_ = std::thread([this] { prepare(); });
}

PlaybackEngine::~PlaybackEngine()
{
    if (loader_.joinable())
        loader_.join();
    // The output calls into the sequencer and the synthesizer: it goes first.
    output_.reset();
    sequencer_.setSynthesizer(nullptr);
    synth_.reset();
    LoadTrace::reportFirstSound();
}

void PlaybackEngine::prepare()
{
    LoadTrace::mark("loading started");
    // The sound server's handshake and the SoundFont's reading overlap: the
    // output is opened on a thread of its own meanwhile.
    std::thread connecting;
    bool connectAfter = false;
    if (options_.output != Output::Manual) {
        try {
            connecting = std::thread([this] { connectOutput(); });
        } catch (const std::system_error&) {
            connectAfter = true;  // no second thread: after the SoundFont, below
        }
    }

    QString error;
    if (options_.synth == Synth::SoundFont) {
        const auto t0 = std::chrono::steady_clock::now();
        try {
            synth_ = std::make_unique<Synthesizer>(options_.sampleRate, Synthesizer::findSoundFont(options_.soundFonts),
                                                   options_.gain, options_.effects);
            sequencer_.setSynthesizer(synth_.get());
            selectFirstSongPrograms();
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        loadMs_.store(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (connecting.joinable())
        connecting.join();
    if (connectAfter)
        connectOutput();
    {
        std::lock_guard lock(mutex_);
        loadError_ = error;
        ready_ = true;
    }
    readyChanged_.notify_all();
}

void PlaybackEngine::selectFirstSongPrograms()
{
    // The song opened while the SoundFont was loading has its samples read
    // here, before Play needs them. Once synthReady_ is set, open() selects
    // programs itself, so the two never select at the same time.
    std::shared_ptr<const Song> done;
    for (;;) {
        std::shared_ptr<const Song> song;
        {
            std::lock_guard lock(programsMutex_);
            if (songBeforeSynth_ == done) {
                songBeforeSynth_.reset();
                synthReady_.store(true, std::memory_order_release);
                break;
            }
            song = songBeforeSynth_;
        }
        if (song)
            synth_->selectPrograms(song->programsAt(0), song->channelsWithNotes());
        done = std::move(song);
    }
    LoadTrace::mark("first question's programs loaded");
}

void PlaybackEngine::connectOutput()
{
    std::unique_ptr<AudioOutput> out;
    if (options_.output == Output::Device)
        out = openDevice(options_.drivers, ConnectMs);
    QString unavailable;
    if (!out) {
        out = std::make_unique<SilentOutput>(sequencer_, options_.sampleRate, options_.periodFrames);
        if (options_.output == Output::Device)
            unavailable = noDeviceMessage();
    }
    {
        std::lock_guard lock(mutex_);
        output_ = std::move(out);
        unavailable_ = unavailable;
    }
    LoadTrace::mark("output connected");
    if (!unavailable.isEmpty())
        emit audioUnavailable(unavailable);
}

std::unique_ptr<AudioOutput> PlaybackEngine::openDevice(const QStringList& drivers, int timeoutMs)
{
    for (const QString& driver : drivers) {
        std::unique_ptr<AudioOutput> out;
        if (driver == QLatin1String("pulseaudio")) {
            // Our own stream rather than FluidSynth's driver: it can be
            // paused while nothing sounds. Called back on libpulse's thread.
            QString why;
            out = PulseOutput::open(
                sequencer_, options_.sampleRate, options_.periodFrames, timeoutMs,
                [this] { QMetaObject::invokeMethod(this, &PlaybackEngine::replaceLostOutput, Qt::QueuedConnection); },
                &why);
            if (!out)
                qCInfo(lcSound, "No PulseAudio server: %s", qUtf8Printable(why));
        } else {
            out = FluidAudioOutput::open(driver, sequencer_, options_.sampleRate, options_.periodFrames);
        }
        if (out)
            return out;
    }
    return nullptr;
}

void PlaybackEngine::wakeOutput()
{
    std::lock_guard lock(mutex_);
    if (output_)
        output_->wake();
}

void PlaybackEngine::replaceLostOutput()
{
    std::unique_ptr<AudioOutput> lost;
    {
        std::lock_guard lock(mutex_);
        if (!output_ || !output_->isLost())
            return;
        lost = std::move(output_);
    }
    qCWarning(lcSound, "The sound server went away; playing silently until Play reaches it again");
    // The lost output's thread ends before another output renders the sequencer.
    lost.reset();
    auto silent = std::make_unique<SilentOutput>(sequencer_, options_.sampleRate, options_.periodFrames);
    std::lock_guard lock(mutex_);
    output_ = std::move(silent);
    deviceLost_ = true;
}

void PlaybackEngine::reconnectIfLost()
{
    // The lost output's own report may still be queued.
    replaceLostOutput();
    {
        std::lock_guard lock(mutex_);
        if (!deviceLost_)
            return;
    }
    // Bounded: a server that is down refuses at once, one that hangs is
    // given ReconnectMs. Only the server is called again (only it is ever
    // lost), not the other drivers.
    std::unique_ptr<AudioOutput> out = openDevice({QStringLiteral("pulseaudio")}, ReconnectMs);
    if (!out) {
        {
            std::lock_guard lock(mutex_);
            unavailable_ = deviceLostMessage();
        }
        // After the press has been handled, not inside it.
        QMetaObject::invokeMethod(
            this, [this] { emit audioUnavailable(deviceLostMessage()); }, Qt::QueuedConnection);
        return;
    }
    std::unique_ptr<AudioOutput> silent;
    {
        std::lock_guard lock(mutex_);
        silent = std::move(output_);
    }
    silent.reset();  // its thread ends before the new output renders
    std::lock_guard lock(mutex_);
    output_ = std::move(out);
    unavailable_.clear();
    deviceLost_ = false;
}

void PlaybackEngine::waitUntilReady()
{
    startLoading();
    std::unique_lock lock(mutex_);
    readyChanged_.wait(lock, [this] { return ready_; });
    if (!loadError_.isEmpty())
        throw std::runtime_error(loadError_.toStdString());
}

int PlaybackEngine::periodFrames() const
{
    std::lock_guard lock(mutex_);
    return output_ ? output_->periodFrames() : options_.periodFrames;
}

QString PlaybackEngine::outputName() const
{
    std::lock_guard lock(mutex_);
    return output_ ? output_->name() : QString();
}

QString PlaybackEngine::audioUnavailableMessage() const
{
    std::lock_guard lock(mutex_);
    return unavailable_;
}

bool PlaybackEngine::isOutputResting() const
{
    std::lock_guard lock(mutex_);
    return output_ && output_->isResting();
}

int PlaybackEngine::outputUnderflows() const
{
    std::lock_guard lock(mutex_);
    return output_ ? output_->underflows() : 0;
}

void PlaybackEngine::selectPrograms(std::int64_t frame)
{
    if (synthReady() && sequencer_.song())
        synth_->selectPrograms(sequencer_.song()->programsAt(frame), sequencer_.song()->channelsWithNotes());
}

std::optional<ChannelPrograms> PlaybackEngine::loadedPrograms() const
{
    if (!synthReady())
        return std::nullopt;
    return synth_->selectedPrograms();
}

void PlaybackEngine::open(const MidiFile& file, double speed)
{
    // The speed is built into the song's timeline here, on this thread: the
    // audio callback plays it like any other.
    auto song = std::make_shared<const Song>(file, options_.sampleRate, speed);
    sequencer_.setSong(song);
    // Programs are chosen here rather than while playing: with dynamic
    // sample loading a program change reads samples from disk. Before the
    // SoundFont is in, the loading thread does it once it is.
    bool deferred = false;
    {
        std::lock_guard lock(programsMutex_);
        deferred = !synthReady();
        if (deferred)
            songBeforeSynth_ = std::move(song);
    }
    if (!deferred)
        selectPrograms(0);
    wakeOutput();
}

void PlaybackEngine::close()
{
    sequencer_.setSong(nullptr);
    wakeOutput();
}

void PlaybackEngine::play()
{
    if (!isOpen())
        return;
    waitUntilReady();
    reconnectIfLost();
    selectPrograms(sequencer_.positionFrames());
    sequencer_.play();
    wakeOutput();
}

void PlaybackEngine::stop()
{
    sequencer_.stop();
    wakeOutput();
}

void PlaybackEngine::seekMs(std::int64_t ms)
{
    if (!isOpen())
        return;
    const std::int64_t frame = sequencer_.song()->msToFrame(ms);
    selectPrograms(frame);
    sequencer_.seek(frame);
    wakeOutput();
}

std::int64_t PlaybackEngine::positionMs() const
{
    const auto& song = sequencer_.song();
    return song ? song->frameToMs(sequencer_.positionFrames()) : 0;
}

std::int64_t PlaybackEngine::lengthMs() const
{
    const auto& song = sequencer_.song();
    return song ? song->lengthMs() : 0;
}

void PlaybackEngine::renderFrames(std::int64_t frames, AudioBuffer* capture)
{
    if (!manual_)
        throw std::logic_error("renderFrames needs an engine with the manual output");
    manual_->render(frames, capture);
}

void PlaybackEngine::advanceMs(std::int64_t ms)
{
    // Kept as a running total so that many small steps add up exactly.
    manualMs_ += ms;
    const std::int64_t target = manualMs_ * options_.sampleRate / 1000;
    renderFrames(target - manualFramesForMs_);
    manualFramesForMs_ = target;
}

AudioBuffer PlaybackEngine::renderOffline(const MidiFile& file, std::int64_t tailMs, int sampleRate)
{
    auto engine = createManual(Synth::SoundFont, sampleRate);
    engine->open(file);
    engine->play();
    AudioBuffer out;
    out.sampleRate = sampleRate;
    const std::int64_t length = engine->sequencer_.song()->lengthFrames();
    engine->renderFrames(length, &out);
    // Whatever is left (one block at most) and the ring-out.
    while (engine->isPlaying())
        engine->renderFrames(ManualOutput::BlockFrames, &out);
    engine->renderFrames(tailMs * sampleRate / 1000, &out);
    return out;
}
