// The voicer on the figured vocabulary: the chord's bass in the bass, the
// upper parts complete, close, in range, and the plain triads voiced as the
// course voices them.
#include "harmony/Voicer.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>

using Mode = Tonality::Mode;

namespace {

// Expects a key number of 0 or more; the remainder of a negative one would be negative and match
// no pitch class.
int pc(int key) { return key % 12; }

std::vector<FiguredChord> chords(const QStringList& symbols, const Tonality& key)
{
    std::vector<FiguredChord> out;
    for (const QString& s : symbols)
        out.emplace_back(FiguredSymbol::parse(s), key);
    return out;
}

// How often each pitch class sounds in the four parts.
std::map<int, int> counts(const Voicing& v)
{
    // A pitch class is entered at zero on first use, so only sounding ones appear and the counts
    // add up to four. Bass 48 with 60, 64 and 67 gives {0: 2, 4: 1, 7: 1}.
    std::map<int, int> n;
    ++n[pc(v.bass)];
    for (int k : v.upper)
        ++n[pc(k)];
    return n;
}

}

TEST(FiguredVoicer, EveryCandidateHasTheBassInRangeAndCloseUpperParts)
{
    for (const Tonality& key : {Tonality(*SpelledNote::named("C"), Mode::Major),
                                Tonality(*SpelledNote::named("F#"), Mode::Minor),
                                Tonality(*SpelledNote::named("Db"), Mode::Major)})
        for (const QString& text : figuredVocabulary()) {
            const FiguredChord chord(FiguredSymbol::parse(text), key);
            const auto at = [&] { return text.toStdString() + " in " + key.name().toStdString(); };
            const auto options = Voicer::candidates(chord);
            // Without this an empty list would skip the loop below and the symbol would pass
            // unchecked.
            ASSERT_FALSE(options.empty()) << at();
            const std::vector<int> tones = chord.pitchClasses();
            for (const Voicing& v : options) {
                EXPECT_EQ(pc(v.bass), chord.bass().pitchClass()) << at();
                EXPECT_GE(v.bass, Voicer::kBassLow) << at();
                EXPECT_LE(v.bass, Voicer::kBassHigh) << at();
                EXPECT_LT(v.bass, v.upper[0]) << at();
                // Only the outer two of the upper parts are held to the range; the strict order
                // checked next puts the middle one between them.
                EXPECT_GE(v.upper[0], Voicer::kUpperLow) << at();
                EXPECT_LE(v.upper[2], Voicer::kUpperHigh) << at();
                EXPECT_LT(v.upper[0], v.upper[1]) << at();
                EXPECT_LT(v.upper[1], v.upper[2]) << at();
                EXPECT_LE(v.upper[2] - v.upper[0], 12) << at();
                // Every tone of the chord sounds, and nothing else.
                const auto n = counts(v);
                // The equal size and the lookups after it together make the two sets the same.
                // Four parts on a seventh chord then sound each tone once, while a triad has
                // exactly one tone doubled.
                EXPECT_EQ(n.size(), tones.size()) << at();
                for (int t : tones)
                    EXPECT_TRUE(n.count(t)) << at();
                if (const auto lt = chord.leadingTone()) {
                    // Covers applied chords as well, whose leading tone lies outside the key: F#
                    // for V7/V in C. at() would throw if the tone were absent.
                    EXPECT_EQ(n.at(lt->pitchClass()), 1) << at() << ": the leading tone doubled";
                }
                // Concerns triads only, since 43 and 42 are figures of their own and leave no part
                // free to double. For I64 in C the four parts hold G twice, C and E.
                if (chord.symbol().figure() == FiguredSymbol::Figure::SixFour) {
                    EXPECT_EQ(n.at(chord.bass().pitchClass()), 2) << at() << ": the bass of a 6/4 not doubled";
                }
            }
        }
}

TEST(FiguredVoicer, PlainTriadsAreVoicedAsTheCourseVoicesThem)
{
    const QStringList symbols = {"I", "vi", "IV", "ii", "V", "iii", "VI", "iv", "iio", "viio", "i"};
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto key = ChordTables::Key(k);
        std::vector<Harmony::Chord> plain;
        for (const QString& s : symbols)
            plain.push_back(*Harmony::chordOfSymbol(s));
        const Voicer voicer;
        // Major serves for the minor-key symbols too, because a plain symbol names the same chord
        // in either mode. Both calls get the same last argument, so any difference comes from the
        // chords passed in.
        const auto figured = voicer.voice(chords(symbols, Tonality::ofProgramKey(key, Mode::Major)), 72);
        const auto course = voicer.voice(plain, key, 72);
        // Guards the indexing below, which runs over the course's length and reads both results.
        ASSERT_EQ(figured.size(), course.size());
        for (size_t n = 0; n < course.size(); ++n) {
            EXPECT_EQ(figured[n].bass, course[n].bass) << k << " bar " << n;
            EXPECT_EQ(figured[n].upper, course[n].upper) << k << " bar " << n;
        }
    }
}

TEST(FiguredVoicer, APhraseWithInversionsAndSeventhsMovesSmoothly)
{
    const Tonality c(*SpelledNote::named("C"), Mode::Major);
    // In C the bass should run C B C F G G E A G F E. V43/V is D7 with its fifth, A, at the
    // bottom.
    const QStringList symbols = {"I", "V65", "I", "ii65", "I64", "V7", "I6", "V43/V", "V", "V42", "I6"};
    const auto voiced = Voicer().voice(chords(symbols, c), 72);
    ASSERT_EQ(voiced.size(), size_t(symbols.size()));
    const auto figured = chords(symbols, c);
    for (size_t n = 0; n < voiced.size(); ++n) {
        EXPECT_EQ(pc(voiced[n].bass), figured[n].bass().pitchClass()) << symbols[qsizetype(n)].toStdString();
        // The first chord has no predecessor to measure a leap from; its bass has been checked by
        // now.
        if (n == 0)
            continue;
        // No upper part leaps more than a fourth in this phrase.
        for (size_t p = 0; p < 3; ++p)
            EXPECT_LE(std::abs(voiced[n].upper[p] - voiced[n - 1].upper[p]), 5)
                << symbols[qsizetype(n)].toStdString() << " part " << p;
    }
}
