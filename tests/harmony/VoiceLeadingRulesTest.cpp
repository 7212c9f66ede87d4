// The voice-leading rules on small progressions in C major written by hand,
// each breaking one rule once, and some that break none.
#include "harmony/VoiceLeadingRules.h"

#include <QStringList>
#include <gtest/gtest.h>

using Rule = VoiceLeadingRules::Rule;

namespace {

// One chord written by hand: its figured symbol in UTF-8 and the keys that sound, listed from the
// lowest voice up.
struct Bar {
    const char* symbol;
    int bass, tenor, alto, soprano;  // MIDI keys: C3 48, C4 60, C5 72
};

// Reads each symbol in C major and pairs the chord with its keys. The keys are taken as written
// and not compared with the symbol here, so a new row must spell the chord it names.
std::vector<VoicedChord> progression(std::initializer_list<Bar> bars)
{
    const Tonality c(*SpelledNote::named("C"), Tonality::Mode::Major);
    std::vector<VoicedChord> out;
    // Voicing takes the bass apart from the three upper voices, which go in as tenor, alto,
    // soprano.
    for (const Bar& b : bars)
        out.push_back({FiguredChord(FiguredSymbol::parse(QString::fromUtf8(b.symbol)), c),
                       Voicing{b.bass, {b.tenor, b.alto, b.soprano}}});
    return out;
}

struct Case {
    const char* name;
    std::vector<VoicedChord> chords;
    // Compared whole and in order with the rules reported, so a rule broken twice would have to
    // stand here twice. Empty means that no fault may be found.
    std::vector<Rule> broken;
    // Counted from 0. A fault in the change from the first chord to the second is expected at 1,
    // the chord arrived at.
    int bar;              // where the fault sounds
    const char* naming;   // part of its text
};

}

TEST(VoiceLeadingRules, EachProgressionBreaksWhatItShouldAndNothingElse)
{
    // The keys decide each case. In "parallel fifths" the bass goes 48 to 50 and the alto 67 to
    // 69, 19 semitones apart both times, an octave and a fifth. In "parallel octaves" 48 to 53
    // against 72 to 77 keeps 24. A leading tone falling from 71 to 67 is a fault in the soprano
    // but passes in the alto of the second case. The seventh of V7 may go 65 to 64, as in the
    // clean cadence, but not 65 to 67.
    const Case cases[] = {
        {"clean cadence",
         progression({{"I", 48, 64, 67, 72}, {"IV", 53, 65, 69, 72}, {"V7", 55, 62, 65, 71}, {"I", 48, 60, 64, 72}}),
         {}, 0, ""},
        {"inner leading tone falls to the fifth", progression({{"V7", 55, 65, 71, 74}, {"I", 48, 64, 67, 72}}), {}, 0,
         ""},
        {"cadential six-four", progression({{"IV", 53, 65, 69, 72}, {"I64", 55, 64, 67, 72}, {"V", 55, 62, 67, 71},
                                            {"I", 48, 60, 64, 72}}),
         {}, 0, ""},
        {"seventh held into the cadential six-four",
         progression({{"ii65", 53, 62, 69, 72}, {"I64", 55, 64, 67, 72}, {"V", 55, 62, 67, 71}, {"I", 48, 60, 64, 72}}),
         {}, 0, ""},
        {"passing six-four", progression({{"I", 48, 64, 67, 72}, {"V64", 50, 62, 67, 71}, {"I6", 52, 60, 67, 72}}), {},
         0, ""},
        {"pedal six-four", progression({{"I", 48, 64, 67, 72}, {"IV64", 48, 65, 69, 72}, {"I", 48, 64, 67, 72}}), {}, 0,
         ""},
        {"applied dominant to its target", progression({{"V7/V", 50, 60, 66, 69}, {"V", 43, 59, 67, 74}}), {}, 0, ""},
        {"applied dominant through the cadential six-four",
         progression({{"V/V", 50, 62, 66, 69}, {"I64", 55, 64, 67, 72}, {"V", 55, 62, 67, 71}}), {}, 0, ""},

        {"parallel fifths", progression({{"I", 48, 64, 67, 72}, {"ii", 50, 62, 69, 77}}), {Rule::ParallelFifths}, 1,
         "parallel fifths between the bass and the alto"},
        {"parallel octaves", progression({{"I", 48, 64, 67, 72}, {"IV", 53, 65, 69, 77}}), {Rule::ParallelOctaves}, 1,
         "parallel octaves between the bass and the soprano"},
        {"seventh rises", progression({{"V7", 55, 62, 65, 71}, {"I", 48, 60, 67, 72}}), {Rule::SeventhNotResolved}, 1,
         "the seventh of V7 (F) in the alto does not resolve down by step"},
        {"leading tone falls in the soprano", progression({{"V", 55, 62, 67, 71}, {"I", 48, 60, 64, 67}}),
         {Rule::LeadingToneNotResolved}, 1, "the leading tone of V (B) in the soprano does not rise to C"},
        {"doubled leading tone", progression({{"I", 48, 60, 64, 67}, {"V", 43, 59, 62, 71}}),
         {Rule::DoubledLeadingTone}, 1, "the leading tone of V (B) is doubled"},
        {"six-four after a leap", progression({{"I", 48, 64, 67, 72}, {"I64", 43, 64, 67, 72}, {"IV", 53, 65, 69, 72}}),
         {Rule::SixFourUnprepared}, 1, "I64 is neither cadential, passing nor over a held bass"},
        {"six-four at the end", progression({{"I", 48, 64, 67, 72}, {"I64", 55, 64, 67, 72}}),
         {Rule::SixFourUnprepared}, 1, "I64 needs a chord on either side"},
        {"seventh leapt into", progression({{"I", 48, 64, 67, 72}, {"V7", 43, 62, 71, 77}, {"I", 48, 64, 67, 76}}),
         {Rule::SeventhNotPrepared}, 1, "the seventh of V7 (F) in the soprano is neither prepared nor entered by step"},
        {"applied dominant elsewhere", progression({{"V/V", 50, 62, 66, 69}, {"IV", 53, 60, 65, 69}}),
         {Rule::AppliedNotResolved}, 1, "V/V goes to IV, not to its target V"},
    };
    for (const Case& c : cases) {
        const auto faults = VoiceLeadingRules::checkProgression(c.chords);
        std::vector<Rule> broken;
        for (const auto& f : faults)
            broken.push_back(f.rule);
        // An extra fault fails the case as surely as a missing one. The first fault's text is
        // added to the message only if there is one, since front() needs a list that is not empty.
        EXPECT_EQ(broken, c.broken) << c.name << (faults.empty() ? "" : ": " + faults.front().text.toStdString());
        // Bar and text are compared only for a single fault, so the 0 and "" of the clean cases
        // are just fillers.
        if (faults.size() == 1) {
            EXPECT_EQ(faults.front().bar, c.bar) << c.name;
            EXPECT_TRUE(faults.front().text.contains(QString::fromUtf8(c.naming))) << c.name << ": "
                                                                                  << faults.front().text.toStdString();
        }
    }
}

