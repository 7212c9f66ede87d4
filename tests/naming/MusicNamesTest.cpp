/*
 * Checks the names of notes, chords, keys and qualities that MusicNames gives in English, German,
 * Spanish, French and Italian. The first tests work out what they expect: rootOf turns a tonic and
 * a scale degree into a spelled note, and a function for each language writes that note as text.
 * The later tests compare with fixed words, so a mistake shared by the rules above and the tables
 * still shows. The lookups take the program's own spelling, such as "viio", "Eb" or "Maj", and
 * most tests also show what comes back for a spelling that is not known.
 */
#include "naming/MusicNames.h"

#include <gtest/gtest.h>
#include <stdexcept>

using ChordTables::Key;

namespace {

// The chords and keys are worked out here from the scale, independently of
// the tables: a note is a letter (0 = C ... 6 = B) and an alteration in
// semitones (-2 to 2).
struct Note {
    int letter;
    int alteration;
};

// Semitones above C, indexed by Note::letter. The two step tables below are indexed by scale
// degree instead, so equal numbers here and in kMajorSteps do not make them interchangeable.
constexpr int kNaturalPitch[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMajorSteps[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinorSteps[7] = {0, 2, 3, 5, 7, 8, 10};

// Ties a key of the program to its spelling. The spelling matters as well as the pitch: rootOf
// counts letters from it, so E flat must be {2, -1} and not a raised D.
struct Tonic {
    Key key;
    Note note;
};
// The loops over keys see only the keys listed here; a key added to ChordTables needs a row, or
// they pass over it.
const Tonic kTonics[] = {
    {Key::C, {0, 0}},  {Key::F, {3, 0}}, {Key::FSharp, {3, 1}}, {Key::G, {4, 0}},
    {Key::BFlat, {6, -1}}, {Key::B, {6, 0}}, {Key::D, {1, 0}}, {Key::E, {2, 0}},
    {Key::EFlat, {2, -1}}, {Key::A, {5, 0}}, {Key::AFlat, {5, -1}},
};

// The order is fixed: int(quality) is the index into Language::suffix.
enum class Quality { Major, Minor, Diminished };

// The twelve chords: the scale degree (0-based), the scale (major or the
// parallel natural minor) and the triad's quality.
struct Degree {
    const char* symbol;
    int degree;
    // Picks the step table: degree 5 lies 9 semitones above the tonic for "vi" but 8 for "VI".
    bool minorScale;
    Quality quality;
};
// The fifth and the seventh stand here once, taken from the major scale. The minor rows have no
// chord of their own on those degrees, which is why a typed "v" in the minor row is expected to
// find "V" further down.
const Degree kDegrees[] = {
    {"I", 0, false, Quality::Major},     {"ii", 1, false, Quality::Minor},  {"iii", 2, false, Quality::Minor},
    {"IV", 3, false, Quality::Major},    {"V", 4, false, Quality::Major},   {"vi", 5, false, Quality::Minor},
    {"viio", 6, false, Quality::Diminished}, {"i", 0, true, Quality::Minor}, {"iio", 1, true, Quality::Diminished},
    {"III", 2, true, Quality::Major},    {"iv", 3, true, Quality::Minor},   {"VI", 5, true, Quality::Major},
};

// Finds the letter by counting scale degrees and lets the alteration make up the difference in
// pitch, so the root is spelled as the key demands. VI in E flat: letter (2 + 5) % 7 = 0, a C;
// pitch 3 + 8 = 11; 11 semitones above C folds to -1, so C flat and not B.
Note rootOf(const Note& tonic, const Degree& d)
{
    const int letter = (tonic.letter + d.degree) % 7;
    const int tonicPitch = kNaturalPitch[tonic.letter] + tonic.alteration;
    const int pitch = tonicPitch + (d.minorScale ? kMinorSteps : kMajorSteps)[d.degree];
    // The remainder of a negative number is negative in C++, hence the added 12. The tonic of E
    // flat gives 3 - 4 = -1, which becomes 11 here and -1 again after the fold below.
    int alteration = ((pitch - kNaturalPitch[letter]) % 12 + 12) % 12;
    if (alteration > 6)
        alteration -= 12;
    return {letter, alteration};
}

// Note names by each tradition's rule.
QString germanName(const Note& n)
{
    // The seventh letter is H in German; plain B is kept for B flat, handled below.
    const QString letter = QString(QLatin1String("CDEFGAH")[n.letter]);
    // E and A take a bare "s" for the flat where the other letters take "es".
    const bool bareS = n.letter == 2 || n.letter == 5;  // Es, As
    switch (n.alteration) {
    case 0: return letter;
    case 1: return letter + QStringLiteral("is");
    case 2: return letter + QStringLiteral("isis");
    case -1:
        if (n.letter == 6)
            return QStringLiteral("B");
        return letter + (bareS ? QStringLiteral("s") : QStringLiteral("es"));
    // Only -2 is left of a note's range. A gives "As" + "as" = "Asas" and E gives "Eses"; the
    // other letters add "eses", except B, whose double flat is "Heses" although its single flat is
    // "B".
    default:
        if (n.letter == 6)
            return QStringLiteral("Heses");
        return bareS ? letter + QStringLiteral("s") + letter.toLower() + QStringLiteral("s") : letter + QStringLiteral("eses");
    }
}

// Gives the syllable alone, without the alteration, which the callers add. The reference parameter
// accepts only a table of exactly seven names, so a short one does not compile.
QString syllable(const Note& n, const char* const (&names)[7]) { return QString::fromUtf8(names[n.letter]); }

const char* const kSpanishNames[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
const char* const kFrenchNames[7] = {"Do", "Ré", "Mi", "Fa", "Sol", "La", "Si"};
const char* const kItalianNames[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};

// Repeats the sign once for each semitone: 2 gives "##", -2 gives "bb". An alteration of 0 takes
// the second branch with a count of 0 and gives an empty text.
QString signs(const Note& n) { return n.alteration > 0 ? QString(n.alteration, u'#') : QString(-n.alteration, u'b'); }

// Serves twice: as the expected English name, and as the spelling in which noteName is asked for a
// note in any of the languages.
QString englishName(const Note& n) { return QString(QLatin1String("CDEFGAB")[n.letter]) + signs(n); }

struct Language {
    const char* code;
    // A plain function pointer, so the lambdas in the table below must not capture anything.
    QString (*root)(const Note&);
    const char* suffix[3];  // major, minor, diminished
};

const Language kLanguages[] = {
    {"en", englishName, {"", "m", "dim"}},
    {"de", germanName, {"", "m", "\u00b0"}},
    {"es", [](const Note& n) { return syllable(n, kSpanishNames) + signs(n); }, {"", "m", "dim"}},
    {"fr", [](const Note& n) { return syllable(n, kFrenchNames) + signs(n); }, {"", "m", "\u00b0"}},
    {"it", [](const Note& n) { return syllable(n, kItalianNames) + signs(n); }, {"", "m", "\u00b0"}},
};

// Key names by rule: German "X-Dur", "x-Moll"; the others the lower-case
// syllable, the accidental's word and the mode's.
QString keyByRule(const QString& code, const Note& tonic, KeyMode mode)
{
    const bool major = mode == KeyMode::Major;
    if (code == QLatin1String("de")) {
        const QString root = germanName(tonic);
        // Only the root goes to lower case in minor; "Moll" keeps its capital. F sharp minor gives
        // "fis-Moll" and B flat minor "b-Moll".
        return major ? root + QStringLiteral("-Dur") : root.toLower() + QStringLiteral("-Moll");
    }
    struct Words {
        const char* code;
        const char* const* names;
        const char *sharp, *flat, *major, *minor;
    };
    const Words words[] = {
        {"es", kSpanishNames, "sostenido", "bemol", "mayor", "menor"},
        {"fr", kFrenchNames, "dièse", "bémol", "majeur", "mineur"},
        {"it", kItalianNames, "diesis", "bemolle", "maggiore", "minore"},
    };
    for (const Words& w : words) {
        if (code != QLatin1String(w.code))
            continue;
        QString name = QString::fromUtf8(w.names[tonic.letter]).toLower();
        // A natural tonic gets no word for an accidental. The test is for the sign only, so a
        // double alteration would read like a single one; kTonics holds none.
        if (tonic.alteration)
            name += QLatin1Char(' ') + QString::fromUtf8(tonic.alteration > 0 ? w.sharp : w.flat);
        return name + QLatin1Char(' ') + QString::fromUtf8(major ? w.major : w.minor);
    }
    // English has no row above and ends here. Throwing makes the calling test fail at once instead
    // of comparing with an empty name.
    throw std::logic_error("no rule for the language");
}

}

TEST(MusicNames, ChordSymbolsInEveryKeyFollowEachLanguagesNoteNames)
{
    for (const Language& language : kLanguages) {
        const MusicNames names = MusicNames::forLanguage(QLatin1String(language.code));
        for (const Tonic& t : kTonics)
            for (const Degree& d : kDegrees) {
                // For German, E flat and "VI" the root is "Ces" and the major suffix is empty, so
                // "Ces" is expected; F sharp and "viio" give "Eis" and the degree sign.
                const QString expected = language.root(rootOf(t.note, d)) + QString::fromUtf8(language.suffix[int(d.quality)]);
                EXPECT_EQ(names.chordSymbol(t.key, QLatin1String(d.symbol)), expected)
                    << language.code << " key " << ChordTables::titlePrefix(t.key).toStdString() << " " << d.symbol;
            }
    }
}

TEST(MusicNames, EveryNoteNameFollowsEachLanguagesRule)
{
    for (const Language& language : kLanguages) {
        const MusicNames names = MusicNames::forLanguage(QLatin1String(language.code));
        for (int letter = 0; letter < 7; ++letter)
            for (int alteration = -2; alteration <= 2; ++alteration) {
                const Note n{letter, alteration};
                EXPECT_EQ(names.noteName(englishName(n)), language.root(n)) << language.code << " " << englishName(n).toStdString();
            }
    }
}

TEST(MusicNames, KeyNamesFollowEachLanguagesRule)
{
    // English is left out because keyByRule throws for it.
    for (const char* code : {"de", "es", "fr", "it"})
        for (const Tonic& t : kTonics)
            for (const KeyMode mode : {KeyMode::Major, KeyMode::Minor}) {
                const MusicNames names = MusicNames::forLanguage(QLatin1String(code));
                EXPECT_EQ(names.keyName(t.key, mode), keyByRule(QLatin1String(code), t.note, mode))
                    << code << " " << ChordTables::titlePrefix(t.key).toStdString() << (mode == KeyMode::Major ? " major" : " minor");
            }
}

TEST(MusicNames, NamesAsMusiciansOfEachTraditionWriteThem)
{
    struct Case { const char* code; Key key; KeyMode mode; const char* name; };
    // The pairs easy to confuse stand side by side: Key::BFlat is "B-Dur" in German while Key::B
    // is "H-Dur".
    const Case keys[] = {
        {"de", Key::EFlat, KeyMode::Major, "Es-Dur"},  {"de", Key::FSharp, KeyMode::Minor, "fis-Moll"},
        {"de", Key::BFlat, KeyMode::Major, "B-Dur"},   {"de", Key::B, KeyMode::Major, "H-Dur"},
        {"de", Key::BFlat, KeyMode::Minor, "b-Moll"},  {"de", Key::EFlat, KeyMode::Minor, "es-Moll"},
        {"es", Key::EFlat, KeyMode::Major, "mi bemol mayor"}, {"es", Key::FSharp, KeyMode::Minor, "fa sostenido menor"},
        {"fr", Key::EFlat, KeyMode::Major, "mi bémol majeur"}, {"fr", Key::FSharp, KeyMode::Minor, "fa dièse mineur"},
        {"it", Key::EFlat, KeyMode::Major, "mi bemolle maggiore"}, {"it", Key::FSharp, KeyMode::Minor, "fa diesis minore"},
        {"en", Key::EFlat, KeyMode::Major, "Eb major"},
    };
    for (const Case& c : keys)
        EXPECT_EQ(MusicNames::forLanguage(QLatin1String(c.code)).keyName(c.key, c.mode), QString::fromUtf8(c.name)) << c.name;

    struct Row { const char* code; const char* captions; };
    const Row rows[] = {
        {"en", "C Dm Em F G Am Bdim"}, {"de", "C Dm Em F G Am H°"}, {"es", "Do Rem Mim Fa Sol Lam Sidim"},
        {"fr", "Do Rém Mim Fa Sol Lam Si°"}, {"it", "Do Rem Mim Fa Sol Lam Si°"},
    };
    for (const Row& r : rows) {
        const auto captions = MusicNames::forLanguage(QLatin1String(r.code)).chordSymbolCaptions(Key::C);
        QStringList upper(captions.begin(), captions.begin() + 7);
        EXPECT_EQ(upper.join(QLatin1Char(' ')), QString::fromUtf8(r.captions)) << r.code;
        // Positions 11 and 13 belong to the second group of seven and repeat the chords at 4 and
        // 6, V and viio, so both places must carry the same text.
        EXPECT_EQ(captions[11], captions[4]) << r.code;
        EXPECT_EQ(captions[13], captions[6]) << r.code;
    }
    const MusicNames de = MusicNames::forLanguage(QStringLiteral("de"));
    EXPECT_EQ(de.chordSymbol(Key::EFlat, QStringLiteral("VI")), QStringLiteral("Ces"));
    EXPECT_EQ(de.chordSymbol(Key::FSharp, QStringLiteral("viio")), QStringLiteral("Eis°"));
    // The button has a shorter form than quality(), which gives "vermindert" for the same "dim".
    EXPECT_EQ(de.qualityButton(QStringLiteral("dim")), QStringLiteral("verm."));
    EXPECT_EQ(de.noteName(QStringLiteral("Bbb")), QStringLiteral("Heses"));
    EXPECT_EQ(de.noteName(QStringLiteral("Abb")), QStringLiteral("Asas"));
    EXPECT_EQ(de.noteName(QStringLiteral("C##")), QStringLiteral("Cisis"));
    // The argument is the English spelling, so the German "H" is no note here, and "VII" is not
    // one of the program's chord symbols. Both give an empty text and do not throw.
    EXPECT_TRUE(de.noteName(QStringLiteral("H")).isEmpty());
    EXPECT_TRUE(de.chordSymbol(Key::C, QStringLiteral("VII")).isEmpty());
}

TEST(MusicNames, EnglishIsTheProgramsOwnTables)
{
    const MusicNames en = MusicNames::english();
    // Casting the index to Key relies on the enum's values running from 0 to kKeys - 1 without a
    // gap.
    for (int k = 0; k < ChordTables::kKeys; ++k)
        EXPECT_EQ(en.chordSymbolCaptions(Key(k)), ChordTables::chordSymbolCaptions(Key(k))) << k;
    for (const auto& f : ChordTables::functions()) {
        const QString symbol = QLatin1String(f.symbol);
        EXPECT_EQ(en.numeral(symbol), symbol);
        EXPECT_EQ(en.quality(QLatin1String(f.quality)), QLatin1String(f.quality));
        // A round trip: a symbol of the program, typed as it is and without a row, must find
        // itself.
        EXPECT_EQ(en.matchNumeral(symbol).symbol, symbol);
    }
    // Speech has "flat" and "sharp" as words where the written name has a sign, as in "Eb major".
    EXPECT_EQ(en.spokenKey(Key::EFlat, KeyMode::Major), QStringLiteral("E flat major"));
    EXPECT_EQ(en.spokenKey(Key::FSharp, KeyMode::Minor), QStringLiteral("F sharp minor"));
    EXPECT_EQ(en.spokenNumeral(QStringLiteral("iv")), QStringLiteral("minor four"));
    EXPECT_EQ(en.spokenChordSymbol(Key::C, QStringLiteral("viio")), QStringLiteral("B diminished"));
    EXPECT_FALSE(en.hasFunctionSymbols());
}

TEST(MusicNames, QualitiesAndTheNounsTheyAgreeWith)
{
    struct Case { const char* code; const char* maj; const char* min; const char* dim; };
    const Case cases[] = {
        {"de", "Dur", "Moll", "vermindert"}, {"es", "mayor", "menor", "disminuido"},
        {"fr", "majeur", "mineur", "diminué"}, {"it", "maggiore", "minore", "diminuito"},
    };
    for (const Case& c : cases) {
        const MusicNames names = MusicNames::forLanguage(QLatin1String(c.code));
        EXPECT_EQ(names.quality(QStringLiteral("Maj")), QString::fromUtf8(c.maj));
        EXPECT_EQ(names.quality(QStringLiteral("min")), QString::fromUtf8(c.min));
        EXPECT_EQ(names.quality(QStringLiteral("dim")), QString::fromUtf8(c.dim));
        // The lookup is exact: only "Maj", "min" and "dim" are known, and a longer word gives an
        // empty text.
        EXPECT_TRUE(names.quality(QStringLiteral("Major")).isEmpty());
        EXPECT_TRUE(names.qualityButton(QStringLiteral("Major")).isEmpty());
        EXPECT_EQ(names.qualityButton(QStringLiteral("min")), QString::fromUtf8(c.min));
        // Only the prefix is checked, not the noun after it, which differs with the language.
        for (const char* q : {"Maj", "min", "dim"})
            EXPECT_TRUE(names.qualityNote(QLatin1String(q)).startsWith(QLatin1String("Noun: ")))
                << c.code << " " << q << ": " << names.qualityNote(QLatin1String(q)).toStdString();
    }
}

TEST(MusicNames, GermanFunctionSymbolsInMajorAndMinor)
{
    const MusicNames de = MusicNames::forLanguage(QStringLiteral("de"));
    // Stops the test here if the group is absent, since each check below depends on it.
    ASSERT_TRUE(de.hasFunctionSymbols());
    // The column "also" is a second symbol accepted when typed but not shown: "Tg" finds iii,
    // while iii itself is written "Dp". Null means there is none.
    struct Case { const char* program; const char* shown; const char* also; };
    const Case cases[] = {
        {"I", "T", nullptr},  {"ii", "Sp", nullptr}, {"iii", "Dp", "Tg"}, {"IV", "S", nullptr},
        {"V", "D", nullptr},  {"vi", "Tp", "Sg"},    {"viio", "D\u0338\u2077", nullptr},
        {"i", "t", nullptr},  {"iio", "s\u2076", nullptr}, {"III", "tP", nullptr}, {"iv", "s", nullptr},
        {"VI", "sP", "tG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(de.functionSymbol(QLatin1String(c.program)), QString::fromUtf8(c.shown)) << c.program;
        EXPECT_EQ(de.matchFunctionSymbol(QString::fromUtf8(c.shown)).symbol, QLatin1String(c.program)) << c.shown;
        if (c.also) {
            EXPECT_EQ(de.matchFunctionSymbol(QLatin1String(c.also)).symbol, QLatin1String(c.program)) << c.also;
        }
    }
    // Case shows the quality: Tp is the minor vi, tP the major III.
    for (const char* wrong : {"tp", "TP", "d", "Tonika", "Đ7", ""})
        EXPECT_EQ(de.matchFunctionSymbol(QString::fromUtf8(wrong)).kind, TypedSymbol::Match::Kind::Unknown) << wrong;
    // Blanks around the typed symbol are ignored, while its case still decides.
    EXPECT_EQ(de.matchFunctionSymbol(QStringLiteral(" sP ")).symbol, QStringLiteral("VI"));
    // The other tables have no function symbols. Asking for one gives an empty text, so callers
    // need not check hasFunctionSymbols first.
    for (const char* code : {"es", "fr", "it"}) {
        const MusicNames names = MusicNames::forLanguage(QLatin1String(code));
        EXPECT_FALSE(names.hasFunctionSymbols()) << code;
        EXPECT_TRUE(names.functionSymbol(QStringLiteral("I")).isEmpty()) << code;
    }
}

TEST(MusicNames, TypedNumeralsWhereTheTraditionIgnoresCase)
{
    using Kind = TypedSymbol::Match::Kind;
    // The row is the mode in which the numeral was typed; nullopt means that it is not known and
    // cannot settle a choice.
    struct Case { const char* typed; std::optional<KeyMode> row; Kind kind; const char* symbol; };
    // Where case says nothing, the row decides: "IV" is IV in major and iv in minor. Without a
    // row, "II" fits both ii and iio and is ambiguous, but "vii" fits viio alone, and a degree
    // sign settles "II°" as iio. The row does not exclude a chord that exists only once, so "v" in
    // minor still finds V.
    const Case cases[] = {
        {"IV", KeyMode::Major, Kind::Unique, "IV"},   {"iv", KeyMode::Major, Kind::Unique, "IV"},
        {"IV", KeyMode::Minor, Kind::Unique, "iv"},   {"ii", KeyMode::Minor, Kind::Unique, "iio"},
        {"II", std::nullopt, Kind::Ambiguous, ""},    {"vii", std::nullopt, Kind::Unique, "viio"},
        {"VII°", KeyMode::Minor, Kind::Unique, "viio"}, {"II°", std::nullopt, Kind::Unique, "iio"},
        {"iio", std::nullopt, Kind::Unique, "iio"},  {"v", KeyMode::Minor, Kind::Unique, "V"},
        {"VI", KeyMode::Minor, Kind::Unique, "VI"},   {"vi", KeyMode::Major, Kind::Unique, "vi"},
        {"III", KeyMode::Major, Kind::Unique, "iii"}, {"VIII", std::nullopt, Kind::Unknown, ""},
        {"T", std::nullopt, Kind::Unknown, ""},       {"  i ", KeyMode::Minor, Kind::Unique, "i"},
    };
    for (const char* code : {"de", "es", "fr", "it"}) {
        const MusicNames names = MusicNames::forLanguage(QLatin1String(code));
        // The shown numeral is in capitals and loses the "o" of the diminished chord, so ii and
        // iio look the same and the match has to allow for that.
        EXPECT_EQ(names.numeral(QStringLiteral("viio")), QStringLiteral("VII")) << code;
        EXPECT_EQ(names.numeral(QStringLiteral("iv")), QStringLiteral("IV")) << code;
        for (const Case& c : cases) {
            const TypedSymbol::Match m = names.matchNumeral(QString::fromUtf8(c.typed), c.row);
            EXPECT_EQ(m.kind, c.kind) << code << " " << c.typed;
            // The symbol is filled only for a unique match; for an ambiguous or unknown one it
            // stays empty.
            EXPECT_EQ(m.symbol, QLatin1String(c.symbol)) << code << " " << c.typed;
        }
        // An ambiguous match lists the program's symbols it could mean, the major one first; the
        // comparison depends on that order.
        EXPECT_EQ(names.matchNumeral(QStringLiteral("ii")).candidates, (QStringList{"ii", "iio"})) << code;
    }
    // The program's own numerals keep their case: "II" is none of them.
    const MusicNames en = MusicNames::english();
    EXPECT_EQ(en.matchNumeral(QStringLiteral("II")).kind, Kind::Unknown);
    EXPECT_EQ(en.matchNumeral(QStringLiteral("iv")).symbol, QStringLiteral("iv"));
    EXPECT_EQ(en.matchNumeral(QStringLiteral("IV")).symbol, QStringLiteral("IV"));
}

TEST(MusicNames, SpokenFormsAreWordsInTheLanguage)
{
    const MusicNames de = MusicNames::forLanguage(QStringLiteral("de"));
    EXPECT_EQ(de.spokenNumeral(QStringLiteral("iv")), QStringLiteral("vierte Stufe, Moll"));
    EXPECT_EQ(de.spokenKey(Key::EFlat, KeyMode::Major), QStringLiteral("Es-Dur"));
    // Speech differs from writing here: ii in B major is written with "Cis" but spoken "Zis".
    // Further down, the hyphen in "E-is" and "A-is" keeps the two vowels apart.
    EXPECT_EQ(de.spokenChordSymbol(Key::B, QStringLiteral("ii")), QStringLiteral("Zis-Moll"));
    EXPECT_EQ(de.spokenChordSymbol(Key::EFlat, QStringLiteral("VI")), QStringLiteral("Zes-Dur"));
    EXPECT_EQ(de.spokenChordSymbol(Key::FSharp, QStringLiteral("viio")), QStringLiteral("E-is vermindert"));
    EXPECT_EQ(de.spokenChordSymbol(Key::FSharp, QStringLiteral("iii")), QStringLiteral("A-is-Moll"));
    EXPECT_EQ(de.spokenFunctionSymbol(QStringLiteral("vi")), QStringLiteral("Tonikaparallele"));
    // Written, III is "tP" and vi is "Tp", apart only in case, which cannot be heard; the spoken
    // words therefore have to differ.
    EXPECT_NE(de.spokenFunctionSymbol(QStringLiteral("III")), de.spokenFunctionSymbol(QStringLiteral("vi")));
    const MusicNames es = MusicNames::forLanguage(QStringLiteral("es"));
    EXPECT_EQ(es.spokenNumeral(QStringLiteral("iv")), QStringLiteral("cuarto grado, menor"));
    EXPECT_EQ(es.spokenChordSymbol(Key::C, QStringLiteral("viio")), QStringLiteral("si disminuido"));
    const MusicNames fr = MusicNames::forLanguage(QStringLiteral("fr"));
    EXPECT_EQ(fr.spokenKey(Key::EFlat, KeyMode::Major), QStringLiteral("mi bémol majeur"));
    // Spoken French says "ut" for the key of C, while the written key name expected by keyByRule
    // uses "do".
    EXPECT_EQ(fr.spokenKey(Key::C, KeyMode::Major), QStringLiteral("ut majeur"));
    EXPECT_EQ(fr.spokenNumeral(QStringLiteral("iv")), QStringLiteral("quatrième degré, mineur"));
    const MusicNames it = MusicNames::forLanguage(QStringLiteral("it"));
    EXPECT_EQ(it.spokenNumeral(QStringLiteral("iv")), QStringLiteral("quarto grado, minore"));
    EXPECT_EQ(it.spokenQuality(QStringLiteral("dim")), QStringLiteral("diminuito"));
    EXPECT_TRUE(it.spokenQuality(QStringLiteral("Dim")).isEmpty());
}

TEST(MusicNames, AnUnknownLanguageIsRefused)
{
    EXPECT_THROW(MusicNames::forLanguage(QStringLiteral("sv")), std::runtime_error);
    // A code holding a path is refused like an unknown one, even though a table for "de" exists.
    EXPECT_THROW(MusicNames::forLanguage(QStringLiteral("../de")), std::runtime_error);
    // The order counts as well as the content, with English first.
    EXPECT_EQ(MusicNames::languages(), (QStringList{"en", "de", "es", "fr", "it"}));
}
