#include "SmfBuilder.h"

#include "playback/PlaybackEngine.h"
#include "playback/Synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>

// These tests render through the real FluidSynth synthesizer with the GM
// SoundFont, on an engine whose clock the test moves.

namespace {

constexpr int Rate = 44100;
constexpr float Audible = 1e-4f;  // well above FluidSynth's silence, well below a note
// FluidSynth takes events at the start of its next 64-frame block.
constexpr std::int64_t Block = 64;

std::int64_t frameOfUs(std::int64_t us)
{
    return (us * Rate + 500000) / 1000000;
}

std::shared_ptr<PlaybackEngine> synthEngine(bool effects = false)
{
    PlaybackEngine::Options o;
    o.output = PlaybackEngine::Output::Manual;
    o.effects = effects;  // reverb tails would blur onsets and silences
    auto e = PlaybackEngine::create(o);
    e->waitUntilReady();
    return e;
}

float peakBetween(const AudioBuffer& b, std::int64_t from, std::int64_t to)
{
    float p = 0;
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < std::min(to, b.frames()); ++i)
        p = std::max({p, std::fabs(b.left[std::size_t(i)]), std::fabs(b.right[std::size_t(i)])});
    return p;
}

double rmsBetween(const AudioBuffer& b, double fromSec, double toSec)
{
    double sum = 0;
    std::int64_t n = 0;
    for (std::int64_t i = std::int64_t(fromSec * Rate); i < std::int64_t(toSec * Rate) && i < b.frames(); ++i, ++n)
        sum += double(b.left[std::size_t(i)]) * b.left[std::size_t(i)];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// How much of a note starting at `at` seconds is left 1.5 s later: a piano
// note has died to about a fifth, a flute holds its level.
double sustainOfNoteAt(const AudioBuffer& b, double at)
{
    return rmsBetween(b, at + 1.5, at + 1.9) / rmsBetween(b, at + 0.1, at + 0.5);
}

} // namespace

TEST(SynthPlayback, NotesStartWhereTheTempoMapPutsThem)
{
    // Each file holds one note after a run of tempo changes, so its onset
    // is the first sound in the audio.
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos;  // (delta, us per quarter)
        std::uint32_t noteDelta;   // after the last tempo change
        std::int64_t noteUs;
    };
    const Case cases[] = {
        {"default tempo", {}, 720, 750000},
        {"slow then fast", {{0, 1000000}, {480, 250000}}, 240, 1125000},
        {"three changes", {{0, 600000}, {240, 300000}, {480, 900000}}, 160, 300000 + 300000 + 300000},
        {"uneven", {{0, 333333}, {7, 777777}}, 5, (7 * 333333 + 5 * 777777) / 480},
    };
    auto engine = synthEngine();
    for (const Case& c : cases) {
        SmfTrack t;
        for (auto [delta, tempo] : c.tempos)
            t.tempo(delta, tempo);
        t.noteOn(c.noteDelta, 0, 60, 90).noteOff(480, 0, 60).end();
        engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("t.mid")));
        engine->play();
        AudioBuffer out;
        engine->renderFrames(frameOfUs(c.noteUs) + 4096, &out);
        const std::int64_t onset = out.firstFrameAbove(Audible);
        const std::int64_t want = frameOfUs(c.noteUs);
        EXPECT_GE(onset, want) << c.what;
        EXPECT_LT(onset, want + Block + 16) << c.what;
        engine->stop();
        engine->renderFrames(Rate);  // let it ring out before the next case
    }
}

TEST(SynthPlayback, SeekSilencesSoundingNotesAndLandsWhereAsked)
{
    // A chord held from 0 to 4 s, another at 3 s.
    SmfTrack t;
    t.noteOn(0, 0, 60, 90).noteOn(0, 0, 64, 90);
    t.noteOn(2880, 1, 72, 90).noteOff(960, 0, 60).noteOff(0, 0, 64).noteOff(0, 1, 72).end();
    auto engine = synthEngine();
    engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("t.mid")));
    engine->play();
    AudioBuffer before;
    engine->renderFrames(Rate / 2, &before);
    ASSERT_GT(before.peak(), 0.05f) << "the chord sounds";

    engine->seekMs(2000);
    EXPECT_EQ(engine->positionMs(), 2000);
    AudioBuffer after;
    engine->renderFrames(frameOfUs(1500000), &after);
    // The held chord is cut at once and not struck again at the new
    // position (a voice's release takes a few milliseconds).
    EXPECT_LT(peakBetween(after, Rate / 100, frameOfUs(1000000)), 0.001f);
    // The note at 3 s comes one second after the seek.
    const std::int64_t onset = after.firstFrameAbove(0.001f, Rate / 100);
    EXPECT_GE(onset, frameOfUs(1000000));
    EXPECT_LT(onset, frameOfUs(1000000) + Block + 16);
    EXPECT_EQ(engine->positionMs(), 3500);
}

