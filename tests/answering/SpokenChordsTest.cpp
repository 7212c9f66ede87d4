/*
 * Checks the wording that stands in for chord captions, question titles, check results and single
 * entries when they are spoken. The tests pass strings to SpokenChords and compare the sentence
 * that comes back, so they need no window and no sound. Single chords come first because the
 * longer sentences use the same words: "vi" is "minor six" alone and again inside a check result.
 * The captions of the button rows are taken from ChordTables rather than copied here, so the test
 * for sound-alikes follows the tables.
 */
#include "answering/ChordTables.h"
#include "answering/SpokenChords.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* shown;
    const char* said;
};

}

TEST(SpokenChords, SaysEveryKindOfChordAsAMusicianDoes)
{
    // The case of a numeral tells its quality: "vi" is "minor six" but "VI" plain "six", and a
    // closing "o" makes it diminished. A bare letter name is said as major. Outer spaces do not
    // count, and a caption of nothing but spaces is "blank". "X7" and "Cmaj7" come back unchanged,
    // which the next test uses as the sign of a caption without a spoken form.
    const Case cases[] = {
        {"I", "one"},          {"i", "minor one"},        {"IV", "four"},
        {"iv", "minor four"},  {"V", "five"},             {"vi", "minor six"},
        {"VI", "six"},         {"viio", "diminished seven"}, {"iio", "diminished two"},
        {"III", "three"},      {"iii", "minor three"},    {"ii", "minor two"},
        {"Maj", "major"},      {"min", "minor"},          {"dim", "diminished"},
        {"Eb", "E flat major"}, {"F#m", "F sharp minor"}, {"Bdim", "B diminished"},
        {"C", "C major"},      {"Bbm", "B flat minor"},   {"E#dim", "E sharp diminished"},
        {"   ", "blank"},      {"", "blank"},             {" V ", "five"},
        {"X7", "X7"},          {"Cmaj7", "Cmaj7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenChords::chord(QString::fromLatin1(c.shown)), QString::fromLatin1(c.said)) << c.shown;
}

TEST(SpokenChords, NoTwoChordsOfAButtonRowSoundAlike)
{
    // Within any one mode the fourteen buttons may repeat a caption (V and
    // viio stand twice) but two different captions never share a voice.
    std::vector<std::array<QString, ChordTables::kButtons>> modes;
    std::array<QString, ChordTables::kButtons> functions;
    for (int i = 0; i < ChordTables::kButtons; ++i)
        functions[size_t(i)] = QString::fromLatin1(ChordTables::functionCaptions()[size_t(i)]);
    modes.push_back(functions);
    for (int k = 0; k < ChordTables::kKeys; ++k)
        modes.push_back(ChordTables::chordSymbolCaptions(ChordTables::Key(k)));
    for (const auto& captions : modes) {
        // Made anew for each mode, so a voice has to be unique within one row of captions but may
        // come back in another.
        QHash<QString, QString> byVoice;
        for (const QString& caption : captions) {
            const QString said = SpokenChords::chord(caption);
            EXPECT_NE(said, caption) << "no spoken form for " << caption.toStdString();
            const auto other = byVoice.constFind(said);
            // A repeated caption finds itself and passes. The message may read *other because it
            // is built only on failure, and the check fails only when an entry was found.
            EXPECT_TRUE(other == byVoice.constEnd() || *other == caption)
                << caption.toStdString() << " and " << other->toStdString() << " both say " << said.toStdString();
            byVoice.insert(said, caption);
        }
    }
}

TEST(SpokenChords, SaysATitleByItsKeyAndChords)
{
    EXPECT_EQ(SpokenChords::title(QStringLiteral("Eb Maj  I IV V")), QStringLiteral("E flat major: one, four, five"));
    EXPECT_EQ(SpokenChords::title(QStringLiteral("C  Maj  I ii viio")),
              QStringLiteral("C major: one, minor two, diminished seven"));
    EXPECT_EQ(SpokenChords::title(QStringLiteral("F# Maj")), QStringLiteral("F sharp major"));
    // The comma in the title is not doubled in speech.
    EXPECT_EQ(SpokenChords::title(QStringLiteral("F Maj  I, V")), QStringLiteral("F major: one, five"));
    // A title that names no key is read word by word.
    EXPECT_EQ(SpokenChords::title(QStringLiteral("Cadences I V")), QStringLiteral("Cadences, one, five"));
    // With no title there is nothing to say, and question() then leaves out the colon too.
    EXPECT_EQ(SpokenChords::title(QString()), QString());
    EXPECT_EQ(SpokenChords::question(2, QStringLiteral("Eb Maj  I IV V")),
              QStringLiteral("Question 2: E flat major: one, four, five"));
    EXPECT_EQ(SpokenChords::question(1, QString()), QStringLiteral("Question 1"));
}

TEST(SpokenChords, CheckResultNamesTheScoreAndEachWrongBar)
{
    const QStringList solution{"I", "IV", "V", "I", "vi", "IV", "V", "I"};
    QStringList answered = solution;
    EXPECT_EQ(SpokenChords::checkResult(QStringLiteral("100.00%"), answered, solution),
              QStringLiteral("100.00 percent; every chord right"));

    // Indexes count from 0 and spoken bars from 1, so cells 1, 4 and 6 are bars 2, 5 and 7. With
    // seven scored bars, three wrong leave 4/7, or 57.14%. The score is handed in as text, so it
    // has to be kept in step with these edits by hand.
    answered[1] = QStringLiteral("iv");
    answered[4] = QStringLiteral("   ");
    answered[6] = QStringLiteral("I");
    answered[0] = QStringLiteral("V");  // the first bar is never scored
    EXPECT_EQ(SpokenChords::checkResult(QStringLiteral("57.14%"), answered, solution),
              QStringLiteral("57.14 percent; bars 2, 5 and 7 wrong; bar 2: you answered minor four, it was four; "
                             "bar 5: you answered nothing, it was minor six; bar 7: you answered one, it was five"));

    answered = solution;
    answered[7] = QStringLiteral("V");
    EXPECT_EQ(SpokenChords::checkResult(QStringLiteral("85.71%"), answered, solution),
              QStringLiteral("85.71 percent; bar 8 wrong; bar 8: you answered five, it was one"));
}

// The wrong bars are listed as one says a list: one alone, two joined by
// "and", three or more by commas with "and" before the last.
TEST(SpokenChords, TheWrongBarsAreListedAsOneSaysAList)
{
    const QStringList solution{"I", "IV", "V", "I", "vi", "IV", "V", "I"};
    const struct {
        QList<int> wrong;  // cells, from 0
        const char* bars;
    } cases[] = {
        {{7}, "bar 8 wrong"},
        {{2, 5}, "bars 3 and 6 wrong"},
        {{1, 4, 6}, "bars 2, 5 and 7 wrong"},
        {{1, 2, 3, 7}, "bars 2, 3, 4 and 8 wrong"},
        {{1, 2, 3, 4, 5, 6, 7}, "bars 2, 3, 4, 5, 6, 7 and 8 wrong"},
    };
    for (const auto& c : cases) {
        QStringList answered = solution;
        for (int cell : c.wrong)
            answered[cell] = QStringLiteral("   ");
        const QString said = SpokenChords::checkResult(QStringLiteral("0.00%"), answered, solution);
        // The closing semicolon pins the end of the list, so a bar too many would fail.
        EXPECT_TRUE(said.startsWith(QStringLiteral("0.00 percent; ") + QLatin1String(c.bars) + QLatin1Char(';')))
            << said.toStdString();
    }
}

TEST(SpokenChords, EntryAndErasureNameTheBar)
{
    // The bar number is said as given, counted from 1.
    EXPECT_EQ(SpokenChords::entered(3, QStringLiteral("i")), QStringLiteral("bar 3, minor one"));
    EXPECT_EQ(SpokenChords::entered(3, QStringLiteral("   ")), QStringLiteral("bar 3, blank"));
}
