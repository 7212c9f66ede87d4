// Which progressions in which keys a teacher's set asks, checked against
// the course tests' own reading of the rules.

#include "harmony/CourseRandom.h"
#include "CourseRules.h"
#include "sets/SetPlanner.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using ChordTables::Key;
using Harmony::Chord;
using Harmony::ChordSet;

CourseRules::Progression words(const ChordGrammar::Progression& p)
{
    CourseRules::Progression out;
    for (Chord c : p)
        out.push_back(QLatin1String(Harmony::symbol(c)));
    return out;
}

QStringList symbols(ChordSet set) { return set.list().split(QStringLiteral(", ")); }

TEST(SetPlanner, CountsTheProgressionsTheRulesAllowInEveryKey)
{
    const ChordSet sets[] = {{Chord::I, Chord::V},
                             {Chord::I, Chord::IV, Chord::V, Chord::vi},
                             {Chord::I, Chord::ii, Chord::iii, Chord::IV, Chord::V, Chord::vi, Chord::viio},
                             {Chord::I, Chord::IV, Chord::V, Chord::i, Chord::iv, Chord::VI},
                             {Chord::I, Chord::vi}};
    for (const ChordSet& s : sets)
        for (int keys : {1, 3})
            EXPECT_EQ(SetPlanner::possibleQuestions(s, keys),
                      int(CourseRules::allProgressions(symbols(s)).size()) * keys)
                << s.list().toStdString();
}

TEST(SetPlanner, QuestionsFollowTheRulesUseEveryChordAndNeverRepeatInOneKey)
{
    struct Case {
        ChordSet chords;
        std::vector<Key> keys;
        int count;
    } cases[] = {
        {{Chord::I, Chord::V}, {Key::C}, 10},
        {{Chord::I, Chord::V, Chord::viio, Chord::iii}, {Key::D}, 4},
        {{Chord::I, Chord::ii, Chord::IV, Chord::V, Chord::vi}, {Key::EFlat, Key::A, Key::FSharp}, 50},
        {{Chord::I, Chord::IV, Chord::V, Chord::i, Chord::iio, Chord::iv, Chord::VI}, {Key::BFlat}, 128},
        {{Chord::I, Chord::IV, Chord::V}, {Key::G}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chords.list().toStdString() + " x" + std::to_string(c.count));
        CourseRandom random(5);
        const auto qs = SetPlanner::fromChords(c.chords, c.keys, c.count, random);
        ASSERT_EQ(qs.size(), size_t(c.count));
        std::set<std::pair<CourseRules::Progression, int>> inKey;
        std::set<CourseRules::Progression> distinct;
        std::vector<int> perKey(ChordTables::kKeys, 0);
        ChordSet heard;
        for (const PlannedQuestion& q : qs) {
            const auto p = words(q.progression);
            const auto all = CourseRules::allProgressions(symbols(c.chords));
            EXPECT_NE(std::find(all.begin(), all.end(), p), all.end()) << QStringList(p.begin(), p.end()).join(' ').toStdString();
            EXPECT_NE(std::find(c.keys.begin(), c.keys.end(), q.key), c.keys.end());
            EXPECT_TRUE(inKey.insert({p, int(q.key)}).second) << QStringList(p.begin(), p.end()).join(' ').toStdString() << " twice in one key";
            distinct.insert(p);
            ++perKey[size_t(q.key)];
            for (Chord ch : q.progression)
                heard.insert(ch);
        }
        // As many different progressions as the count allows.
        EXPECT_EQ(distinct.size(), std::min<size_t>(size_t(c.count), CourseRules::allProgressions(symbols(c.chords)).size()));
        if (c.count >= 4) {
            EXPECT_EQ(heard, c.chords);
        }
        // The keys used evenly.
        for (Key k : c.keys)
            EXPECT_LE(std::abs(perKey[size_t(k)] - c.count / int(c.keys.size())), 1) << int(k);
    }
}

TEST(SetPlanner, SaysHowManyQuestionsTheChordsAllow)
{
    CourseRandom random(1);
    const std::vector<Key> two{Key::C, Key::G};
    try {
        SetPlanner::fromChords({Chord::I, Chord::V}, two, 21, random);
        ADD_FAILURE() << "21 questions from ten progressions in two keys";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the chords I, V allow 10 different progressions, so at most 20 questions in 2 keys; 21 "
                               "were asked");
    }
    EXPECT_EQ(SetPlanner::fromChords({Chord::I, Chord::V}, two, 20, random).size(), 20u);
    EXPECT_THROW(SetPlanner::fromChords({Chord::V, Chord::IV}, two, 1, random), std::invalid_argument);
}

TEST(SetPlanner, GivenProgressionsKeepTheirOrderAndTakeTheKeysInTurn)
{
    const std::vector<ChordGrammar::Progression> ps(5, ChordGrammar::Progression{Chord::I, Chord::IV, Chord::V,
                                                                                   Chord::I, Chord::ii, Chord::V,
                                                                                   Chord::V, Chord::I});
    const std::vector<Key> keys{Key::E, Key::AFlat};
    const auto qs = SetPlanner::fromProgressions(ps, keys);
    ASSERT_EQ(qs.size(), 5u);
    for (size_t n = 0; n < qs.size(); ++n) {
        EXPECT_EQ(qs[n].progression, ps[n]);
        EXPECT_EQ(qs[n].key, keys[n % 2]);
    }
    EXPECT_EQ(SetPlanner::chordsOf(qs), (ChordSet{Chord::I, Chord::ii, Chord::IV, Chord::V}));
}

}
