/*
 * Checks chords that carry a figure through their whole path: translate() turns the stored symbol
 * into what an answer mode shows, judge() compares two shown texts, and spoken() puts one into
 * words. translate() starts from the stored function symbol and needs the title for its key, while
 * judge() and spoken() work on text already in the form of a mode. The last test passes judge()
 * and spoken() as callbacks into the written and the spoken result, which must agree on the wrong
 * bars.
 */
#include "answering/FiguredAnswers.h"

#include "answering/SpokenChords.h"

#include <gtest/gtest.h>

using ChordTables::AnswerMode;
using Verdict = CheckResult::Verdict;

namespace {

constexpr AnswerMode kModes[] = {AnswerMode::Functions, AnswerMode::ChordSymbols, AnswerMode::Qualities};

// The captions the buttons carry in a mode for a title's key.
std::array<QString, ChordTables::kButtons> captionsFor(const QString& title)
{
    // A title without a key gets the captions of C. Captions alone therefore cannot tell C from no
    // key, and translate() is given the title as well: for "Two cadences" V65 has to stay V65 and
    // not turn into G7/B.
    return ChordTables::chordSymbolCaptions(ChordTables::keyForTitle(title).value_or(ChordTables::Key::C));
}

}

// The plain translation of ChordTables is the yardstick, so handling figures must not change what
// a symbol without one shows. Text that is no known chord passes through untouched, and so does
// I7, although it looks like a figured symbol.
TEST(FiguredAnswers, PlainSymbolsShowInEveryModeAndKeyAsTheCourseShowsThem)
{
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        // The cast relies on the keys being numbered from 0 without gaps up to kKeys.
        const auto key = ChordTables::Key(k);
        for (const QString& mode : {QStringLiteral("Maj"), QStringLiteral("min")}) {
            // Only key and mode vary; the chords after them stay the same even for "min", as they
            // are not what is tested.
            const QString title = ChordTables::titlePrefix(key) + mode + QStringLiteral("  I IV V");
            const auto captions = captionsFor(title);
            for (const auto& f : ChordTables::functions()) {
                const QString symbol = QString::fromLatin1(f.symbol);
                EXPECT_FALSE(FiguredAnswers::isFigured(symbol)) << f.symbol;
                for (AnswerMode m : kModes)
                    EXPECT_EQ(FiguredAnswers::translate(symbol, m, captions, title),
                              ChordTables::translate(symbol, m, captions))
                        << qPrintable(title) << ' ' << f.symbol << ' ' << int(m);
            }
        }
    }
    // Other texts come back as they stand, in every mode.
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("X"), QStringLiteral("I7")})
        for (AnswerMode m : kModes)
            EXPECT_EQ(FiguredAnswers::translate(text, m, captionsFor("C "), QStringLiteral("C Maj")), text);
}

TEST(FiguredAnswers, FiguredSymbolsShowAsChordSymbolsOfTheTitlesKeyAndAsQualities)
{
    // The figure picks the bass: 6 and 65 put the third there, 64 the fifth, 42 the seventh. For
    // V65/ii in F# the ii is on G#, its dominant is D#7, and the third of that is F##, which must
    // not be respelled as G. The case of the numeral matters more than the title's mode: VI in Ab
    // major is built on the lowered sixth, Fb, while vi in Eb minor is on C, so its dominant is
    // G7.
    const struct {
        const char* title;
        const char* stored;
        const char* chord;
        // The quality leaves out the bass, so V7, V65 and V42 share Dom7.
        const char* quality;
    } cases[] = {
        {"C Maj  I V6 I", "V6", "G/B", "Maj"},
        {"C Maj", "V7", "G7", "Dom7"},
        {"C Maj", "V65", "G7/B", "Dom7"},
        {"C Maj", "V42", "G7/F", "Dom7"},
        {"C Maj", "V7/V", "D7", "Dom7"},
        {"C Maj", "viiø7", "Bø7", "ø7"},
        {"C Maj", "viio7", "Bdim7", "dim7"},
        {"C Maj", "ii7", "Dm7", "min7"},
        {"C Maj", "I64", "C/G", "Maj"},
        {"C Maj", "vi6", "Am/C", "min"},
        {"C Maj", "viio6", "Bdim/D", "dim"},
        {"A min  i iv V", "V7", "E7", "Dom7"},
        {"A min", "iiø65", "Bø7/D", "ø7"},
        {"A min", "iio65", "Bø7/D", "ø7"},  // the same chord written with "o"
        {"Bb Maj", "V42", "F7/Eb", "Dom7"},
        {"Bb Maj", "V65/ii", "G7/B", "Dom7"},
        {"F# Maj", "V65/ii", "D#7/F##", "Dom7"},
        {"Ab Maj", "VI6", "Fb/Ab", "Maj"},
        {"Eb min", "V7/vi", "G7", "Dom7"},
    };
    for (const auto& c : cases) {
        // The sign ø takes two bytes in UTF-8; read as Latin-1 it would become two characters and
        // match no symbol.
        const QString title = QString::fromUtf8(c.title);
        const QString stored = QString::fromUtf8(c.stored);
        const auto captions = captionsFor(title);
        EXPECT_TRUE(FiguredAnswers::isFigured(stored)) << c.stored;
        // Functions mode returns the stored spelling, so iio65 keeps its "o" here although its
        // chord symbol is written with ø.
        EXPECT_EQ(FiguredAnswers::translate(stored, AnswerMode::Functions, captions, title), stored);
        EXPECT_EQ(FiguredAnswers::translate(stored, AnswerMode::ChordSymbols, captions, title),
                  QString::fromUtf8(c.chord))
            << c.title << ' ' << c.stored;
        EXPECT_EQ(FiguredAnswers::translate(stored, AnswerMode::Qualities, captions, title),
                  QString::fromUtf8(c.quality))
            << c.title << ' ' << c.stored;
    }
    // A title of no key cannot spell the chord, so the symbol stands as
    // stored; its quality is the same in every key.
    EXPECT_EQ(FiguredAnswers::translate("V65", AnswerMode::ChordSymbols, captionsFor({}), "Two cadences"), "V65");
    EXPECT_EQ(FiguredAnswers::translate("V65", AnswerMode::Qualities, captionsFor({}), "Two cadences"), "Dom7");
}

