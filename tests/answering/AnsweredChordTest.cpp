/*
 * Checks how the text of one answer cell is read back as a chord, a function with a quality, in
 * each of three answer modes. Each row supplies the cell, the mode, the key for the captions and
 * the solution's chord; the reading must give the expected pair, or nothing when the text does not
 * fit the mode.
 */
#include "answering/AnsweredChord.h"

#include <gtest/gtest.h>

namespace {

using Mode = ChordTables::AnswerMode;

struct ReadCase {
    const char* name;
    const char* cell;
    Mode mode;
    ChordTables::Key key;  // of the chord-symbol captions
    // Supplies the function in Qualities mode, where the cell holds only a quality: "Maj" over the
    // solution "ii" reads as ii with Maj, even though that differs from the usual minor chord.
    const char* solution;
    std::optional<AnsweredChord> expected;
};

class AnsweredChordRead : public ::testing::TestWithParam<ReadCase> {};

}

TEST_P(AnsweredChordRead, Reads)
{
    const ReadCase& c = GetParam();
    const auto got = AnsweredChord::read(QString::fromLatin1(c.cell), c.mode, ChordTables::chordSymbolCaptions(c.key),
                                         QString::fromLatin1(c.solution));
    // Must be an ASSERT: it stops the test on a mismatch, so c.expected surely holds a value when
    // it is dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(got->function.toStdString(), c.expected->function.toStdString());
        EXPECT_EQ(got->quality.toStdString(), c.expected->quality.toStdString());
    }
}

// The captions' key decides what a symbol means: F#m in D is iii, while Bb has no reading in C.
INSTANTIATE_TEST_SUITE_P(
    Cells, AnsweredChordRead,
    ::testing::Values(
        ReadCase{"Function", "IV", Mode::Functions, ChordTables::Key::C, "ii", AnsweredChord{"IV", "Maj"}},
        ReadCase{"BorrowedFunction", "iio", Mode::Functions, ChordTables::Key::C, "ii", AnsweredChord{"iio", "dim"}},
        ReadCase{"BlankCell", "   ", Mode::Functions, ChordTables::Key::C, "ii", std::nullopt},
        ReadCase{"SymbolInD", "F#m", Mode::ChordSymbols, ChordTables::Key::D, "I", AnsweredChord{"iii", "min"}},
        ReadCase{"LowerRowSymbol", "Eb", Mode::ChordSymbols, ChordTables::Key::C, "I", AnsweredChord{"III", "Maj"}},
        ReadCase{"RepeatedV", "G", Mode::ChordSymbols, ChordTables::Key::C, "I", AnsweredChord{"V", "Maj"}},
        ReadCase{"SymbolOfAnotherKey", "Bb", Mode::ChordSymbols, ChordTables::Key::C, "I", std::nullopt},
        ReadCase{"FunctionInSymbolMode", "IV", Mode::ChordSymbols, ChordTables::Key::C, "I", std::nullopt},
        ReadCase{"QualityOnTheRightRoot", "Maj", Mode::Qualities, ChordTables::Key::C, "ii", AnsweredChord{"ii", "Maj"}},
        ReadCase{"DimOnTheTonic", "dim", Mode::Qualities, ChordTables::Key::C, "I", AnsweredChord{"I", "dim"}},
        ReadCase{"QualityOfAnUnknownSolution", "min", Mode::Qualities, ChordTables::Key::C, "II", std::nullopt},
        ReadCase{"NoQuality", "Dm", Mode::Qualities, ChordTables::Key::C, "ii", std::nullopt}),
    [](const ::testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });
