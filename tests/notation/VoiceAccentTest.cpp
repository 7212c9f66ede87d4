// The voices a bar played from the score brings out: which note-ons get
// louder, and that nothing else of the song changes.
#include "notation/VoiceAccent.h"
#include "playback/MidiFile.h"
#include "playback/MidiWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Struck {
    std::int64_t tick;
    int channel;
    int key;
    int velocity;
    std::int64_t length;
};

MidiFile song(const std::vector<Struck>& notes)
{
    MidiWriter midi(480);
    const int t = midi.addTrack();
    midi.tempoBpm(t, 0, 120);
    midi.programChange(t, 0, 0, 19);
    for (const Struck& n : notes)
        midi.note(t, n.tick, n.length, n.channel, n.key, n.velocity);
    return MidiFile::parse(midi.bytes(), QStringLiteral("bar"));
}

// (time, key, velocity) of each note-on; every other event as it is.
std::vector<std::tuple<std::int64_t, int, int>> onsets(const MidiFile& f)
{
    std::vector<std::tuple<std::int64_t, int, int>> out;
    for (const MidiEvent& e : f.events())
        if (e.kind() == 0x90 && e.data2 > 0)
            out.emplace_back(e.timeUs, e.data1, e.data2);
    return out;
}
std::vector<MidiEvent> others(const MidiFile& f)
{
    std::vector<MidiEvent> out;
    for (const MidiEvent& e : f.events())
        if (!(e.kind() == 0x90 && e.data2 > 0))
            out.push_back(e);
    return out;
}

constexpr int L = VoiceAccent::kLouder;

}

TEST(VoiceAccent, BringsOutTheLowestOrHighestNoteSoundingWhereItIsStruck)
{
    // A chord held over the bar; the soprano moves on a passing note over
    // the held bass, the bass steps below the held upper voices; a drum
    // beat on channel 10 never counts, nor a note already at the top velocity.
    const MidiFile bar = song({{0, 0, 48, 80, 960}, {0, 0, 60, 80, 1920}, {0, 0, 64, 80, 1920}, {0, 0, 67, 90, 480},
                               {480, 0, 69, 70, 480}, {960, 0, 43, 80, 960}, {960, 9, 36, 100, 120},
                               {960, 9, 81, 100, 120}, {1440, 0, 72, 127, 480}});
    struct Case {
        ScoreOptions options;
        std::vector<int> louder;  // keys whose note-ons are brought out
    } cases[] = {
        {{false, false, false}, {}},
        {{false, false, true}, {}},
        {{true, false, false}, {48, 43}},
        {{false, true, false}, {67, 69, 72}},
        {{true, true, true}, {48, 67, 69, 43, 72}},
    };
    for (const Case& c : cases) {
        const MidiFile out = VoiceAccent::louder(bar, c.options);
        const auto before = onsets(bar);
        const auto after = onsets(out);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            const auto [us, key, velocity] = before[i];
            const bool brought = std::find(c.louder.begin(), c.louder.end(), key) != c.louder.end();
            EXPECT_EQ(after[i], std::make_tuple(us, key, brought ? std::min(127, velocity + L) : velocity))
                << "key " << key << ", options " << c.options.strongBass << c.options.strongSoprano;
        }
        EXPECT_EQ(others(out), others(bar));
        EXPECT_EQ(out.lengthUs(), bar.lengthUs());
    }
}
