/*
 * Holds the wording of the manual's tables in five languages and builds note, key and chord names
 * from it. Each language is one entry of a static array; the first call of HelpWords::of turns all
 * entries into objects, and callers get references to these. Function wording is found by position
 * in one shared order of symbols. Languages other than English also carry a MusicNames table for
 * chords and qualities, while English shows the program's own symbols.
 */
#include "HelpWords.h"

#include <stdexcept>
#include <vector>

// Everything a language's tables say, as plain UTF-8 so that a translator
// can change a word without reading the code around it.
struct HelpWords::Data {
    // Compared exactly, so "de" is found and "de-DE" is not.
    const char* language;
    // Note names of C D E F G A B, as a key name writes them.
    const char* naturals[7];
    // What a sharp or a flat adds after the note in a key name; German
    // instead follows its own rules (Fis, Es, As, B).
    const char* sharp;
    // Like the sharp, it brings its own hyphen or space, because noteName joins the parts
    // directly: "B" and "-flat" give "B-flat", "si" and " bemol" give "si bemol".
    const char* flat;
    bool germanNoteNames;
    const char* majorKey;  // "%1" is the tonic
    // The twelve functions in the program's order, I ii iii IV V vi viio i iio III iv VI.
    const char* descriptions[12];
    // Empty for a language without the extra column; functionTable in the help document tests
    // this.
    const char* extraHeading;
    // In the same order as the descriptions. An empty initializer leaves null pointers, which
    // extraFunction turns into empty text.
    const char* extras[12];
    const char* chordTableKey;
    const char* chordTableTitle;
    const char* functionHeadings[4];
    const char* levelHeadings[3];
    const char* fileRange;
    const char* mixedSubmenu;
    const char* borrowedSubmenu;
    bool splitChordTable;
};

