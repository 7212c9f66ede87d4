// The synthesizer keeps samples only for the channels a song plays on; a
// song on any other channel, the drum channel included, must still sound.

#include "SmfBuilder.h"

#include "playback/PlaybackEngine.h"

#include <gtest/gtest.h>

namespace {

struct ChannelCase {
    const char* name;
    int channel;
    int key;
};

class ChannelSound : public ::testing::TestWithParam<ChannelCase> {};

void PrintTo(const ChannelCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

TEST_P(ChannelSound, NotesOnTheChannelAreHeard)
{
    const ChannelCase& c = GetParam();
    SmfTrack t;
    t.tempo(0, 500000).noteOn(0, c.channel, c.key, 100).noteOff(480, c.channel, c.key).end(0);
    const MidiFile file = MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("one-note.mid"));
    const AudioBuffer out = PlaybackEngine::renderOffline(file, 300);
    EXPECT_GT(out.peakDbfs(), -40.0) << "channel " << c.channel + 1 << " is silent";
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelSound,
                         ::testing::Values(ChannelCase{"FirstChannel", 0, 60}, ChannelCase{"SecondChannel", 1, 60},
                                           ChannelCase{"DrumChannel", 9, 38}, ChannelCase{"LastChannel", 15, 72}),
                         [](const ::testing::TestParamInfo<ChannelCase>& i) { return std::string(i.param.name); });