TEST(FiguredAnswers, AChordIsRightOnlyWithItsFigureAndTheSameChordInAnotherIsTheWrongInversion)
{
    // Equal texts are right. Otherwise both are read as chords, and the same chord over another
    // bass is WrongInversion: V7 and V65 are both the dominant seventh, but V and V7 differ by a
    // note. The "o" depends on the degree: iio65 means the half-diminished chord and equals iiø65,
    // whereas viio7 and viiø7 are two different chords.
    const struct {
        // Decides what a slash means, so it has to match the texts. In Functions it names the
        // target, and V7/ii for V7/V is another chord; in ChordSymbols it names the bass, and G7/D
        // for G7/B is only another inversion.
        AnswerMode mode;
        const char* answered;
        const char* solution;
        Verdict verdict;
    } cases[] = {
        // The course's own cells: the text alone decides, as it always has.
        {AnswerMode::Functions, "V", "V", Verdict::Right},
        {AnswerMode::Functions, "I", "V", Verdict::Wrong},
        {AnswerMode::Functions, " V", "V", Verdict::Wrong},
        {AnswerMode::Functions, "   ", "V6", Verdict::Wrong},
        {AnswerMode::Functions, "V6", "V6", Verdict::Right},
        {AnswerMode::Functions, "V", "V6", Verdict::WrongInversion},
        {AnswerMode::Functions, "I64", "I", Verdict::WrongInversion},
        {AnswerMode::Functions, "V7", "V65", Verdict::WrongInversion},
        {AnswerMode::Functions, "V43", "V42", Verdict::WrongInversion},
        {AnswerMode::Functions, "V", "V7", Verdict::Wrong},       // a seventh more is another chord
        {AnswerMode::Functions, "IV6", "V6", Verdict::Wrong},
        {AnswerMode::Functions, "viio7", "viiø7", Verdict::Wrong},
        {AnswerMode::Functions, "iio65", "iiø65", Verdict::Right},  // one chord, two spellings
        {AnswerMode::Functions, "iio7", "iiø65", Verdict::WrongInversion},
        {AnswerMode::Functions, "V7/V", "V65/V", Verdict::WrongInversion},
        {AnswerMode::Functions, "V7", "V7/V", Verdict::Wrong},      // applied: another chord
        {AnswerMode::Functions, "V7/ii", "V7/V", Verdict::Wrong},
        {AnswerMode::Functions, "V7/V", "V7/V", Verdict::Right},
        {AnswerMode::Functions, "X6", "V6", Verdict::Wrong},
        {AnswerMode::ChordSymbols, "G", "G/B", Verdict::WrongInversion},
        {AnswerMode::ChordSymbols, "G7/D", "G7/B", Verdict::WrongInversion},
        {AnswerMode::ChordSymbols, "G", "G7/B", Verdict::Wrong},
        {AnswerMode::ChordSymbols, "Em", "G/B", Verdict::Wrong},
        {AnswerMode::ChordSymbols, "G/B", "G/B", Verdict::Right},
        {AnswerMode::ChordSymbols, "   ", "G/B", Verdict::Wrong},
        {AnswerMode::ChordSymbols, "D", "D7", Verdict::Wrong},
        // Qualities: an inversion keeps its quality, so only the quality counts.
        {AnswerMode::Qualities, "Maj", "Maj", Verdict::Right},
        {AnswerMode::Qualities, "Maj", "Dom7", Verdict::Wrong},
        {AnswerMode::Qualities, "min", "Maj", Verdict::Wrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiguredAnswers::judge(QString::fromUtf8(c.answered), QString::fromUtf8(c.solution), c.mode),
                  c.verdict)
            << int(c.mode) << ' ' << c.answered << " for " << c.solution;
}

// spoken() is given no mode and has to tell the form from the text: the slash is "of" in V7/V but
// "over" in G/B. The word "seven" has two sources, the degree in viio and the added seventh in
// Dm7. Text it cannot read, such as Hm, comes back unchanged.
TEST(FiguredAnswers, CellsAreSaidInTheWordsOfTheirChords)
{
    const struct {
        const char* shown;
        const char* said;
    } cases[] = {
        {"V65", "five six-five"},
        {"V7/V", "five seven of five"},
        {"I64", "one six-four"},
        {"G/B", "G major over B"},
        {"G7/B", "G seven over B"},
        {"Bø7", "B half-diminished seven"},
        {"F#dim7/E", "F sharp diminished seven over E"},
        {"D#7/F##", "D sharp seven over F double sharp"},
        {"Dm7", "D minor seven"},
        {"Dom7", "dominant seven"},
        {"ø7", "half-diminished seven"},
        // The course's own forms stay.
        {"V", "five"}, {"viio", "diminished seven"}, {"Ebm", "E flat minor"}, {"Maj", "major"},
        {"   ", "blank"}, {"Hm", "Hm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiguredAnswers::spoken(QString::fromUtf8(c.shown)), QString::fromUtf8(c.said)) << c.shown;
}

TEST(FiguredAnswers, TheResultSaysWhichBarsHadTheRightChordInTheWrongInversionWrittenAndSpoken)
{
    // Bars 3 and 4 hold the same chord with and without its figure, so swapping them tests a
    // missing inversion and an unwanted one. Both count as wrong, and with bar 6 that leaves 4 of
    // 7 scored bars, 57.14%.
    const QStringList solution{"I", "IV", "V6", "V", "I6", "ii65", "V7", "I"};
    QStringList answered = solution;
    answered[2] = QStringLiteral("V");     // right chord, wrong inversion
    answered[3] = QStringLiteral("V6");    // right chord, wrong inversion
    answered[5] = QStringLiteral("IV");    // another chord
    // The result functions hand over just two texts, so the mode is fixed here.
    const auto judge = [](const QString& a, const QString& s) {
        return FiguredAnswers::judge(a, s, AnswerMode::Functions);
    };
    EXPECT_EQ(CheckResult::sentence(CheckResult::clauses(
                  "57.14%", answered, solution, [](const QString& c) { return c; }, judge)),
              "57.14%; bars 3, 4 and 6 wrong; bar 3: right chord, wrong inversion: you answered V, it was V6; "
              "bar 4: right chord, wrong inversion: you answered V6, it was V; bar 6: you answered IV, it was ii65");
    // Takes the same answers and the same judge as the written sentence, so only the wording may
    // differ: spoken() writes the chords and the percent sign becomes a word.
    EXPECT_EQ(SpokenChords::checkResult("57.14%", answered, solution, FiguredAnswers::spoken, judge),
              "57.14 percent; bars 3, 4 and 6 wrong; bar 3: right chord, wrong inversion: you answered five, it "
              "was five six; bar 4: right chord, wrong inversion: you answered five six, it was five; bar 6: you "
              "answered four, it was minor two six-five");

    // In chord symbols, as the solution row shows them in C.
    const QStringList shown{"C", "F", "G/B", "G", "C/E", "Dm7/F", "G7", "C"};
    // Both rows are already chord symbols. A stored V6 compared with the shown G/B would not be
    // the same text, so answer and solution must be in one form before judging.
    QStringList given = shown;
    given[2] = QStringLiteral("G");
    EXPECT_EQ(SpokenChords::checkResult("85.71%", given, shown, FiguredAnswers::spoken,
                                        [](const QString& a, const QString& s) {
                                            // Under this mode G for G/B is the right chord over
                                            // the wrong bass. One wrong bar leaves 6/7, the 85.71
                                            // percent, and the singular "bar 3 wrong".
                                            return FiguredAnswers::judge(a, s, AnswerMode::ChordSymbols);
                                        }),
              "85.71 percent; bar 3 wrong; bar 3: right chord, wrong inversion: you answered G major, it was G "
              "major over B");
}
