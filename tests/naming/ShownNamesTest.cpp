/*
 * Checks how chord texts of the program turn into a language's own names and back. A setting word
 * such as "de-functions" becomes a NamingChoice, which builds a ShownNames; a case then sends one
 * text through title, shown, read or spoken and compares the result with a literal. Two tests work
 * differently: the English one compares with FiguredAnswers and SpokenChords, and the last hands
 * spoken forms to espeak-ng and searches the phonemes it prints. The tests share only the small
 * helpers at the top and can run in any order.
 */
#include "naming/ShownNames.h"

#include "answering/FiguredAnswers.h"
#include "answering/SpokenChords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using Mode = ChordTables::AnswerMode;
using ChordTables::Key;

namespace {

// Goes through fromWord, so each test also depends on how the setting word is parsed: a word that
// is not accepted gives English names rather than an error.
ShownNames names(const char* word) { return ShownNames(NamingChoice::fromWord(QString::fromUtf8(word))); }

// Decodes as UTF-8, so that literals such as "mi bémol" or "H°" are compared by character and not
// by byte.
QString u(const char* text) { return QString::fromUtf8(text); }

// The symbols a spoken form must never hold: the speech server reads them
// as words of their own ("Erniedrigungszeichen", "grados").
bool holdsSymbol(const QString& said)
{
    // A sign built from combining characters is caught by its parts: the struck D with a raised
    // seven holds both U+0338 and U+2077, and either is enough.
    for (const QChar c : said)
        if (QStringLiteral("#%\u266D\u266F\u00B0\u00F8\u0338\u2077\u2076").contains(c))
            return true;
    // An empty text ends here as well, so a false result does not prove that anything was said.
    return false;
}

}

TEST(NamingChoice, AWordNamesTheLanguageAndTheFunctionSymbols)
{
    struct Case {
        const char* word;
        // The language after any fallback, not the one asked for: "pt" expects "en".
        const char* language;
        bool functions;
    };
    // Outer spaces and capitals do not matter, so " FR " gives "fr". The suffix counts only as
    // part of a known word: "de-functions" gives German with function symbols, while
    // "fr-functions" falls back to plain English and does not keep the French. "../de" falls back
    // too, so a path never becomes a language code.
    const Case cases[] = {
        {"", "en", false},      {"en", "en", false},    {"de", "de", false},   {"de-functions", "de", true},
        {" FR ", "fr", false},  {"it", "it", false},    {"es", "es", false},   {"pt", "en", false},
        {"fr-functions", "en", false}, {"../de", "en", false},
    };
    for (const Case& c : cases) {
        // Both fields are checked in each case, since a fallback has to reset the function symbols
        // along with the language.
        const NamingChoice choice = NamingChoice::fromWord(QString::fromUtf8(c.word));
        EXPECT_EQ(choice.language, QString::fromUtf8(c.language)) << c.word;
        EXPECT_EQ(choice.functionSymbols, c.functions) << c.word;
    }
}

TEST(ShownNames, TheTitleNamesItsKeyInTheLanguage)
{
    struct Case {
        const char* word;
        const char* title;
        const char* shown;
    };
    // The key name and the chord list are converted separately and the two spaces between them are
    // kept. A one-letter key is padded in the program's titles ("B  Maj") but not in the result
    // ("H-Dur"). German swaps two names, so "Bb Maj" gives "B-Dur" and "B  Maj" gives "H-Dur", and
    // it writes minor keys in small letters. "H  Maj  I" is left alone because H is a German name
    // and not one of the program's keys.
    const Case cases[] = {
        {"de", "Eb Maj  I, IV, V", "Es-Dur  I, IV, V"},
        {"de", "F# min  i, iv, V", "fis-Moll  I, IV, V"},
        {"de", "Bb Maj  I, ii, V", "B-Dur  I, II, V"},
        {"de", "B  Maj  I, V", "H-Dur  I, V"},
        {"de-functions", "C  Maj  I, vi, IV, V", "C-Dur  T, Tp, S, D"},
        {"de-functions", "A  min  i, iv, VI", "a-Moll  t, s, sP"},
        {"es", "Eb Maj  I, V", "mi bemol mayor  I, V"},
        {"es", "F# min  i, V", "fa sostenido menor  I, V"},
        {"fr", "Eb Maj  I, V", "mi bémol majeur  I, V"},
        {"it", "C  Maj  I, V", "do maggiore  I, V"},
        // Words that are no chord stay as the question file writes them;
        // figures stay digits.
        {"de", "B  Maj  First inversions: I6, IV6, V6", "H-Dur  First inversions: I6, IV6, V6"},
        // A title that names no key of the program is shown as written.
        {"de", "Ear test", "Ear test"},
        {"de", "H  Maj  I", "H  Maj  I"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.word).title(u(c.title)), u(c.shown)) << c.word << " " << c.title;
}

