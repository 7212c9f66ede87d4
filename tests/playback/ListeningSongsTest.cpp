// The songs of the listening aids, built in memory: a bar cut from a
// question's file, the key's cadence, a pair of chords, and the slower
// timeline of a question.
#include "course/QuestionMidi.h"
#include "SmfBuilder.h"

#include "playback/BarExcerpt.h"
#include "playback/ListeningSongs.h"
#include "playback/MidiWriter.h"
#include "playback/Song.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

using Quality = Harmony::Quality;
using Key = ChordTables::Key;

// The notes a song strikes, by the microsecond they begin.
std::map<std::int64_t, std::set<int>> strikes(const MidiFile& f)
{
    std::map<std::int64_t, std::set<int>> out;
    for (const MidiEvent& e : f.events())
        if (e.kind() == 0x90 && e.data2 > 0)
            out[e.timeUs].insert(e.data1);
    return out;
}

std::set<int> pitchClasses(const std::set<int>& keys)
{
    std::set<int> out;
    for (int k : keys)
        out.insert(k % 12);
    return out;
}

// Where each note ends, by key (the last note-off of that key).
std::map<int, std::int64_t> releases(const MidiFile& f)
{
    std::map<int, std::int64_t> out;
    for (const MidiEvent& e : f.events())
        if (e.kind() == 0x80 || (e.kind() == 0x90 && e.data2 == 0))
            out[e.data1] = e.timeUs;
    return out;
}

// The keys still sounding when a song's events are done.
std::set<int> heldAtTheEnd(const MidiFile& f)
{
    std::set<int> out;
    for (const MidiEvent& e : f.events()) {
        if (e.kind() == 0x90 && e.data2 > 0)
            out.insert(e.data1);
        else if (e.kind() == 0x80 || e.kind() == 0x90)
            out.erase(e.data1);
    }
    return out;
}

// Three bars of changing meter and tempo: 3/4 at 120 bpm, then 4/4 at 60
// bpm; a program of its own; a high E tied over the second bar line.
//   bar 0: 0 - 1.5 s, C E G      bar 1: 1.5 - 5.5 s, D F A (E5 from 3.5 s)
//   bar 2: 5.5 - 9.5 s, G B D (E5 until 6.83 s)     bar 3: 9.5 - 13.5 s, C E G
MidiFile changingMeter()
{
    MidiWriter m(480);
    const int t = m.addTrack();
    m.timeSignature(t, 0, 3, 2);
    m.tempoBpm(t, 0, 120);
    m.programChange(t, 0, 0, 40);
    m.controlChange(t, 0, 0, 7, 90);
    m.timeSignature(t, 1440, 4, 2);
    m.tempoBpm(t, 1440, 60);
    const auto chord = [&](std::int64_t at, std::int64_t len, std::initializer_list<int> keys) {
        for (int k : keys)
            m.note(t, at, len, 0, k, 80);
    };
    chord(0, 1440, {48, 64, 67});
    chord(1440, 1920, {50, 65, 69});
    m.note(t, 2400, 1600, 0, 76, 90);
    chord(3360, 1920, {43, 59, 62});
    chord(5280, 1920, {48, 64, 67});
    return MidiFile::parse(m.bytes(), QStringLiteral("meter.mid"));
}

}

TEST(BarExcerpt, FindsBarsThroughTheMeterAndTempoMaps)
{
    const MidiFile f = changingMeter();
    EXPECT_EQ(f.barStartUs(0), 0);
    EXPECT_EQ(f.barStartUs(1), 1500000);
    EXPECT_EQ(f.barStartUs(2), 5500000);
    EXPECT_EQ(f.barStartUs(3), 9500000);
    EXPECT_EQ(f.firstBarUs(), 1500000);
}

TEST(BarExcerpt, ABarSoundsItsOwnNotesForItsOwnLength)
{
    const MidiFile f = changingMeter();

    const MidiFile second = BarExcerpt::cut(f, 1);
    EXPECT_EQ(second.lengthUs(), 4000000);
    const auto s = strikes(second);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s.begin()->first, 0);
    EXPECT_EQ(s.begin()->second, (std::set<int>{50, 65, 69}));
    EXPECT_EQ(std::next(s.begin())->first, 2000000);  // the tied E where it is struck
    // The tied note ends with the bar.
    EXPECT_EQ(releases(second).at(76), 4000000);

    // The next bar strikes the tied note again with its own chord, and
    // keeps the instrument and volume the file set at its start.
    const MidiFile third = BarExcerpt::cut(f, 2);
    const auto t = strikes(third);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.begin()->second, (std::set<int>{43, 59, 62, 76}));
    EXPECT_EQ(releases(third).at(76), 1333333);
    const Song song(third, 1000);
    EXPECT_EQ(song.programsAt(0)[0].program, 40);
    bool volume = false;
    for (const MidiEvent& e : third.events())
        volume = volume || (e.kind() == 0xB0 && e.data1 == 7 && e.data2 == 90 && e.timeUs == 0);
    EXPECT_TRUE(volume);
}