namespace {

// A symbol's position here is its index into descriptions and extras: "viio" is 6, so it takes the
// seventh text of each. A change of order has to be repeated in every language.
constexpr const char* kFunctionOrder[12] = {"I", "ii", "iii", "IV", "V", "vi", "viio", "i", "iio", "III", "iv", "VI"};

// Entries are filled by position, so the values must follow the order of the fields. A text left
// out at the end of a list would be a null pointer, not an error.
const HelpWords::Data kLanguages[] = {
    {"en",
     {"C", "D", "E", "F", "G", "A", "B"},
     "-sharp",
     "-flat",
     false,
     "%1 major",
     {"tonic of the major key", "supertonic", "mediant", "subdominant", "dominant, in major and minor", "submediant",
      "leading-tone chord, in major and minor", "tonic of the minor key", "supertonic of the minor key",
      "mediant of the minor key", "subdominant of the minor key", "submediant of the minor key"},
     "",
     {},
     "Key",
     "Title",
     {"Symbol", "Chord", "Quality", "In C"},
     {"Levels menu", "Files", "Chords"},
     "%1 to %2",
     "Mixed Diatonic Chords",
     "Borrowed i, ii\u00B0, iv, VI",
     false},
    {"de",
     {"C", "D", "E", "F", "G", "A", "H"},
     "is",
     "es",
     true,
     "%1-Dur",
     {"Tonika der Durtonart", "II. Stufe (Subdominantparallele)", "III. Stufe (Dominantparallele)",
      "Subdominante", "Dominante, in Dur und Moll", "VI. Stufe (Tonikaparallele)",
      "verminderter Dreiklang der VII. Stufe, in Dur und Moll", "Tonika der Molltonart",
      "verminderter Dreiklang der II. Stufe in Moll", "III. Stufe in Moll (Tonikaparallele)",
      "Subdominante der Molltonart", "VI. Stufe in Moll (Subdominantparallele)"},
     "Funktion",
     {"T", "Sp", "Dp (Tg)", "S", "D", "Tp", "D\u0338\u2077", "t", "s\u2076", "tP", "s", "sP (tG)"},
     "Tonart",
     "Titel",
     {"Symbol", "Bedeutung", "Klang", "In C-Dur"},
     {"Menü Levels", "Dateien", "Akkorde"},
     "%1 bis %2",
     "Mixed Diatonic Chords",
     "Borrowed i, ii\u00B0, iv, VI",
     true},
    {"es",
     {"do", "re", "mi", "fa", "sol", "la", "si"},
     " sostenido",
     " bemol",
     false,
     "%1 mayor",
     {"tónica de la tonalidad mayor", "supertónica", "mediante", "subdominante", "dominante, en mayor y en menor",
      "superdominante", "acorde de sensible, en mayor y en menor", "tónica de la tonalidad menor",
      "supertónica de la tonalidad menor", "mediante de la tonalidad menor", "subdominante de la tonalidad menor",
      "superdominante de la tonalidad menor"},
     "",
     {},
     "Tonalidad",
     "Título",
     {"Símbolo", "Acorde", "Tipo", "En do mayor"},
     {"Menú Levels", "Archivos", "Acordes"},
     "%1 a %2",
     "Mixed Diatonic Chords",
     "Borrowed i, ii\u00B0, iv, VI",
     true},
    {"fr",
     {"do", "ré", "mi", "fa", "sol", "la", "si"},
     " dièse",
     " bémol",
     false,
     "%1 majeur",
     {"tonique de la tonalité majeure", "sus-tonique", "médiante", "sous-dominante", "dominante, en majeur et en mineur",
      "sus-dominante", "accord de sensible, en majeur et en mineur", "tonique de la tonalité mineure",
      "sus-tonique du mode mineur", "médiante du mode mineur", "sous-dominante du mode mineur",
      "sus-dominante du mode mineur"},
     "",
     {},
     "Tonalité",
     "Titre",
     {"Symbole", "Accord", "Nature", "En do majeur"},
     {"Menu Levels", "Fichiers", "Accords"},
     "%1 à %2",
     "Mixed Diatonic Chords",
     "Borrowed i, ii\u00B0, iv, VI",
     true},
    {"it",
     {"do", "re", "mi", "fa", "sol", "la", "si"},
     " diesis",
     " bemolle",
     false,
     "%1 maggiore",
     {"tonica della tonalità maggiore", "sopratonica", "mediante", "sottodominante",
      "dominante, in maggiore e in minore", "sopradominante", "accordo di sensibile, in maggiore e in minore",
      "tonica della tonalità minore", "sopratonica del modo minore", "mediante del modo minore",
      "sottodominante del modo minore", "sopradominante del modo minore"},
     "",
     {},
     "Tonalità",
     "Titolo",
     {"Simbolo", "Accordo", "Qualità", "In do maggiore"},
     {"Menu Levels", "File", "Accordi"},
     "da %1 a %2",
     "Mixed Diatonic Chords",
     "Borrowed i, ii\u00B0, iv, VI",
     true},
};

// The comparison is case-sensitive, as it must be: "iii" is found at 2 and "III" at 9.
int indexOf(const char* const* names, int count, const QString& name)
{
    for (int k = 0; k < count; ++k)
        if (name == QLatin1String(names[k]))
            return k;
    return -1;
}

}

// The headings are copied, but data_ keeps the address of the entry, so the entry has to outlive
// the object; the static array does.
HelpWords::HelpWords(const Data& data)
    : chordTableKey(QString::fromUtf8(data.chordTableKey)),
      chordTableTitle(QString::fromUtf8(data.chordTableTitle)),
      functionSymbol(QString::fromUtf8(data.functionHeadings[0])),
      functionChord(QString::fromUtf8(data.functionHeadings[1])),
      functionQuality(QString::fromUtf8(data.functionHeadings[2])),
      functionInC(QString::fromUtf8(data.functionHeadings[3])),
      levelMenu(QString::fromUtf8(data.levelHeadings[0])),
      levelFiles(QString::fromUtf8(data.levelHeadings[1])),
      levelChords(QString::fromUtf8(data.levelHeadings[2])),
      fileRange(QString::fromUtf8(data.fileRange)),
      mixedSubmenu(QString::fromUtf8(data.mixedSubmenu)),
      borrowedSubmenu(QString::fromUtf8(data.borrowedSubmenu)),
      splitChordTable(data.splitChordTable),
      data_(&data)
{
    // For English names_ stays unset, and chordSymbol and quality then return the program's own
    // text.
    if (QLatin1String(data.language) != QLatin1String("en"))
        names_ = MusicNames::forLanguage(QString::fromLatin1(data.language));
}

const HelpWords& HelpWords::of(const QString& language)
{
    // Built once, on the first call, and complete before the first reference is handed out. The
    // vector does not grow after that, so the references stay valid until the program ends.
    static const std::vector<HelpWords> all = [] {
        std::vector<HelpWords> words;
        for (const Data& d : kLanguages)
            words.emplace_back(d);
        return words;
    }();
    for (const HelpWords& w : all)
        if (language == QLatin1String(w.data_->language))
            return w;
    throw std::invalid_argument("the help document has no words for the language \"" + language.toStdString() + "\"");
}

