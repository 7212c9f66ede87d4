// The score in another tradition's music names: the numerals drawn under
// the bars, the key in the title and the pitches said come from the naming
// tables; the model keeps the program's own symbols, and English is as it
// always was.
#include "ScoreFixtures.h"

#include "notation/MusicFont.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreLayout.h"
#include "notation/ScoreNames.h"
#include "notation/ScoreSpeech.h"

#include <gtest/gtest.h>

namespace {

using namespace ScoreFixtures;

QString u(const char* text) { return QString::fromUtf8(text); }

ScoreNames names(const char* word) { return ScoreNames(ShownNames(NamingChoice::fromWord(QLatin1String(word)))); }

// E flat major: I; V in first inversion; vii° over its root; I six-four.
Score::Model inEFlat()
{
    return ScoreBuilder::build(chorale({{51, 67, 70, 75}, {50, 58, 65, 70}, {50, 65, 68, 74}, {46, 63, 67, 70}}),
                               QStringLiteral("Eb Maj  I, V, viio"), symbols("I V viio I"), {1});
}

struct Drawn {
    QString numeral;
    bool diminished;
    QString upper;
    QString lower;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> drawn(const Score::Model& model, const ScoreNames& names)
{
    std::vector<Drawn> out;
    for (const Score::Numeral& n : Score::ScoreLayout::lay(model, MusicFont::instance().metadata(), {}, names).numerals)
        out.push_back({n.numeral, n.diminished, n.upperFigure, n.lowerFigure});
    return out;
}

TEST(ScoreNames, AGermanScoreInEFlatMajorNamesTheKeyAndTheNumeralsAsTheTableWritesThem)
{
    const ScoreNames german = names("de");
    EXPECT_EQ(german.title(QStringLiteral("Eb Maj  I, V, viio")), QStringLiteral("Es-Dur  I, V, VII"));
    const Score::Model m = inEFlat();
    // The table writes the leading-tone triad "VII", with no sign.
    EXPECT_EQ(drawn(m, german), (std::vector<Drawn>{{"I", false, "", ""},
                                                    {"V", false, "6", ""},
                                                    {"VII", false, "", ""},
                                                    {"I", false, "6", "4"}}));
    // The model keeps the program's own symbols, which the figures and the
    // speller read.
    EXPECT_EQ(m.bars[2].symbol, QStringLiteral("viio"));
    EXPECT_EQ(m.bars[1].inversion, Score::Inversion::First);
}

TEST(ScoreNames, AGermanBarIsSaidWithTheTablesNumeralAndPitches)
{
    const ScoreNames german = names("de");
    const Score::Model m = inEFlat();
    // German B flat is "B".
    EXPECT_EQ(ScoreSpeech::bar(m.bars[0], {}, german), u("bar 1, erste Stufe, Dur: soprano Es 5, alto B 4, tenor G 4, bass Es 3"));
    EXPECT_EQ(ScoreSpeech::bar(m.bars[1], {}, german),
              u("bar 2, fünfte Stufe, Dur, Sextakkord: soprano B 4, alto F 4, tenor B 3, bass D 3, wrong"));
    EXPECT_EQ(ScoreSpeech::numeral(m.bars[2], german), u("siebte Stufe, vermindert"));
    EXPECT_EQ(ScoreSpeech::numeral(m.bars[3], german), u("erste Stufe, Dur, Quartsextakkord"));
    EXPECT_EQ(ScoreSpeech::bar(m.bars[0], {false, false, true}, german), u("bar 1, erste Stufe, Dur: soprano Es 5, bass Es 3"));

    // German B is "H"; C sharp is said "Zis", as the German voice reads it.
    const Score::Model c = ScoreBuilder::build(chorale({{43, 59, 62, 67}}), QStringLiteral("C Maj"), symbols("V"));
    EXPECT_EQ(ScoreSpeech::bar(c.bars[0], {}, german), u("bar 1, fünfte Stufe, Dur: soprano G 4, alto D 4, tenor H 3, bass G 2"));
    EXPECT_EQ(german.spokenPitch({0, 1, 5}), u("Zis 5"));
    EXPECT_EQ(german.spokenPitch({6, -2, 3}), u("Heses 3"));
}

TEST(ScoreNames, FrenchPitchesAreSaidInFixedDo)
{
    const ScoreNames french = names("fr");
    const Score::Model m = inEFlat();
    EXPECT_EQ(french.title(QStringLiteral("Eb Maj  I, V, viio")), u("mi bémol majeur  I, V, VII"));
    EXPECT_EQ(ScoreSpeech::bar(m.bars[0], {}, french),
              u("bar 1, premier degré, majeur: soprano mi bémol 5, alto si bémol 4, tenor sol 4, bass mi bémol 3"));
    EXPECT_EQ(ScoreSpeech::numeral(m.bars[1], french), u("cinquième degré, majeur, premier renversement"));
    // "do" alone would switch the French voice to English.
    EXPECT_EQ(french.spokenPitch({0, 0, 4}), u("ut 4"));
    EXPECT_EQ(french.spokenPitch({3, 2, 4}), u("fa double dièse 4"));
    EXPECT_EQ(drawn(m, french)[2], (Drawn{"VII", false, "", ""}));
}

TEST(ScoreNames, GermanFunctionSymbolsAreDrawnAndSaidUnderTheBars)
{
    const ScoreNames functions = names("de-functions");
    const Score::Model m = inEFlat();
    EXPECT_EQ(functions.title(QStringLiteral("Eb Maj  I, V, viio")), u("Es-Dur  T, D, D̸⁷"));
    EXPECT_EQ(drawn(m, functions), (std::vector<Drawn>{{"T", false, "", ""},
                                                       {"D", false, "6", ""},
                                                       {u("D̸⁷"), false, "", ""},
                                                       {"T", false, "6", "4"}}));
    EXPECT_EQ(ScoreSpeech::numeral(m.bars[0], functions), u("Tonika"));
    EXPECT_EQ(ScoreSpeech::numeral(m.bars[1], functions), u("Dominante, Sextakkord"));
    EXPECT_EQ(ScoreSpeech::numeral(m.bars[2], functions), u("verkürzter Dominantseptakkord"));
    // Function symbols are German: another language keeps its numerals.
    EXPECT_EQ(drawn(m, names("fr"))[0].numeral, QStringLiteral("I"));
}

TEST(ScoreNames, EnglishIsTheProgramsOwn)
{
    const ScoreNames english;
    EXPECT_TRUE(english.isEnglish());
    EXPECT_TRUE(names("en").isEnglish());
    const Score::Model m = inEFlat();
    EXPECT_EQ(drawn(m, english), (std::vector<Drawn>{{"I", false, "", ""},
                                                     {"V", false, "6", ""},
                                                     {"vii", true, "", ""},
                                                     {"I", false, "6", "4"}}));
    EXPECT_EQ(drawn(m, names("en")), drawn(m, english));
    EXPECT_EQ(english.title(QStringLiteral("Eb Maj  I, V, viio")), QStringLiteral("Eb Maj  I, V, viio"));
    EXPECT_EQ(ScoreSpeech::bar(m.bars[1], {}, names("en")),
              QStringLiteral("bar 2, five six: soprano B flat 4, alto F4, tenor B flat 3, bass D3, wrong"));
    EXPECT_EQ(ScoreSpeech::bar(m.bars[1], {}, names("en")), ScoreSpeech::bar(m.bars[1]));
    EXPECT_EQ(english.spokenPitch({0, 1, 5}), QStringLiteral("C sharp 5"));
    EXPECT_TRUE(english.spokenNumeral(QStringLiteral("V"), Score::Inversion::First).isEmpty());
    for (const char* symbol : {"I", "ii", "iii", "IV", "V", "vi", "viio", "i", "iio", "III", "iv", "VI", "xyz", ""})
        EXPECT_EQ(english.numeral(QLatin1String(symbol)), QLatin1String(symbol)) << symbol;
}

}