TEST(BarExcerpt, TheLastBarRunsToTheEndAndABarBeyondIsRefused)
{
    const MidiFile f = changingMeter();
    EXPECT_EQ(BarExcerpt::cut(f, 2, true).lengthUs(), f.lengthUs() - 5500000);
    EXPECT_EQ(BarExcerpt::cut(f, 3).lengthUs(), 4000000);
    for (int bar : {4, 8, -1}) {
        try {
            BarExcerpt::cut(f, bar);
            ADD_FAILURE() << "bar " << bar << " was cut";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "The progression has no bar " + std::to_string(bar + 1) + ".");
        }
    }
}

TEST(BarExcerpt, NotesEndedByVelocityZeroNoteOnsEndWhereTheFileEndsThemOrWithTheBar)
{
    // Files from other programs end their notes with note-ons of velocity 0,
    // in running status, and may keep a part in a track of its own. 4/4 at
    // 120 bpm: bars of two seconds.
    SmfTrack upper;  // C E G, E5 tied over the bar line, D F A
    upper.raw(0, {0x90, 48, 80}).raw(0, {64, 80}).raw(0, {67, 80}).raw(960, {76, 90});
    upper.raw(960, {48, 0}).raw(0, {64, 0}).raw(0, {67, 0}).raw(0, {50, 80}).raw(0, {65, 80}).raw(0, {69, 80});
    upper.raw(960, {76, 0}).raw(960, {50, 0}).raw(0, {65, 0}).raw(0, {69, 0}).end();
    SmfTrack triad;  // E G, then F A
    triad.raw(0, {0x90, 64, 80}).raw(0, {67, 80});
    triad.raw(1920, {64, 0}).raw(0, {67, 0}).raw(0, {65, 80}).raw(0, {69, 80});
    triad.raw(1920, {65, 0}).raw(0, {69, 0}).end();
    SmfTrack bass;  // C, then D: ended after the other track has struck its chord
    bass.raw(0, {0x90, 48, 80}).raw(1920, {48, 0}).raw(0, {50, 80}).raw(1920, {50, 0}).end();

    struct Case {
        const char* what;
        MidiFile file;
        int bar;
        std::map<std::int64_t, std::set<int>> strikes;
        std::map<int, std::int64_t> releases;
    };
    const MidiFile oneTrack = MidiFile::parse(smfFile(0, 480, {upper}), QStringLiteral("one.mid"));
    const MidiFile twoTracks = MidiFile::parse(smfFile(1, 480, {triad, bass}), QStringLiteral("two.mid"));
    const Case cases[] = {
        {"the first bar", oneTrack, 0, {{0, {48, 64, 67}}, {1000000, {76}}},
         {{48, 2000000}, {64, 2000000}, {67, 2000000}, {76, 2000000}}},
        {"the tied note struck again", oneTrack, 1, {{0, {50, 65, 69, 76}}},
         {{50, 2000000}, {65, 2000000}, {69, 2000000}, {76, 1000000}}},
        {"the bass ended in its own track", twoTracks, 1, {{0, {50, 65, 69}}},
         {{50, 2000000}, {65, 2000000}, {69, 2000000}}},
    };
    for (const Case& c : cases) {
        const MidiFile cut = BarExcerpt::cut(c.file, c.bar);
        EXPECT_EQ(cut.lengthUs(), 2000000) << c.what;
        EXPECT_EQ(strikes(cut), c.strikes) << c.what;
        EXPECT_EQ(releases(cut), c.releases) << c.what;
        EXPECT_EQ(heldAtTheEnd(cut), std::set<int>{}) << c.what;
    }
}

TEST(BarExcerpt, ANoteOfNoLengthIsStruckAndEnded)
{
    // A grace note whose note-off follows its note-on at the same time: it
    // sounds for an instant in the file, and must not ring through the bar.
    for (bool velocityZero : {true, false}) {
        SmfTrack t;
        t.noteOn(0, 0, 60, 80).noteOn(480, 0, 72, 100);
        if (velocityZero)
            t.noteOn(0, 0, 72, 0);
        else
            t.noteOff(0, 0, 72);
        t.noteOff(960, 0, 60).end(480);
        const MidiFile cut = BarExcerpt::cut(MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("grace.mid")), 0);
        EXPECT_EQ(strikes(cut), (std::map<std::int64_t, std::set<int>>{{0, {60}}, {500000, {72}}})) << velocityZero;
        EXPECT_EQ(heldAtTheEnd(cut), std::set<int>{}) << velocityZero;
        ASSERT_TRUE(releases(cut).contains(72));
        EXPECT_GT(releases(cut).at(72), 500000) << "released after it is struck";
        EXPECT_LE(releases(cut).at(72), 501000) << "at once";
        EXPECT_EQ(releases(cut).at(60), 1500000);
    }
}