QStringList HelpWords::languages()
{
    QStringList list;
    for (const Data& d : kLanguages)
        list << QLatin1String(d.language);
    return list;
}

QString HelpWords::noteName(const QString& note) const
{
    static const QString letters = QStringLiteral("CDEFGAB");
    const qsizetype letter = note.isEmpty() ? -1 : letters.indexOf(note.at(0));
    const QString accidental = note.mid(1);
    // Accepts a letter from A to G followed by nothing, one # or one b. An empty note, "H" or
    // "C##" throws, so a wrong name cannot get into the manual.
    if (letter < 0 || (accidental != QLatin1String("") && accidental != QLatin1String("#")
                       && accidental != QLatin1String("b")))
        throw std::logic_error("a note the help document cannot name: " + note.toStdString());
    const QString natural = QString::fromUtf8(data_->naturals[letter]);
    // German traced: "F#" gives F and is, Fis; "Db" gives D and es, Des; "Eb" gives Es; "Bb" gives
    // B, while plain "B" is H from the naturals.
    if (data_->germanNoteNames) {
        if (accidental == QLatin1String("#"))
            return natural + QLatin1String(data_->sharp);
        if (accidental == QLatin1String("b")) {
            // B flat is B, E flat and A flat drop the e: Es, As.
            if (note.at(0) == QLatin1Char('B'))
                return QStringLiteral("B");
            if (note.at(0) == QLatin1Char('E') || note.at(0) == QLatin1Char('A'))
                return natural + QStringLiteral("s");
            return natural + QLatin1String(data_->flat);
        }
        return natural;
    }
    const QString word = accidental == QLatin1String("#") ? QString::fromUtf8(data_->sharp)
                         : accidental == QLatin1String("b") ? QString::fromUtf8(data_->flat)
                                                             : QString();
    return natural + word;
}

QString HelpWords::majorKeyName(const QString& tonic) const
{
    // "Bb" becomes "B-flat major" in English, "B-Dur" in German and "si bémol majeur" in French.
    return QString::fromUtf8(data_->majorKey).arg(noteName(tonic));
}

QString HelpWords::chordSymbol(const QString& symbol) const
{
    // The program's symbols are a root, then nothing (major), "m" or "dim";
    // English writes them so, every other language as its naming table has
    // the triad on that root.
    QString root = symbol;
    QString quality = QStringLiteral("Maj");
    // The "dim" ending has to be tested before the "m", since it ends in m as well: "Bdim" would
    // otherwise leave the root "Bdi", which noteName refuses. "F#m" gives the root "F#" and min,
    // and "C" stays whole as Maj.
    if (symbol.endsWith(QLatin1String("dim"))) {
        root.chop(3);
        quality = QStringLiteral("dim");
    } else if (symbol.endsWith(QLatin1Char('m'))) {
        root.chop(1);
        quality = QStringLiteral("min");
    }
    noteName(root);  // refuses a root the tables are not written for
    return names_ ? names_->chordOnRoot(root, quality) : symbol;
}

QString HelpWords::functionDescription(const QString& functionSymbol) const
{
    const int k = indexOf(kFunctionOrder, 12, functionSymbol);
    if (k < 0)
        throw std::logic_error("a function symbol without a description");
    return QString::fromUtf8(data_->descriptions[k]);
}

QString HelpWords::quality(const QString& programQuality) const
{
    // Checked before the language is looked at, so an unknown quality fails in English too, where
    // the text would otherwise pass straight through.
    if (programQuality != QLatin1String("Maj") && programQuality != QLatin1String("min")
        && programQuality != QLatin1String("dim"))
        throw std::logic_error("a chord quality without a name: " + programQuality.toStdString());
    return names_ ? names_->quality(programQuality) : programQuality;
}

QString HelpWords::extraFunctionHeading() const { return QString::fromUtf8(data_->extraHeading); }

QString HelpWords::extraFunction(const QString& functionSymbol) const
{
    // Unlike functionDescription, an unknown symbol gives empty text here instead of an exception,
    // as does a language without extras.
    const int k = indexOf(kFunctionOrder, 12, functionSymbol);
    if (k < 0 || !data_->extras[k])
        return {};
    return QString::fromUtf8(data_->extras[k]);
}