TEST(SynthPlayback, StopAndPlayContinueFromTheStoppedPosition)
{
    // Notes at 0, 1 s and 2 s (120 bpm, two beats apart).
    SmfTrack t;
    t.noteOn(0, 0, 60, 90).noteOff(240, 0, 60);
    t.noteOn(720, 0, 62, 90).noteOff(240, 0, 62);
    t.noteOn(720, 0, 64, 90).noteOff(240, 0, 64).end(480);
    auto engine = synthEngine();
    engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("t.mid")));
    engine->play();
    engine->renderFrames(frameOfUs(1500000));
    engine->stop();
    engine->renderFrames(Rate * 3);  // stopped: the clock rests, the notes fade
    EXPECT_EQ(engine->positionMs(), 1500);
    AudioBuffer quiet;
    engine->renderFrames(Rate / 10, &quiet);
    EXPECT_LT(quiet.peak(), Audible) << "nothing sounds while stopped";

    engine->play();
    AudioBuffer resumed;
    engine->renderFrames(Rate, &resumed);
    const std::int64_t onset = resumed.firstFrameAbove(Audible);
    EXPECT_GE(onset, frameOfUs(500000)) << "the note at 2 s, half a second on";
    EXPECT_LT(onset, frameOfUs(500000) + Block + 16);
}

TEST(SynthPlayback, PlayAtTheEndStartsAgain)
{
    SmfTrack t;
    t.noteOn(240, 0, 60, 90).noteOff(240, 0, 60).end();
    auto engine = synthEngine();
    engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("t.mid")));
    engine->play();
    engine->renderFrames(Rate * 2);
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_EQ(engine->positionMs(), 500);
    engine->renderFrames(Rate * 2);

    // What the Play button does at the end.
    engine->seekMs(0);
    engine->play();
    AudioBuffer again;
    engine->renderFrames(Rate / 2, &again);
    const std::int64_t onset = again.firstFrameAbove(Audible);
    EXPECT_GE(onset, frameOfUs(250000));
    EXPECT_LT(onset, frameOfUs(250000) + Block + 16);
}

TEST(SynthPlayback, ControllersArePutBackAfterASeek)
{
    // Volume is turned right down at the start; a note at 2 s must still
    // be quiet when playing starts from a seek past the controller.
    auto level = [](bool withVolume) {
        SmfTrack t;
        if (withVolume)
            t.controller(0, 0, 7, 10);
        t.noteOn(1920, 0, 60, 100).noteOff(480, 0, 60).end();
        auto engine = synthEngine();
        engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("t.mid")));
        engine->seekMs(1900);  // never passes the controller while playing
        engine->play();
        AudioBuffer out;
        engine->renderFrames(Rate / 2, &out);
        return out.peak();
    };
    const float loud = level(false);
    const float quiet = level(true);
    ASSERT_GT(loud, 0.05f);
    EXPECT_LT(quiet, loud / 10);
}

TEST(SynthPlayback, ProgramsComeFromTheFileAndFollowASeek)
{
    // Flute (73) for a note at 0 s; piano (0) from 3 s for a note at 3.5 s.
    SmfTrack t;
    t.program(0, 0, 73).noteOn(0, 0, 60, 80).noteOff(1920, 0, 60);
    t.program(960, 0, 0).noteOn(480, 0, 60, 80).noteOff(1920, 0, 60).end();
    auto engine = synthEngine();
    engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("t.mid")));

    engine->play();
    AudioBuffer start;
    engine->renderFrames(2 * Rate, &start);
    EXPECT_GT(sustainOfNoteAt(start, 0), 0.7) << "the flute chosen when the file was opened";

    // Past the program change by a seek: the second note is a piano.
    engine->seekMs(3200);
    AudioBuffer later;
    engine->renderFrames(Rate * 23 / 10, &later);
    EXPECT_LT(sustainOfNoteAt(later, 0.3), 0.4);

    // And back to the start: the flute again.
    engine->seekMs(0);
    AudioBuffer again;
    engine->renderFrames(2 * Rate, &again);
    EXPECT_GT(sustainOfNoteAt(again, 0), 0.7);
}