TEST(BarExcerpt, ABarOfMinutesKeepsItsTiming)
{
    // A chord held for ten minutes and one struck a minute before its end
    // (120 bpm): more microseconds between two events than one delta time
    // of a MIDI file can count.
    SmfTrack t;
    t.noteOn(0, 0, 48, 80).noteOn(0, 0, 64, 80);
    t.noteOn(528000, 0, 67, 80).noteOff(48000, 0, 48).noteOff(0, 0, 64).noteOff(0, 0, 67).end();
    const MidiFile f = MidiFile::parse(smfFile(0, 480, {t}), QStringLiteral("long.mid"));
    ASSERT_EQ(f.lengthUs(), 600000000);
    const MidiFile cut = BarExcerpt::cut(f, 0, true);
    EXPECT_NEAR(double(cut.lengthUs()), 600000000.0, 3.0);
    const auto s = strikes(cut);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(double(std::next(s.begin())->first), 550000000.0, 3.0);
    EXPECT_EQ(heldAtTheEnd(cut), std::set<int>{});
}

TEST(SlowerSong, StretchesTheTimelineByFourThirds)
{
    const MidiFile f = changingMeter();
    const Song normal(f, 48000);
    const Song slower(f, 48000, 0.75);
    EXPECT_EQ(slower.lengthMs(), f.lengthMs() * 4 / 3);
    ASSERT_EQ(slower.events().size(), normal.events().size());
    for (size_t i = 0; i < normal.events().size(); ++i) {
        EXPECT_NEAR(double(slower.events()[i].frame), normal.events()[i].frame * 4.0 / 3.0, 1.0);
        EXPECT_EQ(slower.events()[i].data1, normal.events()[i].data1);  // the same notes: the same pitch
    }
    EXPECT_EQ(slower.frameToMs(slower.msToFrame(7000)), 7000);
    EXPECT_THROW(Song(f, 48000, 0), std::invalid_argument);
}

namespace {

// A question of the course's own making: I ii V vi IV ii V I in the key, at
// the tempo, voiced by the course's voicer.
MidiFile courseQuestion(Key key, int bpm, std::vector<Voicing>* voiced = nullptr)
{
    using C = Harmony::Chord;
    const ChordGrammar::Progression p{C::I, C::ii, C::V, C::vi, C::IV, C::ii, C::V, C::I};
    const std::vector<Voicing> v = Voicer().voice(std::vector<C>(p.begin(), p.end()), key, 72);
    if (voiced)
        *voiced = v;
    return MidiFile::parse(QuestionMidi::build(v, key, bpm, "question"), QStringLiteral("question.mid"));
}

std::set<int> keysOf(const Voicing& v) { return {v.bass, v.upper[0], v.upper[1], v.upper[2]}; }

struct CadenceCase {
    const char* name;
    Key key;
    bool minor;
    std::vector<std::set<int>> chords;  // pitch classes, the root first in the bass
    std::vector<int> roots;
};

class Cadence : public ::testing::TestWithParam<CadenceCase> {};

}

