/*
 * Checks the two ways a chord symbol is reduced for the record. One test compares the table index
 * of a figured chord with that of its plain form, the other checks which symbol is stored for an
 * answer, given the chord played and the answer mode.
 */
#include "progress/RomanChord.h"

#include <gtest/gtest.h>

TEST(RomanChord, AFiguredChordPoolsWithItsFunctionInRootPosition)
{
    // Comparing indexes keeps the table's order out of the test. V65 must give the index of V,
    // while V7/V and I7 must give -1.
    const struct {
        const char* symbol;
        const char* pooled;  // none: the table's "other"
    } cases[] = {
        {"V", "V"}, {"V6", "V"}, {"V65", "V"}, {"V42", "V"}, {"I64", "I"}, {"ii7", "ii"},
        {"viiø7", "viio"}, {"viio7", "viio"}, {"iiø65", "iio"}, {"VI6", "VI"},
        {"V7/V", nullptr}, {"V/vi", nullptr}, {"I7", nullptr}, {"", nullptr}, {"x", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RomanChord::orderIndex(QString::fromUtf8(c.symbol)),
                  c.pooled ? RomanChord::orderIndex(QLatin1String(c.pooled)) : -1)
            << c.symbol;
}

TEST(RomanChord, AFiguredAnswerIsRecordedWithItsFigure)
{
    const auto captions = ChordTables::chordSymbolCaptions(ChordTables::Key::C);
    using ChordTables::AnswerMode;
    EXPECT_EQ(RomanChord::ofAnswer(" V65 ", "V7", AnswerMode::Functions, captions), "V65");
    EXPECT_EQ(RomanChord::ofAnswer("iv", "IV", AnswerMode::Functions, captions), "iv");
    EXPECT_EQ(RomanChord::ofAnswer("I7", "I", AnswerMode::Functions, captions), "");
    // A quality names the played chord when it is that chord's quality,
    // figured or not.
    EXPECT_EQ(RomanChord::ofAnswer("Maj", "V", AnswerMode::Qualities, captions), "V");
    EXPECT_EQ(RomanChord::ofAnswer("Maj", "V6", AnswerMode::Qualities, captions), "V6");
    // The result is the chord played, figure included, so Dom7 for V65 gives V65.
    EXPECT_EQ(RomanChord::ofAnswer("Dom7", "V65", AnswerMode::Qualities, captions), "V65");
    EXPECT_EQ(RomanChord::ofAnswer("Maj", "V7", AnswerMode::Qualities, captions), "");
    EXPECT_EQ(RomanChord::ofAnswer("min", "V", AnswerMode::Qualities, captions), "");
}
