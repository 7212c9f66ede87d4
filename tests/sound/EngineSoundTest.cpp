// The playback engine through a real sound server (PulseAudio with a null
// sink, started by scripts/start-pulse.sh), heard at the sink's monitor:
// what it plays, that its stream rests when nothing sounds, and what
// happens when the server goes away.

#include "MonitorRecorder.h"
#include "SoundCheck.h"
#include "SoundFixture.h"
#include "SoundServer.h"
#include "SmfBuilder.h"

#include "playback/PlaybackEngine.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using SoundFixture::Audible;
using SoundFixture::StreamName;
using SoundFixture::waitFor;

// The engines live in local variables of the test bodies, so a test lets go of its engine before
// the fixture's server is destroyed.
class EngineSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORELLE_START_SOUND_SERVER(server_);
        // libpulse reads it when a context connects.
        qputenv("PULSE_SERVER", server_.address().toUtf8());
        file_ = MidiFile::parse(SoundFixture::progression(), QStringLiteral("progression.mid"));
    }

    // PulseAudio is the only driver offered, so outputName() tells a live connection
    // ("pulseaudio") from the fallback ("silent"). Waiting until the engine is ready lets a test
    // check that name straight away.
    std::shared_ptr<PlaybackEngine> deviceEngine()
    {
        PlaybackEngine::Options o;
        o.drivers = {QStringLiteral("pulseaudio")};
        auto engine = PlaybackEngine::create(o);
        engine->waitUntilReady();
        return engine;
    }

    // The engine's own word is not enough: the server must also list the stream and report it
    // corked. A stream the server does not list counts as not resting.
    bool resting(PlaybackEngine& engine)
    {
        const auto s = server_.stream(StreamName);
        return engine.isOutputResting() && s && s->corked;
    }

    SoundServer server_{SoundServer::Kind::PulseAudio, SoundFixture::serverFolder(QStringLiteral("engine"))};
    MidiFile file_;
};

} // namespace

TEST_F(EngineSound, PlaysTheFileAndRestsOnceTheSoundHasDiedAway)
{
    MonitorRecorder recorder(server_.address());
    auto engine = deviceEngine();
    ASSERT_EQ(engine->outputName(), QStringLiteral("pulseaudio"));
    engine->open(file_);
    EXPECT_TRUE(waitFor([&] { return resting(*engine); }, 5s)) << "the stream does not rest before the first Play";

    // A repeated pass starts with the song at its end, so every pass but the first seeks back to
    // 0.
    bool first = true;
    const QStringList problems = SoundFixture::checkedPass(
        [&] {
            // Taken before play(), so that the search for onsets starts in this pass and not in
            // the sound of an earlier one, which the same recording still holds.
            const std::int64_t from = recorder.frames();
            if (!std::exchange(first, false))
                engine->seekMs(0);
            engine->play();
            if (!waitFor([&] { return !engine->isPlaying(); }, 20s))
                return QStringList{QStringLiteral("the song did not end")};
            // Waiting for rest lets the last chord die away into the recording before it is
            // compared, and gives a further pass silence to start from.
            EXPECT_TRUE(waitFor([&] { return resting(*engine); }, 10s)) << "the stream still runs after the song ended";
            return SoundCheck::compare(recorder.recording(), file_, from);
        },
        [&] { return engine->outputUnderflows(); });
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString() << " ("
                                    << engine->outputUnderflows() << " underflows in all)";

    // Play again: the same stream resumes (no new one) and sounds.
    const auto before = server_.stream(StreamName);
    ASSERT_TRUE(before);
    const std::int64_t again = recorder.frames();
    engine->seekMs(0);
    engine->play();
    EXPECT_TRUE(waitFor([&] { return recorder.soundAt(again, Audible).has_value(); }, 5s)) << "no sound after Play";
    const auto during = server_.stream(StreamName);
    ASSERT_TRUE(during);
    // The server gives each new stream its own index, so an equal index means the stream was
    // uncorked, not closed and reopened.
    EXPECT_EQ(during->index, before->index) << "the stream was opened anew";
    EXPECT_FALSE(during->corked);
    engine->stop();
    EXPECT_TRUE(waitFor([&] { return resting(*engine); }, 10s)) << "the stream still runs after Stop";
}

TEST_F(EngineSound, StopRestsTheStreamThoughTheFileHeldAnOrganChordWithThePedal)
{
    // An organ holds a note at full level while the sostenuto pedal does.
    SmfTrack t;
    t.program(0, 0, 19).noteOn(0, 0, 60, 100).noteOn(0, 0, 64, 100).noteOn(0, 0, 67, 100);
    // Sostenuto (controller 66) holds only keys already down when it is pressed, so it comes after
    // the note-ons and before the note-offs. It is never released, and the end lies 7680 ticks on,
    // so only Stop can silence the chord early. With no tempo event the file runs at 120 bpm: the
    // note-offs at tick 480 fall at 500 ms.
    t.controller(0, 0, 66, 127).noteOff(480, 0, 60).noteOff(0, 0, 64).noteOff(0, 0, 67).end(7680);
    MonitorRecorder recorder(server_.address());
    auto engine = deviceEngine();
    ASSERT_EQ(engine->outputName(), QStringLiteral("pulseaudio"));
    engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("organ.mid")));
    const std::int64_t from = recorder.frames();
    engine->play();
    ASSERT_TRUE(waitFor([&] { return recorder.soundAt(from, Audible).has_value(); }, 5s)) << "no sound after Play";
    // Past the note-offs, which the pedal holds.
    ASSERT_TRUE(waitFor([&] { return engine->positionMs() > 700; }, 5s));
    engine->stop();
    EXPECT_TRUE(waitFor([&] { return resting(*engine); }, 10s)) << "the organ still sounds after Stop";
}

TEST_F(EngineSound, PlayReachesTheServerAgainAfterItRestarted)
{
    auto engine = deviceEngine();
    ASSERT_EQ(engine->outputName(), QStringLiteral("pulseaudio"));
    engine->open(file_);
    // Watching starts before the server stops, so a warning raised by the loss itself would count
    // too.
    QSignalSpy warned(engine.get(), &PlaybackEngine::audioUnavailable);

    server_.stop();
    // The song's clock goes on without the server.
    EXPECT_TRUE(waitFor([&] { return engine->outputName() == QLatin1String("silent"); }, 10s));
    // PULSE_SERVER is not set again here: the engine has to find the restarted server at the
    // address SetUp stored.
    VORELLE_START_SOUND_SERVER(server_);
    MonitorRecorder recorder(server_.address());
    const std::int64_t from = recorder.frames();
    engine->play();
    // Checked without waiting: play() itself must have reconnected by the time it returns.
    EXPECT_EQ(engine->outputName(), QStringLiteral("pulseaudio"));
    EXPECT_TRUE(waitFor([&] { return recorder.soundAt(from, Audible).has_value(); }, 5s)) << "no sound after Play";
    // Lets a warning still queued for this thread arrive before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(warned.count(), 0);
}

TEST_F(EngineSound, WithoutTheServerPlayWarnsAndTheSongGoesOnSilently)
{
    auto engine = deviceEngine();
    engine->open(file_);
    QSignalSpy warned(engine.get(), &PlaybackEngine::audioUnavailable);
    server_.stop();

    const auto pressed = Clock::now();
    engine->play();
    // A refused connection returns at once; a hung server is given a second.
    EXPECT_LT(Clock::now() - pressed, 5s) << "Play hung";
    EXPECT_TRUE(waitFor([&] { return warned.count() > 0; }, 5s)) << "no warning";
    // Stops the test here if the list is empty, since front() below needs an entry.
    ASSERT_GT(warned.count(), 0);
    EXPECT_TRUE(warned.front().front().toString().contains(QLatin1String("play silently")));
    EXPECT_EQ(engine->outputName(), QStringLiteral("silent"));
    EXPECT_TRUE(waitFor([&] { return !engine->isPlaying(); }, 20s)) << "the song did not go on to its end";
    // At its end the song stays at its full length and does not jump back to 0, with the silent
    // output as well.
    EXPECT_EQ(engine->positionMs(), engine->lengthMs());
}