TEST(ShownNames, ChordSymbolCaptionsInTheKey)
{
    struct Case {
        const char* word;
        Key key;
        const char* upper;  // the major row, then the minor row's five of their own
        // Holds buttons 7, 8, 9, 10 and 12 in that order.
        const char* lower;
    };
    // The keys are picked for their spellings: E flat needs "Es", "As" and "Ces", and F sharp
    // needs "Eis°" and "His"-free naming of B as "H". The diminished mark differs by language:
    // "Bdim" in C is "H°" in German, "Sidim" in Spanish and "Si°" in French.
    const Case cases[] = {
        {"de", Key::C, "C Dm Em F G Am H°", "Cm D° Es Fm As"},
        {"de", Key::EFlat, "Es Fm Gm As B Cm D°", "Esm F° Ges Asm Ces"},
        {"de", Key::FSharp, "Fis Gism Aism H Cis Dism Eis°", "Fism Gis° A Hm D"},
        {"es", Key::C, "Do Rem Mim Fa Sol Lam Sidim", "Dom Redim Mib Fam Lab"},
        {"fr", Key::C, "Do Rém Mim Fa Sol Lam Si°", "Dom Ré° Mib Fam Lab"},
        {"it", Key::G, "Sol Lam Sim Do Re Mim Fa#°", "Solm La° Sib Dom Mib"},
        {"en", Key::C, "C Dm Em F G Am Bdim", "Cm Ddim Eb Fm Ab"},
    };
    for (const Case& c : cases) {
        const ShownNames n = names(c.word);
        // The captions are indexed by button: 0 to 6 are the major row, and the minor row starts
        // at 7.
        const auto program = ChordTables::chordSymbolCaptions(c.key);
        QStringList upper;
        for (int b = 0; b < 7; ++b)
            upper << n.shown(program[size_t(b)], Mode::ChordSymbols);
        QStringList lower;
        // Button 11 is left out of the text comparison, so in C the list goes from "Fm" straight
        // to "Ab". The round trip below still covers it.
        for (int b : {7, 8, 9, 10, 12})
            lower << n.shown(program[size_t(b)], Mode::ChordSymbols);
        EXPECT_EQ(upper.join(u' '), u(c.upper)) << c.word;
        EXPECT_EQ(lower.join(u' '), u(c.lower)) << c.word;
        // What is shown reads back as the program's caption of its button.
        for (int b = 0; b < ChordTables::kButtons; ++b) {
            // The button number alone gives the row, so each caption is read back with the row it
            // came from.
            const KeyMode row = b < 7 ? KeyMode::Major : KeyMode::Minor;
            // The key has to be passed in, because a shown name can be ambiguous without it:
            // German "B" is the program's "Bb", while the program's "B" is shown as "H".
            EXPECT_EQ(n.read(n.shown(program[size_t(b)], Mode::ChordSymbols), Mode::ChordSymbols, c.key, row),
                      program[size_t(b)])
                << c.word << " button " << b;
        }
    }
}

