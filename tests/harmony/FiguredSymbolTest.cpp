// Reading a figured symbol: what it names, and a clear refusal of what it
// cannot.
#include "harmony/FiguredSymbol.h"
#include "Vocabulary.h"

#include "answering/ChordTables.h"
#include "answering/SpokenChords.h"

#include <gtest/gtest.h>

using Harmony::Chord;
using Figure = FiguredSymbol::Figure;
using Seventh = FiguredSymbol::Seventh;

TEST(FiguredSymbol, ReadsNumeralMarkFigureAndTarget)
{
    struct Case {
        const char* text;
        Chord triad;
        Figure figure;
        int inversion;
        Seventh seventh;
        // Empty unless the symbol is applied. It is compared as an optional, so a target read
        // where none was written fails too.
        std::optional<Chord> target;
        const char* words;
    };
    // The inversion counts upward from the root for triads and sevenths alike: 6 and 65 give 1, 64
    // and 43 give 2, 42 gives 3. The ø leaves the triad diminished and shows only in the seventh
    // and the words: viio7 has a diminished seventh, viiø42 a minor one. On ii the plain o also
    // takes a minor seventh, as iio65 shows.
    const Case cases[] = {
        {"I6", Chord::I, Figure::Six, 1, Seventh::None, {}, "one six"},
        {"I64", Chord::I, Figure::SixFour, 2, Seventh::None, {}, "one six-four"},
        {"ii6", Chord::ii, Figure::Six, 1, Seventh::None, {}, "minor two six"},
        {"viio6", Chord::viio, Figure::Six, 1, Seventh::None, {}, "diminished seven six"},
        {"VI6", Chord::VI, Figure::Six, 1, Seventh::None, {}, "six six"},
        {"V7", Chord::V, Figure::Seven, 0, Seventh::Minor, {}, "five seven"},
        {"V65", Chord::V, Figure::SixFive, 1, Seventh::Minor, {}, "five six-five"},
        {"V43", Chord::V, Figure::FourThree, 2, Seventh::Minor, {}, "five four-three"},
        {"V42", Chord::V, Figure::FourTwo, 3, Seventh::Minor, {}, "five four-two"},
        {"ii65", Chord::ii, Figure::SixFive, 1, Seventh::Minor, {}, "minor two six-five"},
        {"iio65", Chord::iio, Figure::SixFive, 1, Seventh::Minor, {}, "diminished two six-five"},
        {"ii\xC3\xB8" "7", Chord::iio, Figure::Seven, 0, Seventh::Minor, {}, "half-diminished two seven"},
        {"viio7", Chord::viio, Figure::Seven, 0, Seventh::Diminished, {}, "diminished seven seven"},
        {"vii\xC3\xB8" "42", Chord::viio, Figure::FourTwo, 3, Seventh::Minor, {}, "half-diminished seven four-two"},
        {"V/V", Chord::V, Figure::Root, 0, Seventh::None, Chord::V, "five of five"},
        {"V7/V", Chord::V, Figure::Seven, 0, Seventh::Minor, Chord::V, "five seven of five"},
        {"V65/ii", Chord::V, Figure::SixFive, 1, Seventh::Minor, Chord::ii, "five six-five of minor two"},
        {"V6/vi", Chord::V, Figure::Six, 1, Seventh::None, Chord::vi, "five six of minor six"},
        {"V7/IV", Chord::V, Figure::Seven, 0, Seventh::Minor, Chord::IV, "five seven of four"},
        {"V/VI", Chord::V, Figure::Root, 0, Seventh::None, Chord::VI, "five of six"},
    };
    for (const Case& c : cases) {
        const QString text = utf8(c.text);
        const FiguredSymbol s = FiguredSymbol::parse(text);
        EXPECT_EQ(s.triad(), c.triad) << c.text;
        EXPECT_EQ(s.figure(), c.figure) << c.text;
        EXPECT_EQ(s.inversion(), c.inversion) << c.text;
        EXPECT_EQ(s.seventh(), c.seventh) << c.text;
        EXPECT_EQ(s.target(), c.target) << c.text;
        // A figure, a seventh or a target is enough to make a symbol not plain. V/V has the root
        // figure and no seventh, yet its target rules it out.
        EXPECT_FALSE(s.isPlain()) << c.text;
        EXPECT_EQ(s.words(), utf8(c.words)) << c.text;
        EXPECT_EQ(s.text(), text) << c.text;
    }
}