// A chord held and inverted passes its seventh on; the contrary fifths of a
// bass leaping against the soprano are not parallels.
TEST(VoiceLeadingRules, SeventhPassedOnAndContraryFifths)
{
    // The seventh F is in the alto of V7 at 65, moves to the soprano of V65 at 77, and resolves
    // there to 76 in the last chord.
    EXPECT_TRUE(VoiceLeadingRules::checkProgression(
                    progression({{"V7", 43, 62, 65, 71}, {"V65", 47, 62, 67, 77}, {"I", 48, 60, 64, 76}}))
                    .empty());
    // The outer voices are 31 semitones apart, then 43, a fifth plus two and then three octaves.
    // The bass falls 48 to 43 while the soprano rises 79 to 86.
    const auto contrary = progression({{"I", 48, 64, 67, 79}, {"V", 43, 62, 67, 86}});
    EXPECT_TRUE(VoiceLeadingRules::checkChange(contrary[0], contrary[1]).empty());
}

// The voicer keeps the rules where close position allows it.
TEST(VoiceLeadingRules, TheVoicerKeepsThemInPhrasesThatAllowIt)
{
    // Here the voicer picks the keys, so a phrase must leave it a way to keep the rules. In the
    // first one V42 has the seventh F in the bass, and the I6 after it offers E, one step below.
    const struct {
        const char* tonic;
        Tonality::Mode mode;
        QStringList symbols;
    } phrases[] = {
        {"C", Tonality::Mode::Major, {"I", "V65", "I", "ii65", "I64", "V7", "I6", "V43/V", "V", "V42", "I6"}},
        {"Eb", Tonality::Mode::Major, {"I", "IV", "V7/vi", "vi", "ii6", "V7", "I"}},
        {"F#", Tonality::Mode::Minor, {"i", "iio6", "V", "VI", "iv6", "viio7", "i"}},
        {"Db", Tonality::Mode::Major, {"I", "V6/ii", "ii", "V7/IV", "IV", "V43", "I"}},
    };
    for (const auto& p : phrases) {
        const Tonality key(*SpelledNote::named(p.tonic), p.mode);
        std::vector<FiguredChord> chords;
        for (const QString& s : p.symbols)
            chords.emplace_back(FiguredSymbol::parse(s), key);
        const auto voiced = Voicer().voice(chords, 72);
        std::vector<VoicedChord> heard;
        // Chords and voicings are matched by position, so the voicer must keep the order of the
        // chords and return no more voicings than it was given.
        for (size_t n = 0; n < voiced.size(); ++n)
            heard.push_back({chords[n], voiced[n]});
        // Each fault is a failure of its own that does not stop the test, so one run reports the
        // faults of all the phrases.
        for (const auto& f : VoiceLeadingRules::checkProgression(heard))
            ADD_FAILURE() << key.name().toStdString() << " bar " << f.bar << ": " << f.text.toStdString();
    }
}
