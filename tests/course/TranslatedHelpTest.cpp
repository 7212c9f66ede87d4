// The help document in the languages it is translated into: each PDF built
// beside the English one and written in its language, with that country's
// names of keys, notes and chords in the generated tables.

#include "HelpDocument.h"
#include "HelpWords.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Checks the translated manuals at three stages: the built PDFs, the HTML sources, and HelpWords
// with its names of keys and chords. The languages to check come from a list fixed when the tests
// are compiled, and pdfOf() and sourceOf() turn a language code into the matching PDF and source.
// The PDFs are searched for words of their language and for leftover English, while the sources
// are compared with the English one by structure. The HelpWords tests start from the program's own
// spelling, such as Eb or Bdim. The last test joins both sides by expanding the German source and
// reading rows of its function table.
QStringList builtLanguages()
{
    // Skipping empty parts makes an empty list mean no languages, not one language with an empty
    // code.
    return QStringLiteral(VORELLE_HELP_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString pdfOf(const QString& language)
{
    return QDir(builtInstallFolder()).filePath(HelpDocument::pdfName(language));
}

QString sourceOf(const QString& language)
{
    QFile f(QStringLiteral(VORELLE_HELP_FOLDER "/ChordHelp.%1.html").arg(language));
    // An unreadable source gives an empty string. The section test asserts on that before it
    // counts, so a missing file is reported by its language and not as a series of wrong counts.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

TEST(TranslatedHelp, GermanSpanishFrenchAndItalianAreBuilt)
{
    const QStringList built = builtLanguages();
    // These four are the least that has to be built; the list may hold more.
    for (const char* language : {"de", "es", "fr", "it"})
        EXPECT_TRUE(built.contains(QLatin1String(language))) << language;
    // A language in the build's list needs its words too, because HelpWords::of() throws for a
    // code it does not know.
    for (const QString& language : built)
        EXPECT_TRUE(HelpWords::languages().contains(language)) << language.toStdString();
}

TEST(TranslatedHelp, EachLanguagesDocumentIsWrittenInThatLanguage)
{
    // Words only that language's manual holds, among them its key names;
    // and the English manual's headings, which none of them may keep.
    const struct {
        const char* language;
        std::vector<const char*> words;
    } cases[] = {
        {"de", {"Erste Schritte", "Es-Dur", "fis-Moll", "H-Dur", "B-Dur", "Tonika", "Kleine Harmonielehre", "Fis-Dur",
                "Subdominantparallele", "Antwort prüfen"}},
        {"fr", {"Premiers pas", "mi bémol majeur", "fa dièse mineur", "do majeur", "sous-dominante",
                "Vérifier la réponse", "Petit précis d'harmonie"}},
        {"es", {"Primeros pasos", "mi bemol mayor", "fa sostenido menor", "do mayor", "subdominante",
                "Comprobar la respuesta"}},
        {"it", {"Primi passi", "mi bemolle maggiore", "fa diesis minore", "do maggiore", "sottodominante",
                "Verifica la risposta"}},
    };
    // (The tables' cells may wrap, so their words are looked for one by one.)
    const char* const english[] = {"Getting started", "A short primer on harmony", "Keys for the whole session",
                                   "When something goes wrong", "E-flat", "tonic of the", "Levels menu"};
    for (const auto& c : cases) {
        const QString language = QLatin1String(c.language);
        const QString text = PdfText::of(pdfOf(language)).simplified();
        ASSERT_FALSE(text.isEmpty()) << pdfOf(language).toStdString();
        // The length is taken after white space has been collapsed, so the padding of table
        // columns does not help a short document over the limit.
        EXPECT_GE(text.size(), 30000) << c.language << ": the whole manual, not a part";
        // These words hold accented letters and are read as UTF-8; the English ones below are
        // plain ASCII, for which Latin-1 is enough.
        for (const char* word : c.words)
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << c.language << ": " << word;
        for (const char* word : english)
            EXPECT_FALSE(text.contains(QLatin1String(word))) << c.language << ": " << word;
    }
}

TEST(TranslatedHelp, EveryTranslationHoldsEverySectionTableAndListOfTheEnglishManual)
{
    QFile f(QStringLiteral(VORELLE_HELP_FOLDER "/ChordHelp.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString english = QString::fromUtf8(f.readAll());
    // The tags left open, such as <h2 and <table, are counted with or without attributes, while
    // <li> and <tr> count in their plain form only. The three markers are counted like tags, so a
    // translation cannot lose one unnoticed.
    const char* const parts[] = {"<h2", "<h3", "<li>", "<tr>", "<table", "<pre>", "<ol>", "<ul>",
                                 "<!-- function-table -->", "<!-- chord-symbol-table -->", "<!-- level-table -->"};
    for (const QString& language : builtLanguages()) {
        const QString translated = sourceOf(language);
        ASSERT_FALSE(translated.isEmpty()) << language.toStdString();
        // Equal counts compare the structure without looking at the text, which has to differ.
        // They say nothing about the order of the parts.
        for (const char* part : parts)
            EXPECT_EQ(translated.count(QLatin1String(part)), english.count(QLatin1String(part)))
                << language.toStdString() << ": " << part;
        // The commands a teacher types are the program's, in every language.
        static const QRegularExpression pre(QStringLiteral("<pre>[^<]*</pre>"));
        // The pattern also runs across line breaks, so a block of several lines is captured whole.
        // A block has to be free of inner tags to be captured, since the match stops at the next
        // opening bracket.
        QStringList englishPre, translatedPre;
        for (auto it = pre.globalMatch(english); it.hasNext();)
            englishPre << it.next().captured();
        for (auto it = pre.globalMatch(translated); it.hasNext();)
            translatedPre << it.next().captured();
        // The blocks are compared in order and character by character, so a translated word or two
        // swapped commands fail.
        EXPECT_EQ(translatedPre, englishPre) << language.toStdString();
    }
}

TEST(TranslatedHelp, TheEnglishManualKeepsItsName)
{
    // English gets no code in its file name, while de goes in before the extension.
    EXPECT_EQ(HelpDocument::pdfName(QStringLiteral("en")), QStringLiteral("Chord Help.pdf"));
    EXPECT_EQ(HelpDocument::pdfName(QStringLiteral("de")), QStringLiteral("Chord Help.de.pdf"));
    for (const QString& language : builtLanguages())
        EXPECT_TRUE(QFile::exists(pdfOf(language))) << pdfOf(language).toStdString();
}

TEST(TranslatedHelp, ASourcesLanguageIsInItsName)
{
    // The folder and the stem are free: Manual.it.html counts as Italian. A name without a code
    // means English. The code has to be in lower case and the extension .html, so DE and .htm are
    // refused, as is the word german in place of a code.
    const struct {
        const char* path;
        const char* language;  // nullptr: refused
    } cases[] = {
        {"ChordHelp.html", "en"},         {"/some/folder/ChordHelp.de.html", "de"},
        {"ChordHelp.fr.html", "fr"},      {"Manual.it.html", "it"},
        {"ChordHelp.DE.html", nullptr},   {"ChordHelp.de.htm", nullptr},
        {"ChordHelp.txt", nullptr},       {"ChordHelp.de.x.html", nullptr},
        {"ChordHelp.german.html", nullptr},
    };
    for (const auto& c : cases) {
        if (c.language)
            EXPECT_EQ(HelpDocument::languageOfSource(QLatin1String(c.path)), QLatin1String(c.language)) << c.path;
        else
            EXPECT_THROW(HelpDocument::languageOfSource(QLatin1String(c.path)), std::runtime_error) << c.path;
    }
}

TEST(HelpWords, KeyNamesAsEachCountryWritesThem)
{
    // The tonic is given in the program's spelling. German is the delicate case, because its B is
    // the English B-flat and its H the English B: replacing Bb with B and then B with H would
    // wrongly turn B-flat major into H-Dur.
    const struct {
        const char* language;
        const char* tonic;
        const char* name;
    } cases[] = {
        {"en", "Eb", "E-flat major"},        {"en", "F#", "F-sharp major"},      {"en", "C", "C major"},
        {"de", "Eb", "Es-Dur"},              {"de", "Ab", "As-Dur"},             {"de", "B", "H-Dur"},
        {"de", "Bb", "B-Dur"},               {"de", "F#", "Fis-Dur"},            {"de", "Db", "Des-Dur"},
        {"de", "C", "C-Dur"},                {"fr", "Eb", "mi bémol majeur"},    {"fr", "F#", "fa dièse majeur"},
        {"fr", "D", "ré majeur"},            {"es", "Eb", "mi bemol mayor"},     {"es", "F#", "fa sostenido mayor"},
        {"es", "C", "do mayor"},             {"it", "Eb", "mi bemolle maggiore"}, {"it", "F#", "fa diesis maggiore"},
        {"it", "C", "do maggiore"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWords::of(QLatin1String(c.language)).majorKeyName(QLatin1String(c.tonic)), QString::fromUtf8(c.name))
            << c.language << " " << c.tonic;
}

TEST(HelpWords, TheChordsOfCMajorAsTheNamingTablesHaveThem)
{
    // The chords are translated one at a time, root and ending each by the language's custom: Bdim
    // becomes H° in German, Si° in French and Italian, and Sidim in Spanish.
    const QStringList program{"C", "Dm", "Em", "F", "G", "Am", "Bdim"};
    const struct {
        const char* language;
        const char* chords;
    } cases[] = {
        {"en", "C Dm Em F G Am Bdim"},     {"de", "C Dm Em F G Am H°"},  {"es", "Do Rem Mim Fa Sol Lam Sidim"},
        {"fr", "Do Rém Mim Fa Sol Lam Si°"}, {"it", "Do Rem Mim Fa Sol Lam Si°"},
    };
    for (const auto& c : cases) {
        QStringList named;
        for (const QString& chord : program)
            named << HelpWords::of(QLatin1String(c.language)).chordSymbol(chord);
        // Joining the seven names gives one comparison for each language, and a failure shows the
        // whole row.
        EXPECT_EQ(named.join(QLatin1Char(' ')), QString::fromUtf8(c.chords)) << c.language;
    }
}

TEST(HelpWords, AlteredRootsFollowEachTradition)
{
    // German adds is for a sharp and es for a flat, shortened after E and A: Eb gives Es and Ab
    // gives As, but Gb gives Ges. Bb is again plain B, so Bbm becomes Bm. The ending follows the
    // finished root, as in A#m to Aism and E#dim to Eis°. French, Spanish and Italian rename the
    // letter and keep the accidental, as in F#m to Fa#m.
    const struct {
        const char* language;
        const char* symbol;
        const char* named;
    } cases[] = {
        {"de", "Ebm", "Esm"}, {"de", "Abm", "Asm"}, {"de", "Bb", "B"},     {"de", "Bbm", "Bm"},
        {"de", "Cb", "Ces"},  {"de", "Fb", "Fes"},  {"de", "E#dim", "Eis°"}, {"de", "A#m", "Aism"},
        {"de", "Bbdim", "B°"}, {"de", "Gb", "Ges"}, {"fr", "Eb", "Mib"},   {"fr", "F#m", "Fa#m"},
        {"fr", "Db", "Réb"},  {"es", "Bb", "Sib"},  {"es", "C#dim", "Do#dim"}, {"it", "Abm", "Labm"},
        {"en", "E#dim", "E#dim"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWords::of(QLatin1String(c.language)).chordSymbol(QLatin1String(c.symbol)), QString::fromUtf8(c.named))
            << c.language << " " << c.symbol;
}

TEST(HelpWords, RefusesWhatItCannotName)
{
    // The exception types matter here: std::invalid_argument is derived from std::logic_error, so
    // the checks further down would accept either, while these two insist on the narrower type.
    EXPECT_THROW(HelpWords::of(QStringLiteral("pt")), std::invalid_argument);
    EXPECT_THROW(HelpWords::of(QStringLiteral("")), std::invalid_argument);
    // Hm is a German result, not a program symbol, so it must not be taken as input. Ebbm fails on
    // its second flat.
    EXPECT_THROW(HelpWords::of(QStringLiteral("de")).chordSymbol(QStringLiteral("Hm")), std::logic_error);
    EXPECT_THROW(HelpWords::of(QStringLiteral("de")).chordSymbol(QStringLiteral("Ebbm")), std::logic_error);
    EXPECT_THROW(HelpWords::of(QStringLiteral("fr")).functionDescription(QStringLiteral("VII")), std::logic_error);
}

TEST(HelpWords, TheGermanFunctionTableNamesTheFunctionSymbols)
{
    // Expanded as the build expands it: the table holds each chord's
    // function symbol beside the program's numeral, the slashed D for the
    // diminished seventh's root-less dominant.
    const QString html = HelpDocument::expand(sourceOf(QStringLiteral("de")), QStringLiteral("de"));
    // Cuts out one table row, from its opening cell to just before its closing tag. The search
    // includes the end of the bold cell, so ii does not find iii, and case counts, so III does not
    // either. A symbol without a row gives an empty string, in which no cell is found, and the
    // expectation fails.
    const auto rowOf = [&html](const QString& symbol) {
        const QString start = QStringLiteral("<tr><td><b>%1</b></td>").arg(symbol);
        const qsizetype at = html.indexOf(start);
        return at < 0 ? QString() : html.mid(at, html.indexOf(QStringLiteral("</tr>"), at) - at);
    };
    EXPECT_TRUE(rowOf(QStringLiteral("ii")).contains(QStringLiteral("<td>Sp</td>"))) << rowOf("ii").toStdString();
    EXPECT_TRUE(rowOf(QStringLiteral("vi")).contains(QStringLiteral("<td>Tp</td>")));
    EXPECT_TRUE(rowOf(QStringLiteral("viio")).contains(QStringLiteral("<td>H°</td>")));
    // The expected cell is a D, the combining stroke U+0338 that is drawn over it, and the
    // superscript seven U+2077, in that order. Another character that merely looks the same would
    // not match.
    EXPECT_TRUE(rowOf(QStringLiteral("viio")).contains(QString::fromUtf8("<td>D\u0338\u2077</td>")));
    // Both cells are in one string, so the chord Es and its function tP have to stand in
    // neighbouring columns, in this order.
    EXPECT_TRUE(rowOf(QStringLiteral("III")).contains(QStringLiteral("<td>Es</td><td>tP</td>")));
    EXPECT_TRUE(rowOf(QStringLiteral("iv")).contains(QStringLiteral("<td>Moll</td>")));
    // And no English word of the tables is left.
    for (const char* word : {"tonic of", "Levels menu", "<th>Key</th>", "<th>Chord</th>", " to 0"})
        EXPECT_FALSE(html.contains(QLatin1String(word))) << word;
}

}
