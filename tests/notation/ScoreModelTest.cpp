/*
 * Checks the steps from a title, a solution and MIDI notes to the score's model and its spoken
 * form. KeySignature reads the key from the title, PitchSpeller names keys by that signature and
 * the bar's chord symbol, ScoreBuilder sorts notes into bars, voices, staves, values and
 * accidentals, and ScoreSpeech puts a finished bar into words. The first two are tested alone; the
 * later tests go through ScoreBuilder, so a fault in the key or the spelling can show up there
 * too.
 */
#include "ScoreFixtures.h"

#include "notation/KeySignature.h"
#include "notation/PitchSpeller.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreSpeech.h"

#include <gtest/gtest.h>

namespace {

using namespace ScoreFixtures;
using Score::Accidental;
using Score::Staff;
using Score::Voice;

TEST(KeySignature, FollowsTheTitlesKeyAndMode)
{
    struct Case {
        const char* title;
        int fifths;
        const char* letters;  // the altered letters in the order written
    };
    // What follows the key in the title has no effect, and the mode is read in either case: "E
    // MIN" gives one sharp where E major has four. "Cminor", with no blank, is not taken for C
    // minor and gets no signature, like an unknown or empty title.
    const Case cases[] = {
        {"C Maj  I, IV, V", 0, ""},       {"F# Maj  I, V", 6, "FCGDAE"}, {"Ab Maj  I, iv", -4, "BEAD"},
        {"Bb Maj  I", -2, "BE"},          {"B Maj", 5, "FCGDA"},         {"E Maj", 4, "FCGD"},
        {"C min  i, V", -3, "BEA"},       {"A minor", 0, ""},           {"Ab Min  i", -7, "BEADGCF"},
        {"F# min", 3, "FCG"},             {"E MIN", 1, "F"},             {"Cminor", 0, ""},
        {"xyz", 0, ""},                   {"", 0, ""},
    };
    for (const Case& c : cases) {
        const KeySignature key = KeySignature::forTitle(QString::fromLatin1(c.title));
        EXPECT_EQ(key.fifths(), c.fifths) << c.title;
        // Letters are numbered from C = 0 to B = 6, so an altered letter of 3 adds "F". The order
        // of the string checks the order of the signature.
        QString letters;
        for (int i = 0; i < key.alteredCount(); ++i)
            letters += QLatin1Char("CDEFGAB"[key.alteredLetter(i)]);
        EXPECT_EQ(letters, QLatin1String(c.letters)) << c.title;
    }
    EXPECT_EQ(KeySignature::forTitle(QStringLiteral("Eb Maj")).alteration(5), -1);  // A flat
    EXPECT_EQ(KeySignature::forTitle(QStringLiteral("Eb Maj")).alteration(6), -1);  // B flat
    EXPECT_EQ(KeySignature::forTitle(QStringLiteral("Eb Maj")).alteration(3), 0);   // F
}

TEST(PitchSpeller, SpellsChordTonesByTheChordsLetters)
{
    struct Case {
        const char* title;
        const char* symbol;
        int key;
        const char* name;
    };
    // The same key is spelled by its chord: 68 is A flat in C major's VI but G sharp in A minor's
    // V. The octave number goes with the letter, not the sound, so key 71 is Cb5 and key 59 is
    // Cb4.
    const Case cases[] = {
        {"C Maj", "III", 63, "Eb4"},  {"C Maj", "VI", 68, "Ab4"},  {"C Maj", "iio", 68, "Ab4"},
        {"A min", "V", 68, "G#4"},    {"C min", "V", 71, "B4"},    {"C min", "viio", 71, "B4"},
        {"Ab Maj", "iv", 64, "Fb4"},  {"Ab Maj", "VI", 71, "Cb5"}, {"Eb Maj", "VI", 59, "Cb4"},
        {"F# Maj", "V", 65, "E#4"},   {"F# Maj", "viio", 53, "E#3"}, {"B Maj", "iio", 68, "G#4"},
        {"Ab min", "VI", 64, "Fb4"},  {"F# Maj", "III", 69, "A4"}, {"D Maj", "I", 66, "F#4"},
        // Outside the chord: the scale, then the plainer neighbour.
        {"G Maj", "I", 66, "F#4"},    {"G Maj", "I", 65, "F4"},    {"A min", "i", 66, "F#4"},
        {"Bb Maj", "I", 64, "E4"},    {"Bb Maj", "I", 66, "Gb4"},  {"C Maj", "xyz", 61, "Db4"},
    };
    for (const Case& c : cases) {
        const PitchSpeller speller(KeySignature::forTitle(QString::fromLatin1(c.title)), QString::fromLatin1(c.symbol));
        const SpelledPitch p = speller.spell(c.key);
        EXPECT_EQ(p.name(), QLatin1String(c.name)) << c.title << " " << c.symbol << " " << c.key;
        // Turning the name back into a key catches an octave that is off by one at B and C, where
        // letter and sound fall in different octaves.
        EXPECT_EQ(p.midiKey(), c.key) << c.name;
    }
}

TEST(ScoreBuilder, SplitsFourPartsByPitchOntoTheStavesTheirPitchesBelongTo)
{
    // The course's close position: tenor, alto and soprano on the treble staff.
    const Score::Model m = ScoreBuilder::build(chorale({{48, 64, 67, 72}, {43, 59, 62, 67}}),
                                               QStringLiteral("C Maj"), symbols("I V"));
    // The last chord sounds for two bars, yet there are two bars and not three: it gets no bar of
    // its own for the second half.
    ASSERT_EQ(m.bars.size(), 2u);
    const auto& first = m.bars[0].notes;
    // The fixture gives each chord bass first; the model lists notes struck together from the
    // highest down.
    ASSERT_EQ(first.size(), 4u);
    // From the top down.
    EXPECT_EQ(first[0].voice, Voice::Soprano);
    EXPECT_EQ(first[1].voice, Voice::Alto);
    EXPECT_EQ(first[2].voice, Voice::Tenor);
    EXPECT_EQ(first[3].voice, Voice::Bass);
    // The staff follows the pitch and not the voice: this tenor is E4, and the next bar's B3 goes
    // to the bass staff.
    EXPECT_EQ(first[2].staff, Staff::Treble);
    EXPECT_EQ(first[2].stem, Score::Stem::Up);
    EXPECT_EQ(first[1].stem, Score::Stem::Down);
    EXPECT_EQ(first[3].staff, Staff::Bass);
    EXPECT_EQ(first[0].position, 5);    // C5, the third space
    EXPECT_EQ(first[3].position, 3);    // C3, the second space
    EXPECT_EQ(m.bars[1].notes[2].staff, Staff::Bass);  // B3, the tenor below middle C
    // The bass staff's top line, A3, is 8, so B3 is in the space above it.
    EXPECT_EQ(m.bars[1].notes[2].position, 9);
    // The last chord is held two bars and drawn as one whole note.
    EXPECT_EQ(m.bars[1].notes[0].value, Score::Value::Whole);
    EXPECT_EQ(m.bars[1].notes.size(), 4u);
}

TEST(ScoreBuilder, KeepsVoicesOfNotesStruckWhileOthersAreHeld)
{
    // The first bar always sounds four parts, but they move at different times. On the second beat
    // only 64 is struck, while 43, 55 and 71 are held, so its voice can be found only by counting
    // the held notes too.
    const Score::Model m = ScoreBuilder::build(
        midi({{{43}, {55, 0, 2}, {59, 2, 2}, {62, 0, 1}, {64, 1, 1}, {65, 2, 2}, {71, 0, 3}, {72, 3, 1}},
              {{48}, {65}, {69}},                          // three notes
              {{41}, {53}, {57}, {65}, {72}},              // five notes
              {}}),
        QStringLiteral("C Maj"), symbols("V ii IV I"));
    const auto voiceOf = [&](int bar, int key) {
        for (const Score::Note& n : m.bars[size_t(bar)].notes)
            if (n.midiKey == key)
                return n.voice;
        ADD_FAILURE() << "no key " << key << " in bar " << bar;
        // ADD_FAILURE does not leave the lambda, so a value still has to be returned; the test has
        // failed by then whatever it is.
        return Voice::Soprano;
    };
    EXPECT_EQ(voiceOf(0, 64), Voice::Alto);     // struck under a held soprano
    EXPECT_EQ(voiceOf(0, 59), Voice::Tenor);
    EXPECT_EQ(voiceOf(0, 65), Voice::Alto);
    EXPECT_EQ(voiceOf(0, 72), Voice::Soprano);
    EXPECT_EQ(voiceOf(1, 48), Voice::Bass);
    // With three notes the tenor is the part left out.
    EXPECT_EQ(voiceOf(1, 65), Voice::Alto);
    EXPECT_EQ(voiceOf(1, 69), Voice::Soprano);
    // With five notes the outer voices and the alto take one each, and the tenor takes the two
    // that remain.
    EXPECT_EQ(voiceOf(2, 53), Voice::Tenor);
    EXPECT_EQ(voiceOf(2, 57), Voice::Tenor);
    EXPECT_EQ(voiceOf(2, 65), Voice::Alto);
    EXPECT_TRUE(m.bars[3].notes.empty());

    const auto& bar = m.bars[0].notes;
    for (const Score::Note& n : bar) {
        if (n.midiKey == 71) {
            // 71 lasts three quarters, which is a half note with a dot.
            EXPECT_EQ(n.value, Score::Value::Half);
            EXPECT_TRUE(n.dotted);
        } else if (n.midiKey == 62) {
            EXPECT_EQ(n.value, Score::Value::Quarter);
        } else if (n.midiKey == 43) {
            EXPECT_EQ(n.value, Score::Value::Whole);
        }
    }
}

TEST(ScoreBuilder, DrawsNoDrumsNothingAfterTheLastBarAndAtMost256NotesABar)
{
    // The notes start 4/3000 of a quarter apart, so the 256th starts at 255 * 4 / 3000 = 0.34.
    // That is why the last one kept must start before 0.4.
    FixtureBar crowded;
    for (int i = 0; i < 3000; ++i)
        crowded.push_back({40 + i % 50, i * 4.0 / 3000, 0.25});
    // Key 36 is on channel 9 counted from 0, the General MIDI drum channel, so only 60 is left in
    // the first bar. The third bar has no symbol in the solution and is dropped.
    const Score::Model m = ScoreBuilder::build(
        midi({{{36, 0, 4, 9}, {60}}, crowded, {{62}}}), QStringLiteral("C Maj"), symbols("I V"));
    ASSERT_EQ(m.bars.size(), 2u);
    ASSERT_EQ(m.bars[0].notes.size(), 1u);
    EXPECT_EQ(m.bars[0].notes[0].midiKey, 60);
    EXPECT_EQ(m.bars[1].notes.size(), 256u);
    // The notes kept are the first struck.
    EXPECT_EQ(m.bars[1].notes.front().start, 0.0);
    EXPECT_LT(m.bars[1].notes.back().start, 0.4);
}

TEST(ScoreBuilder, WritesAccidentalsAgainstTheSignatureForTheRestOfTheBar)
{
    // G major: F sharp from the signature, then F natural. A minor: the
    // raised leading tone, held through the bar, then taken back; another
    // octave has its own sign.
    const Score::Model m = ScoreBuilder::build(
        midi({{{66, 0, 1}, {66, 1, 1}, {65, 2, 1}, {65, 3, 1}}, {{68, 0, 1}, {68, 1, 1}, {80, 1, 1}, {67, 2, 2}}}),
        QStringLiteral("G Maj"), symbols("I V"));
    const auto signs = [&](int bar) {
        std::vector<Accidental> out;
        for (const Score::Note& n : m.bars[size_t(bar)].notes)
            out.push_back(n.accidental);
        return out;
    };
    // F sharp is in the signature and needs no sign. The first F natural gets one, and the second
    // is covered by it.
    EXPECT_EQ(signs(0), (std::vector{Accidental::None, Accidental::None, Accidental::Natural, Accidental::None}));
    const Score::Model minor = ScoreBuilder::build(
        midi({{{68, 0, 1}, {68, 1, 1}, {80, 1, 1}, {67, 2, 2}}}), QStringLiteral("A min"), symbols("V"));
    // Names are kept beside the signs because two notes start on the second beat: the higher, G#5,
    // is listed first and so stands between the two G#4.
    std::vector<std::pair<QString, Accidental>> got;
    for (const Score::Note& n : minor.bars[0].notes)
        got.emplace_back(n.pitch.name(), n.accidental);
    // The sharp on the first G#4 still holds at the second, but not an octave up, so G#5 has its
    // own. G4 then needs a natural to cancel it.
    EXPECT_EQ(got, (std::vector<std::pair<QString, Accidental>>{{QStringLiteral("G#4"), Accidental::Sharp},
                                                                {QStringLiteral("G#5"), Accidental::Sharp},
                                                                {QStringLiteral("G#4"), Accidental::None},
                                                                {QStringLiteral("G4"), Accidental::Natural}}));
}

TEST(ScoreSpeech, SaysEachBarWithTheKeysSpelling)
{
    // The last argument lists the wrong bars counted from 0, while speech counts from 1: 2 and 3
    // are said as bars 3 and 4.
    const Score::Model m = ScoreBuilder::build(
        chorale({{48, 64, 67, 72}, {53, 65, 69, 72}, {47, 67, 71, 74}, {56, 63, 68, 72}, {57, 65, 69, 74}}),
        QStringLiteral("C Maj  I, IV, V"), symbols("I IV V VI ii"), {2, 3});
    // B is the third of G major, so with B2 in the bass the chord is in first inversion and "six"
    // follows the numeral.
    EXPECT_EQ(ScoreSpeech::bar(m.bars[2]), QStringLiteral("bar 3, five six: soprano D5, alto B4, tenor G4, bass B2, wrong"));
    EXPECT_EQ(ScoreSpeech::bar(m.bars[3]),
              QStringLiteral("bar 4, six: soprano C5, alto A flat 4, tenor E flat 4, bass A flat 3, wrong"));
    // A is the fifth of D minor: second inversion, said "six four". The bar is not in the wrong
    // list, so nothing follows the bass.
    EXPECT_EQ(ScoreSpeech::bar(m.bars[4]), QStringLiteral("bar 5, minor two six four: soprano D5, alto A4, tenor F4, bass A3"));
    // The options that hide the inner voices in the drawing also leave them out of the speech.
    EXPECT_EQ(ScoreSpeech::bar(m.bars[0], {false, false, true}), QStringLiteral("bar 1, one: soprano C5, bass C3"));

    // A bar without notes is still in the model and keeps its numeral; "rest" takes the place of
    // the voices.
    const Score::Model empty = ScoreBuilder::build(midi({{}}), QStringLiteral("A min"), symbols("viio"));
    EXPECT_EQ(ScoreSpeech::bar(empty.bars[0]), QStringLiteral("bar 1, diminished seven: rest"));
}

}
