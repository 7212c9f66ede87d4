// The course's own harmony, tested where it now lives: the chords a level
// uses, which chord may follow which, the random source, and the voicer's
// triads.
#include "harmony/ChordGrammar.h"
#include "harmony/CourseRandom.h"
#include "harmony/Voicer.h"

#include "questions/LevelTable.h"

#include <gtest/gtest.h>
#include <algorithm>

using Harmony::Chord;
using Harmony::ChordSet;

TEST(CourseHarmony, ChordsOfLevelsFromTheirCaptions)
{
    // chords is the whole set a level may use; introduced holds just those that are new at that
    // level, so it is empty for a level that adds none.
    struct Case { const char* item; ChordSet chords; ChordSet introduced; };
    const ChordSet diatonic = {Chord::I, Chord::ii, Chord::iii, Chord::IV, Chord::V, Chord::vi, Chord::viio};
    ChordSet withIvAndIio = diatonic;
    withIvAndIio.insert(Chord::iv);
    withIvAndIio.insert(Chord::iio);
    const Case cases[] = {
        {"Level1", {Chord::I, Chord::V}, {Chord::V}},
        {"Level2", {Chord::I, Chord::V, Chord::viio}, {Chord::viio}},
        // Level15 before it has vii° and iii, not vi and ii.
        {"Level16", {Chord::I, Chord::IV, Chord::V, Chord::vi, Chord::ii, Chord::iii}, {Chord::ii, Chord::vi}},
        {"Level30", diatonic, {}},
        {"Level27", withIvAndIio, {Chord::iv, Chord::iio}},
    };
    for (const Case& c : cases) {
        // A failed lookup ends the whole test here, because the pointer is dereferenced just
        // below; the cases after it then go unchecked.
        const LevelEntry* level = LevelTable::find(QString::fromLatin1(c.item));
        ASSERT_TRUE(level) << c.item;
        EXPECT_EQ(Harmony::chordsOfLevel(*level), c.chords)
            << c.item << ": " << Harmony::chordsOfLevel(*level).list().toStdString();
        EXPECT_EQ(Harmony::newChordsOfLevel(*level), c.introduced) << c.item;
    }
    EXPECT_THROW(Harmony::chordsOfLevel({"X", "I, VII", 1, 1, nullptr}), std::runtime_error);
    EXPECT_THROW(Harmony::chordsOfLevel({"X", "Major + Borrowed IV", 1, 1, "Level21"}), std::runtime_error);
}

TEST(CourseHarmony, EveryProgressionFollowsTheGrammar)
{
    // The teachers' documentation promises ten progressions over I and V.
    EXPECT_EQ(ChordGrammar::enumerate({Chord::I, Chord::V}).size(), 10u);
    EXPECT_TRUE(ChordGrammar::enumerate({Chord::V, Chord::IV}).empty());  // no tonic to start on
    const ChordSet set = {Chord::I, Chord::ii, Chord::IV, Chord::V, Chord::vi, Chord::iv};
    const auto all = ChordGrammar::enumerate(set);
    // An empty result would let the loop below pass without checking a single progression.
    ASSERT_FALSE(all.empty());
    for (const auto& p : all) {
        EXPECT_EQ(p.front(), Chord::I);
        EXPECT_EQ(p.back(), Chord::I);
        // Counted from zero, kBars - 2 is the chord just before the closing I, so this index
        // relies on progressions being kBars long.
        EXPECT_TRUE(ChordGrammar::isCadence(p[ChordGrammar::kBars - 2]));
        for (size_t k = 1; k < p.size(); ++k) {
            EXPECT_TRUE(set.contains(p[k]));
            EXPECT_NE(ChordGrammar::move(p[k - 1], p[k]), ChordGrammar::Move::Forbidden);
            // The guard keeps k - 2 inside the progression. V V passes this check, while V V V
            // fails at the third V.
            if (k >= 2) {
                EXPECT_FALSE(p[k] == p[k - 1] && p[k - 1] == p[k - 2]) << "a chord held three bars";
            }
        }
    }
    // The order of the arguments matters: the chord left comes first, the chord reached second.
    EXPECT_EQ(ChordGrammar::move(Chord::V, Chord::IV), ChordGrammar::Move::Forbidden);
    EXPECT_EQ(ChordGrammar::move(Chord::ii, Chord::V), ChordGrammar::Move::Strong);
    EXPECT_EQ(ChordGrammar::move(Chord::iii, Chord::I), ChordGrammar::Move::Weak);
}

TEST(CourseHarmony, TheRandomSourceIsFixedBySeedAndStaysInRange)
{
    // Two sources with one seed are drawn in lockstep, so an extra draw on either side would shift
    // every later comparison.
    CourseRandom a(7);
    CourseRandom b(7);
    for (int n = 0; n < 200; ++n) {
        const int x = a.uniform(-4, 3);
        EXPECT_EQ(x, b.uniform(-4, 3));
        EXPECT_GE(x, -4);
        EXPECT_LE(x, 3);
    }
    // Both bounds are inclusive, so equal bounds are a valid range of one value; reversed bounds
    // must throw.
    EXPECT_EQ(a.uniform(5, 5), 5);
    EXPECT_THROW(a.uniform(2, 1), std::invalid_argument);
}

TEST(CourseHarmony, TriadsVoicedWithTheRootInTheBassInClosePosition)
{
    for (int k = 0; k < ChordTables::kKeys; ++k)
        for (int c = 0; c < Harmony::kChords; ++c) {
            const auto tones = Harmony::tones(Chord(c), ChordTables::Key(k));
            const auto options = Voicer::candidates(Chord(c), ChordTables::Key(k));
            ASSERT_FALSE(options.empty());
            for (const Voicing& v : options) {
                // The remainder by 12 drops the octave: 36 and 48 both give 0.
                EXPECT_EQ(v.bass % 12, tones[0]);
                EXPECT_LT(v.bass, v.upper[0]);
                // Reading the span as last minus first needs upper sorted from low to high; 64,
                // 67, 72 spans 8.
                EXPECT_LE(v.upper[2] - v.upper[0], 12);
                // The root of a diminished triad sounds in the bass alone.
                const bool diminished = Harmony::quality(Chord(c)) == Harmony::Quality::Diminished;
                // With a C major triad over bass 48, upper notes 64, 67, 72 leave remainders 4, 7,
                // 0, so the root is counted once.
                EXPECT_EQ(std::count_if(v.upper.begin(), v.upper.end(), [&](int u) { return u % 12 == tones[0]; }),
                          diminished ? 0 : 1);
            }
        }
}