TEST_P(Cadence, PlaysTheKeysChordsInHalfNotesAtTheQuestionsTempo)
{
    const CadenceCase& c = GetParam();
    const MidiFile question = courseQuestion(c.key, 80);
    const ListeningSongs::Setting at = ListeningSongs::settingAt(question, 0, c.key);
    EXPECT_EQ(at.usPerQuarter, 750000u);

    const MidiFile song = ListeningSongs::cadence(at, c.minor);
    const auto s = strikes(song);
    ASSERT_EQ(s.size(), 4u);
    const std::int64_t quarter = 750000;
    std::int64_t want = 0;
    int k = 0;
    for (const auto& [time, keys] : s) {
        EXPECT_EQ(time, want) << "chord " << k;
        EXPECT_EQ(keys.size(), 4u);
        EXPECT_EQ(pitchClasses(keys), c.chords[size_t(k)]) << "chord " << k;
        EXPECT_EQ(*keys.begin() % 12, c.roots[size_t(k)]) << "the root in the bass, chord " << k;
        EXPECT_GE(*keys.begin(), Voicer::kBassLow);
        EXPECT_LE(*keys.rbegin(), Voicer::kUpperHigh);
        want += 2 * quarter;
        ++k;
    }
    // The first chord stands in the register where the question begins.
    EXPECT_LE(std::abs(*s.begin()->second.rbegin() - at.top), 4);
    // The last chord is held a whole note, then a quarter's rest.
    EXPECT_EQ(song.lengthUs(), 11 * quarter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Cadence,
    ::testing::Values(CadenceCase{"CMajor", Key::C, false, {{0, 4, 7}, {5, 9, 0}, {7, 11, 2}, {0, 4, 7}}, {0, 5, 7, 0}},
                      CadenceCase{"AMinor", Key::A, true, {{9, 0, 4}, {2, 5, 9}, {4, 8, 11}, {9, 0, 4}}, {9, 2, 4, 9}},
                      CadenceCase{"EbMajor", Key::EFlat, false, {{3, 7, 10}, {8, 0, 3}, {10, 2, 5}, {3, 7, 10}},
                                  {3, 8, 10, 3}}),
    [](const ::testing::TestParamInfo<CadenceCase>& i) { return std::string(i.param.name); });

TEST(ChordPair, TheAnsweredQualityOnTheRightRootThenTheRightChordAsTheBarVoicesIt)
{
    std::vector<Voicing> voiced;
    const MidiFile question = courseQuestion(Key::C, 96, &voiced);
    // Bar 2 is ii: D minor. Answered "Maj" in Qualities mode: D major.
    const ListeningSongs::Setting at = ListeningSongs::settingAt(question, 1, Key::C);
    ASSERT_TRUE(at.heard);
    EXPECT_EQ(keysOf(*at.heard), keysOf(voiced[1]));

    const auto answered = ListeningSongs::chordOf({"ii", "Maj"}, Key::C);
    const auto right = ListeningSongs::chordOf({"ii", "min"}, Key::C);
    ASSERT_TRUE(answered && right);
    EXPECT_EQ(*answered, (ListeningSongs::Chord{2, Quality::Major}));
    EXPECT_EQ(*right, (ListeningSongs::Chord{2, Quality::Minor}));

    const MidiFile song = ListeningSongs::chordPair(*answered, *right, at);
    const auto s = strikes(song);
    ASSERT_EQ(s.size(), 2u);
    const std::int64_t quarter = 60000000 / 96;
    EXPECT_EQ(s.begin()->first, 0);
    EXPECT_EQ(pitchClasses(s.begin()->second), (std::set<int>{2, 6, 9}));
    // A quarter's rest between the two half notes.
    EXPECT_EQ(std::next(s.begin())->first, 3 * quarter);
    EXPECT_EQ(std::next(s.begin())->second, keysOf(voiced[1]));
    EXPECT_EQ(song.lengthUs(), 6 * quarter);
    // The answered chord moves smoothly to the right one: no part leaps
    // more than a fourth.
    const std::vector<int> from(s.begin()->second.begin(), s.begin()->second.end());
    const std::vector<int> to(std::next(s.begin())->second.begin(), std::next(s.begin())->second.end());
    for (size_t k = 0; k < 4; ++k)
        EXPECT_LE(std::abs(from[k] - to[k]), 5) << "part " << k;
}

TEST(ChordPair, AnAnsweredFunctionIsVoicedInTheKey)
{
    // In G, IV answered where vi was right: C major, then E minor.
    const MidiFile question = courseQuestion(Key::G, 72);
    const ListeningSongs::Setting at = ListeningSongs::settingAt(question, 3, Key::G);
    const auto song = ListeningSongs::chordPair(*ListeningSongs::chordOf({"IV", "Maj"}, Key::G),
                                                *ListeningSongs::chordOf({"vi", "min"}, Key::G), at);
    const auto s = strikes(song);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(pitchClasses(s.begin()->second), (std::set<int>{0, 4, 7}));
    EXPECT_EQ(pitchClasses(std::next(s.begin())->second), (std::set<int>{4, 7, 11}));
    EXPECT_EQ(*s.begin()->second.begin() % 12, 0);  // root in the bass
    EXPECT_FALSE(ListeningSongs::chordOf({"II", "Maj"}, Key::G).has_value());
}

TEST(ListeningSongs, ReadsAMinorKeyFromTheWordAfterTheKey)
{
    const std::pair<const char*, bool> cases[] = {
        {"C  Maj  I, IV, V", false}, {"A  min  i, iv, V", true}, {"F# minor", true}, {"EbMin i", true},
        {"D  Major", false},         {"Bb", false},              {"", false},         {"G  mine", false},
    };
    for (const auto& [title, minor] : cases)
        EXPECT_EQ(ListeningSongs::isMinorTitle(QString::fromLatin1(title)), minor) << title;
}
