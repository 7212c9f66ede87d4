// The checker the sound tests compare recordings with, tried on the
// synthesizer's own offline render: it must pass a faithful performance and
// name what is wrong with a faulty one.

#include "SoundCheck.h"
#include "SoundFixture.h"

#include "playback/PlaybackEngine.h"

#include <gtest/gtest.h>

namespace {

MidiFile parse(const QByteArray& bytes)
{
    return MidiFile::parse(bytes, QStringLiteral("progression.mid"));
}

QString joined(const QStringList& l)
{
    return l.join(QStringLiteral("; "));
}

} // namespace

TEST(SoundCheck, TheOfflineRenderMatchesItsFile)
{
    const MidiFile file = parse(SoundFixture::progression());
    const AudioBuffer render = PlaybackEngine::renderOffline(file, 1000);
    const QStringList problems = SoundCheck::compare(render, file);
    EXPECT_TRUE(problems.isEmpty()) << joined(problems).toStdString();
}

TEST(SoundCheck, LeadingSilenceIsSkipped)
{
    const MidiFile file = parse(SoundFixture::progression());
    AudioBuffer render = PlaybackEngine::renderOffline(file, 1000);
    const std::size_t pad = 12345;
    render.left.insert(render.left.begin(), pad, 0.0f);
    render.right.insert(render.right.begin(), pad, 0.0f);
    const auto at = SoundCheck::onsets(render, SoundCheck::chordsOf(file, render.sampleRate));
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(double(at[0]), double(pad), 512);
    EXPECT_NEAR(double(at[3] - at[0]), 3 * 44100.0, 44100 * 0.003);
    EXPECT_TRUE(SoundCheck::compare(render, file).isEmpty());
}

struct Faulty {
    const char* name;
    int third[4];        // the chord the recording plays third
    int delayTicks;      // how late it comes
    float gain;          // applied to the whole recording
    const char* complaint;
};

void PrintTo(const Faulty& f, std::ostream* os)
{
    *os << f.name;
}

class SoundCheckFaults : public ::testing::TestWithParam<Faulty> {};

TEST_P(SoundCheckFaults, AreNamed)
{
    const Faulty& f = GetParam();
    const MidiFile expected = parse(SoundFixture::progression());
    AudioBuffer played = PlaybackEngine::renderOffline(
        parse(SoundFixture::progressionWithThirdChord(f.third, f.delayTicks)), 1000);
    for (auto* channel : {&played.left, &played.right})
        for (float& s : *channel)
            s *= f.gain;
    const QStringList problems = SoundCheck::compare(played, expected);
    EXPECT_TRUE(joined(problems).contains(QLatin1String(f.complaint)))
        << "complaints: " << joined(problems).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, SoundCheckFaults,
    ::testing::Values(
        // E minor for G major: E G B against G B D.
        Faulty{"WrongChord", {52, 64, 67, 71}, 0, 1.0f, "chord 3 sounds strongest in"},
        // 96 ticks at 120 bpm: 100 ms late in a one-second bar.
        Faulty{"LateChord", {55, 62, 67, 71}, 96, 1.0f, "chord 3 begins"},
        Faulty{"TooQuiet", {55, 62, 67, 71}, 0, 0.1f, "the peak is"},
        Faulty{"Clipping", {55, 62, 67, 71}, 0, 8.0f, "clips"},
        Faulty{"Silent", {55, 62, 67, 71}, 0, 0.0f, "silent"}),
    [](const ::testing::TestParamInfo<Faulty>& i) { return std::string(i.param.name); });