TEST(FiguredSymbol, TheTwelvePlainSymbolsAreTheCoursesTriads)
{
    for (const ChordTables::ChordFunction& f : ChordTables::functions()) {
        const QString text = QLatin1String(f.symbol);
        const FiguredSymbol s = FiguredSymbol::parse(text);
        EXPECT_TRUE(s.isPlain()) << f.symbol;
        // Goes from text to triad and back through Harmony::symbol(), so a numeral read as the
        // wrong triad shows up even though text() would still return what was written.
        EXPECT_EQ(QLatin1String(Harmony::symbol(s.triad())), text);
        EXPECT_EQ(s.text(), text);
        // Spoken as the program speaks the symbol today.
        EXPECT_EQ(s.words(), SpokenChords::chord(text)) << f.symbol;
    }
}

TEST(FiguredSymbol, EverySymbolOfTheVocabularyReadsBackAsWritten)
{
    const QStringList all = figuredVocabulary();
    for (const QString& text : all)
        EXPECT_EQ(FiguredSymbol::parse(text).text(), text) << text.toStdString();
    // Fixes the size at 116 symbols. Without it the loop above would pass on a vocabulary that had
    // lost entries, so a deliberate change to the vocabulary has to be made here as well.
    EXPECT_EQ(all.size(), 36 + 24 + 56);
}

TEST(FiguredSymbol, RefusesWhatItCannotReadAndSaysWhy)
{
    struct Case { const char* text; const char* why; };
    // The expected reason also pins which check speaks first. "IIII" fails as a numeral, while
    // "VII" is a proper numeral and fails only as a triad. Whatever follows the numeral and mark
    // is quoted whole as the figure, blanks included, so "I 6" is refused for " 6" and not
    // trimmed. After the slash a target goes through the same numeral reading, which is why "V/X"
    // gets the message of a bad start.
    const Case cases[] = {
        {"", "does not start with a Roman numeral"},
        {"7", "does not start with a Roman numeral"},
        {"Iv", "mixes upper and lower case"},
        {"IIII", "\"IIII\" is not a Roman numeral"},
        {"VII", "none of the course's triads"},
        {"vii", "none of the course's triads"},
        {"II6", "none of the course's triads"},
        {"Vo", "goes after a lower-case numeral"},
        {"V5", "\"5\" is not a figure"},
        {"V7b", "\"7b\" is not a figure"},
        {"I 6", "\" 6\" is not a figure"},
        {"I7", "the seventh chords are those on V, ii"},
        {"IV65", "the seventh chords are those on V, ii"},
        {"iii7", "the seventh chords are those on V, ii"},
        {"vii\xC3\xB8", "marks a half-diminished seventh chord"},
        {"ii\xC3\xB8" "6", "marks a half-diminished seventh chord"},
        {"V/V/V", "one \"/\""},
        {"ii/V", "only V and V7 are applied"},
        {"viio7/V", "only V and V7 are applied"},
        {"V/", "the chord after \"/\" is missing"},
        {"V/viio", "a diminished chord has no dominant"},
        {"V/iio", "a diminished chord has no dominant"},
        {"V/I", "the dominant of the tonic is V itself"},
        {"V/i", "the dominant of the tonic is V itself"},
        {"V/V7", "takes no figure"},
        {"V/X", "does not start with a Roman numeral"},
    };
    for (const Case& c : cases) {
        try {
            FiguredSymbol::parse(utf8(c.text));
            // Reached only if parse() returns. An exception of another type is not caught below,
            // so it ends the test as a failure too.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::invalid_argument& e) {
            const std::string what = e.what();
            // Looks for a fragment, which leaves the rest of the sentence free to change without
            // touching the table.
            EXPECT_NE(what.find(c.why), std::string::npos) << c.text << ": " << what;
            // The message names the symbol it refuses.
            EXPECT_NE(what.find(std::string("\"") + c.text + "\""), std::string::npos) << what;
        }
    }
}