TEST(ShownNames, QualitiesAndNumeralsAsEachTraditionWritesThem)
{
    struct Case {
        const char* word;
        Mode mode;
        const char* program;
        const char* shown;
    };
    // Numerals lose their case here: Italian shows "iv" as "IV", and French shows "viio" as "VII"
    // with no diminished mark. Function symbols keep case as meaning, so "III" is "tP". "Major"
    // and "x7" are not table entries and come back unchanged; a prefix match on "Maj" would break
    // the first of them.
    const Case cases[] = {
        {"de", Mode::Qualities, "Maj", "Dur"},
        {"de", Mode::Qualities, "min", "Moll"},
        {"de", Mode::Qualities, "dim", "verm."},
        {"fr", Mode::Qualities, "dim", "diminué"},
        {"es", Mode::Qualities, "min", "menor"},
        {"it", Mode::Qualities, "Maj", "magg."},
        {"it", Mode::Qualities, "min", "minore"},
        {"es", Mode::Qualities, "dim", "dism."},
        {"fr", Mode::Functions, "viio", "VII"},
        {"it", Mode::Functions, "iv", "IV"},
        {"de-functions", Mode::Functions, "viio", "D̸⁷"},
        {"de-functions", Mode::Functions, "III", "tP"},
        {"de-functions", Mode::Functions, "iio", "s⁶"},
        // A blank cell stays blank; a text of no chord stays as it is.
        {"de", Mode::Functions, "   ", "   "},
        {"de", Mode::Qualities, "Major", "Major"},
        {"de", Mode::ChordSymbols, "x7", "x7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.word).shown(u(c.program), c.mode), u(c.shown)) << c.word << " " << c.program;
}

// Figured chords take the numerals and notes of the tables; inversion
// figures stay digits.
TEST(ShownNames, FiguredChordsThroughTheTables)
{
    struct Case {
        const char* word;
        Mode mode;
        const char* program;
        const char* shown;
    };
    // A figured text is translated part by part and the figure is put back: "G7/B" becomes "G7/H"
    // because only the note names change, and "V7/ii" becomes "V7/II" with both numerals
    // converted. A figured diminished chord keeps its mark, so French "iio65" is "II°65" although
    // a plain "viio" is "VII". With function symbols "viio7" gives the same text as "viio", since
    // that symbol already carries a seven and gets no second one.
    const Case cases[] = {
        {"de", Mode::Functions, "V65", "V65"},
        {"de", Mode::Functions, "ii6", "II6"},
        {"de", Mode::Functions, "V7/ii", "V7/II"},
        {"de", Mode::Functions, "viiø7", "VIIø7"},
        {"de", Mode::Functions, "viio7", "VII°7"},
        {"fr", Mode::Functions, "iio65", "II°65"},
        {"de-functions", Mode::Functions, "V7", "D7"},
        {"de-functions", Mode::Functions, "viio7", "D̸⁷"},
        {"de-functions", Mode::Functions, "I64", "T64"},
        {"de", Mode::ChordSymbols, "G7/B", "G7/H"},
        {"de", Mode::ChordSymbols, "Bdim7", "H°7"},
        {"de", Mode::ChordSymbols, "Bb/D", "B/D"},
        {"de", Mode::ChordSymbols, "Bø7", "Hø7"},
        {"es", Mode::ChordSymbols, "D7/F#", "Re7/Fa#"},
        {"fr", Mode::ChordSymbols, "Em7/G", "Mim7/Sol"},
        {"de", Mode::Qualities, "Dom7", "Dom7"},
        {"de", Mode::Qualities, "dim7", "verm7"},
        {"es", Mode::Qualities, "ø7", "ø7"},
        {"fr", Mode::Qualities, "dim7", "°7"},
        // The applied step waiting for its chord.
        {"de-functions", Mode::Functions, "V7/…", "D7/…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.word).shown(u(c.program), c.mode), u(c.shown)) << c.word << " " << c.program;
}

// French, Italian and Spanish write every degree in capitals and read a
// numeral in either case; the row of the buttons tells II from II°.
// English keeps its rule: case is the quality.
TEST(ShownNames, UpperCaseNumeralsWhereTheTraditionIgnoresCase)
{
    struct Case {
        const char* word;
        const char* typed;
        // Without a value the reader does not know the row and must decide from the typed text
        // alone.
        std::optional<KeyMode> row;
        const char* program;  // empty: refused
    };
    // The same typed text can mean two chords: French "II" is "ii" in the major row and "iio" in
    // the minor row. Without a row Italian " IV " is refused. English goes by case, so "VI" and
    // "vi" need no row, but "II" is refused even when the major row is given. German numerals
    // ignore case too: "v" in the minor row reads as "V". With function symbols "Tp" is "vi" and
    // "tP" is "III", while "TP" is refused.
    const Case cases[] = {
        {"fr", "II", KeyMode::Major, "ii"},   {"fr", "ii", KeyMode::Major, "ii"},  {"fr", "II", KeyMode::Minor, "iio"},
        {"it", "VI", KeyMode::Major, "vi"},   {"it", "vi", KeyMode::Minor, "VI"},  {"it", " IV ", std::nullopt, ""},
        {"es", "VII", KeyMode::Minor, "viio"}, {"es", "iii", KeyMode::Minor, "III"}, {"es", "vii", KeyMode::Major, "viio"},
        {"de", "v", KeyMode::Minor, "V"},
        {"en", "ii", KeyMode::Major, "ii"},   {"en", "II", KeyMode::Major, ""},   {"en", "II", std::nullopt, ""},
        {"en", "VI", std::nullopt, "VI"},     {"en", "vi", std::nullopt, "vi"},   {"en", "VIIO", std::nullopt, ""},
        // Function symbols: case is the quality and counts.
        {"de-functions", "Tp", std::nullopt, "vi"}, {"de-functions", "tP", std::nullopt, "III"},
        {"de-functions", "Tg", std::nullopt, "iii"}, {"de-functions", "tG", std::nullopt, "VI"},
        {"de-functions", "TP", std::nullopt, ""},   {"de-functions", "D\u0338\u2077", std::nullopt, "viio"},
        {"de-functions", "Sp", KeyMode::Minor, ""},
    };
    // The key stays at C throughout, as these cases vary only the word, the typed text and the
    // row.
    for (const Case& c : cases)
        EXPECT_EQ(names(c.word).read(u(c.typed), Mode::Functions, Key::C, c.row), u(c.program))
            << c.word << " \"" << c.typed << "\"";
}

TEST(ShownNames, TypedChordSymbolsAndQualitiesReadBack)
{
    struct Case {
        const char* word;
        Mode mode;
        // Matters for chord symbols, where it limits which chords a typed name can stand for.
        Key key;
        const char* typed;
        const char* program;
    };
    // German "B" reads as "Bb" in F, which has that chord, and is refused in C rather than taken
    // as the English B. The program's own spelling is refused as well once another language is
    // chosen: "Bdim" and "Maj" give nothing in German. Long and short words both count ("verm.",
    // "VERMINDERT") and German ignores their case, but English does not accept "maj" for "Maj".
    const Case cases[] = {
        {"de", Mode::ChordSymbols, Key::C, "H\u00B0", "Bdim"},
        {"de", Mode::ChordSymbols, Key::B, "Fis", "F#"},
        {"de", Mode::ChordSymbols, Key::F, "B", "Bb"},
        {"de", Mode::ChordSymbols, Key::C, "B", ""},  // no B flat chord in C
        {"de", Mode::ChordSymbols, Key::C, "Bdim", ""},
        {"fr", Mode::ChordSymbols, Key::C, "Rém", "Dm"},
        {"en", Mode::ChordSymbols, Key::C, "Bdim", "Bdim"},
        {"de", Mode::Qualities, Key::C, "Moll", "min"},
        {"de", Mode::Qualities, Key::C, "verm.", "dim"},
        {"de", Mode::Qualities, Key::C, "VERMINDERT", "dim"},
        {"fr", Mode::Qualities, Key::C, "Diminué", "dim"},
        {"de", Mode::Qualities, Key::C, "Maj", ""},
        {"en", Mode::Qualities, Key::C, "Maj", "Maj"},
        {"en", Mode::Qualities, Key::C, "maj", ""},
    };
    // No row is passed here, so the typed text, the mode and the key have to be enough.
    for (const Case& c : cases)
        EXPECT_EQ(names(c.word).read(u(c.typed), c.mode, c.key), u(c.program)) << c.word << " \"" << c.typed << "\"";
}

TEST(ShownNames, SpokenFormsAreWordsInTheLanguage)
{
    struct Case {
        const char* word;
        Mode mode;
        const char* program;
        const char* said;
    };
    // Spoken forms give back what the shown form drops: German shows "iv" as "IV" but says "vierte
    // Stufe, Moll". The parts of a figured chord follow a fixed order, so "V7/ii" is said as
    // degree, quality, figure, the word for an applied dominant, and then the target with its own
    // quality. "Zis-Moll" is spelled for the ear and differs from the written "Cism". A blank cell
    // is "blank" in German too.
    const Case cases[] = {
        {"de", Mode::Functions, "iv", "vierte Stufe, Moll"},
        {"de-functions", Mode::Functions, "vi", "Tonikaparallele"},
        {"de", Mode::ChordSymbols, "Bdim", "H vermindert"},
        {"de", Mode::ChordSymbols, "C#m", "Zis-Moll"},
        {"de", Mode::Qualities, "dim", "vermindert"},
        {"es", Mode::Functions, "viio", "séptimo grado, disminuido"},
        {"de", Mode::Functions, "V65", "fünfte Stufe, Dur, Quintsextakkord"},
        {"de", Mode::Functions, "V7/ii", "fünfte Stufe, Dur, Septakkord, Zwischendominante, Ziel zweite Stufe, Moll"},
        {"de", Mode::ChordSymbols, "G7/B", "G-Dur, Dominantseptakkord, Bass H"},
        {"fr", Mode::ChordSymbols, "Eb", "mi bémol majeur"},
        {"de", Mode::Functions, "   ", "blank"},
    };
    for (const Case& c : cases) {
        const QString said = names(c.word).spoken(u(c.program), c.mode);
        EXPECT_EQ(said, u(c.said)) << c.word << " " << c.program;
    }
    // Chords in a spoken title are separated by semicolons, because a single chord such as "erste
    // Stufe, Dur" already contains a comma.
    EXPECT_EQ(names("de").spokenTitle(u("Eb Maj  I, IV")), u("Es-Dur: erste Stufe, Dur; vierte Stufe, Dur"));
    // A figure can also be spoken without a chord, and then gives the same word that ends a full
    // chord's spoken form.
    EXPECT_EQ(names("de").spokenFigure(FiguredSymbol::Figure::SixFour), u("Quartsextakkord"));
    EXPECT_EQ(names("en").spokenFigure(FiguredSymbol::Figure::SixFour), u("six-four"));
}

// What the screen reader is told after a German check: chords in words, no
// sign the speech server would read as a word of its own.
TEST(ShownNames, TheGermanCheckResultSaysNoSymbols)
{
    // The two lists agree at the first, fourth and last places and differ at the other five, so
    // the result has wrong answers to describe. The solution includes diminished, figured and
    // applied chords, whose written forms hold the most signs.
    const QStringList solution = {"I", "viio", "iio", "III", "V7/ii", "iv", "viio7", "I"};
    const QStringList answered = {"I", "vi", "V", "III", "V", "VI", "V65", "I"};
    // English is not in this list; the next test compares it with the program's own wording.
    for (const char* word : {"de", "de-functions", "fr", "es", "it"}) {
        const ShownNames n = names(word);
        // The percentage goes in with its "%" sign, which holdsSymbol looks for, so the result
        // must put it into words. The lambda turns chord texts into speech, and sameText decides
        // which answers count as right.
        const QString said = SpokenChords::checkResult(
            QStringLiteral("42.86%"), answered, solution, [&n](const QString& c) { return n.spoken(c, Mode::Functions); },
            CheckResult::sameText);
        EXPECT_FALSE(holdsSymbol(said)) << word << ": " << said.toStdString();
        // Keeps the check above from passing on an empty or chordless result: the solution has
        // "viio" where "vi" was answered, so its words must appear.
        EXPECT_TRUE(said.contains(n.spoken(QStringLiteral("viio"), Mode::Functions))) << said.toStdString();
        // A chord is words alone: no figure in digits either.
        for (const QString& chord : solution + answered) {
            // Digits are looked for only here and not in the whole result, which may hold the
            // numbers of the percentage.
            const QString words = n.spoken(chord, Mode::Functions);
            EXPECT_FALSE(holdsSymbol(words) || words.contains(QRegularExpression(QStringLiteral("\\d"))))
                << word << " " << chord.toStdString() << ": " << words.toStdString();
        }
    }
}

// English shows, reads and says everything exactly as the program's own
// tables always have.
TEST(ShownNames, EnglishIsTheProgramsOwn)
{
    const ShownNames en = names("en");
    // Collects the symbols and qualities of the function table, the captions of each key, and a
    // few figured, blank and empty texts.
    QStringList texts;
    for (const auto& f : ChordTables::functions())
        texts << QLatin1String(f.symbol) << QLatin1String(f.quality);
    for (int k = 0; k < ChordTables::kKeys; ++k)
        for (const QString& c : ChordTables::chordSymbolCaptions(Key(k)))
            texts << c;
    texts << "V65" << u("viiø7") << "G7/B" << "Dom7" << "   " << "";
    // Each text is tried in each mode, even one that does not belong to it, such as a quality in
    // chord-symbol mode: in English the mode must make no difference.
    for (const QString& t : texts)
        for (const Mode mode : {Mode::Functions, Mode::ChordSymbols, Mode::Qualities}) {
            EXPECT_EQ(en.shown(t, mode), t);
            // FiguredAnswers::spoken takes no mode, so the three modes must all give the same
            // words.
            EXPECT_EQ(en.spoken(t, mode), FiguredAnswers::spoken(t));
        }
    for (const char* title : {"Eb Maj  I, IV, V", "A  min  i, iv", "Ear test", "B  Maj  First inversions: I6"}) {
        EXPECT_EQ(en.title(u(title)), u(title));
        EXPECT_EQ(en.spokenTitle(u(title)), SpokenChords::title(u(title)));
    }
    const QStringList figured = {"I", "V6", "V", "I"};
    // Covers the call that takes a whole row of answers with its title, which the loops above do
    // not reach.
    EXPECT_EQ(en.shownTexts(figured, "C  Maj  x"), FiguredAnswers::shownTexts(figured, "C  Maj  x"));
}

// The forms built from the tables' parts (a figured chord, a chord over its
// bass, a title) are read by espeak-ng in the language too: an "(en)" in
// its phonemes would mean a word it read as English.
TEST(ShownNames, EspeakReadsTheBuiltFormsInTheLanguage)
{
    // Gives an empty path when the program is not found in the search path.
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty()) {
        // A missing espeak-ng fails the test where CI is exactly "true" and only skips it
        // elsewhere, so an automatic run cannot pass without having checked the speech.
        if (qgetenv("CI") == "true")
            FAIL() << "espeak-ng is not installed (scripts/install-deps.sh installs it)";
        GTEST_SKIP() << "espeak-ng is not installed (scripts/install-deps.sh installs it)";
    }
    // Matches a language code in parentheses, with or without a region: "(en)" and "(en-us)" both
    // count.
    static const QRegularExpression otherLanguage(QStringLiteral("\\([a-z]{2,3}(-[a-z0-9]+)?\\)"));
    struct Said {
        Mode mode;
        const char* program;
    };
    const Said built[] = {
        {Mode::Functions, "V65"},      {Mode::Functions, "V7/ii"},   {Mode::Functions, "viio7"},
        {Mode::Functions, "ii\u00F843"}, {Mode::Functions, "I64"},   {Mode::ChordSymbols, "G7/B"},
        {Mode::ChordSymbols, "Bb/D"},  {Mode::ChordSymbols, "F#m7/A"}, {Mode::ChordSymbols, "B\u00F87"},
        {Mode::Qualities, "Dom7"},     {Mode::Qualities, "dim7"},    {Mode::Qualities, "min7"},
        {Mode::Functions, "ii6"},      {Mode::Functions, "V42"},     {Mode::Functions, "V7"},
    };
    for (const char* word : {"de", "de-functions", "es", "fr", "it"}) {
        const ShownNames n = names(word);
        // Titles join a spoken key to several chords, so one major and one minor title are added
        // to the single chords.
        QStringList forms{n.spokenTitle(QStringLiteral("Eb Maj  I, IV, V")), n.spokenTitle(QStringLiteral("F# min  i, iv"))};
        for (const Said& s : built)
            forms << n.spoken(QString::fromUtf8(s.program), s.mode);
        for (const QString& form : forms) {
            // An empty form would give no phonemes and so pass the search for a foreign code; it
            // has to stop the test first.
            ASSERT_FALSE(form.isEmpty()) << word;
            QProcess p;
            // -q keeps espeak-ng silent, -x prints the phonemes and -v picks the voice. The voice
            // comes from the parsed choice, since "de-functions" is a setting word and its
            // language is "de". The form is passed as one argument without a shell, so its spaces
            // and commas need no quoting.
            p.start(espeak, {QStringLiteral("-q"), QStringLiteral("-x"), QStringLiteral("-v"), n.choice().language, form});
            // Also false when the process could not start. The exit code and output are read only
            // after this wait.
            ASSERT_TRUE(p.waitForFinished(30000)) << "espeak-ng did not finish: " << form.toStdString();
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            const QString phonemes = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_FALSE(otherLanguage.match(phonemes).hasMatch())
                << word << " \"" << form.toStdString() << "\" is read as " << phonemes.toStdString();
        }
    }
}