TEST(SynthPlayback, ProgressionPeaksBetweenMinus12AndMinus3Dbfs)
{
    // The course's material: four piano voices at velocity 80, effects on,
    // the program's own gain.
    const MidiFile file = MidiFile::parse(pianoProgression(8, 80), QStringLiteral("progression.mid"));
    const AudioBuffer out = PlaybackEngine::renderOffline(file, 1000);
    EXPECT_GE(out.frames(), frameOfUs(file.lengthUs()) + Rate);
    EXPECT_GE(out.peakDbfs(), -12.0);
    EXPECT_LE(out.peakDbfs(), -3.0);
    EXPECT_LT(out.peak(), 1.0f) << "no clipping";
}

TEST(SynthPlayback, StopAndTheEndSilenceNotesHeldByAnyPedal)
{
    // An organ holds its notes at full level for as long as they are held,
    // so a note a pedal still holds after Stop or at the end keeps sounding.
    struct Case {
        const char* what;
        std::vector<int> pedals;  // pressed after the chord is struck
        bool stop;                // Stop in the middle, else the song's end
    };
    const Case cases[] = {
        {"sostenuto, Stop", {66}, true},
        {"sostenuto, the end", {66}, false},
        {"sustain, Stop", {64}, true},
        {"sustain, the end", {64}, false},
        {"all three, Stop", {64, 66, 67}, true},
        {"all three, the end", {64, 66, 67}, false},
    };
    auto engine = synthEngine();
    for (const Case& c : cases) {
        // 120 bpm: the chord at 0 is released at 1 s, the song ends at 2 s.
        SmfTrack t;
        t.program(0, 0, 19).noteOn(0, 0, 60, 100).noteOn(0, 0, 64, 100).noteOn(0, 0, 67, 100);
        for (int pedal : c.pedals)
            t.controller(10, 0, pedal, 127);
        t.noteOff(950, 0, 60).noteOff(0, 0, 64).noteOff(0, 0, 67).end(960);
        engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("organ.mid")));
        engine->play();
        AudioBuffer held;
        engine->renderFrames(Rate * 3 / 2, &held);
        ASSERT_GT(peakBetween(held, Rate, Rate * 3 / 2), 0.01f) << c.what << ": the pedal holds the chord";
        if (c.stop)
            engine->stop();
        else
            engine->renderFrames(Rate);  // past the end
        ASSERT_FALSE(engine->isPlaying()) << c.what;

        // The organ's release takes a second and a half to die away.
        AudioBuffer after;
        engine->renderFrames(Rate * 5 / 2, &after);
        EXPECT_LT(peakBetween(after, Rate * 2, Rate * 5 / 2), Audible) << c.what << ": still sounding";
        EXPECT_TRUE(engine->isOutputResting()) << c.what;
    }
}

TEST(SynthPlayback, ALongReleaseIsCutThreeSecondsAfterStop)
{
    // The choir pad's release takes near four seconds to fall below the
    // output's rest level; it is cut at three, where it is faint.
    SmfTrack t;
    t.program(0, 0, 91).noteOn(0, 0, 48, 127).noteOn(0, 0, 60, 127).noteOn(0, 0, 64, 127).noteOn(0, 0, 67, 127);
    t.noteOff(1920, 0, 48).noteOff(0, 0, 60).noteOff(0, 0, 64).noteOff(0, 0, 67).end();
    auto engine = synthEngine();
    engine->open(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("pad.mid")));
    engine->play();
    engine->renderFrames(Rate);
    engine->stop();
    AudioBuffer after;
    engine->renderFrames(Rate * 7 / 2, &after);
    EXPECT_GT(peakBetween(after, Rate * 2, Rate * 5 / 2), Audible * 3) << "the release rings on at first";
    EXPECT_LT(peakBetween(after, Rate * 31 / 10, Rate * 7 / 2), Audible);
    EXPECT_TRUE(engine->isOutputResting());
}
