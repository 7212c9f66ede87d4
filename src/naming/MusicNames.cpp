/*
 * Names keys, notes, chords, qualities, numerals and function symbols, both as printed and as
 * spoken. Nearly every method turns on whether `table_` is set: without it the answer is English,
 * built from the program's own symbols, ChordTables and SpokenChords; with it the answer is looked
 * up under a dotted key composed from the program's spelling. Chord names join two entries, a
 * pattern for the quality and a name for the root. Symbols, qualities or spellings that fail a
 * method's check give an empty string, whereas an unsupported language throws.
 */
#include "naming/MusicNames.h"

#include "answering/SpokenChords.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace {

// The codes forLanguage() accepts besides "en". Each needs a resource named after it whose
// "language" entry repeats the code.
const QStringList kTabled = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                             QStringLiteral("it")};

// Trimmed because the result is set inside table keys and before suffixes, where a stray space
// would make the lookup miss.
QString tonic(ChordTables::Key key) { return ChordTables::titlePrefix(key).trimmed(); }

// The prefix brings its own trailing dot: "speak.key." with tonic C in minor gives
// "speak.key.C.minor".
QString keyEntry(const char* prefix, ChordTables::Key key, KeyMode mode)
{
    return QLatin1String(prefix) + tonic(key) + (mode == KeyMode::Major ? QStringLiteral(".major")
                                                                         : QStringLiteral(".minor"));
}

// Works on a copy, since replace() changes the string in place. A pattern "%1m" with root "A"
// gives "Am"; one without the marker comes back unchanged.
QString fill(const QString& pattern, const QString& root)
{
    return QString(pattern).replace(QStringLiteral("%1"), root);
}

}

QStringList MusicNames::languages() { return QStringList{QStringLiteral("en")} + kTabled; }

MusicNames MusicNames::english() { return MusicNames(); }

MusicNames MusicNames::forLanguage(const QString& code)
{
    // English has no table and is not in kTabled, so it must be answered before the check below,
    // which would throw for it.
    if (code == QLatin1String("en"))
        return english();
    if (!kTabled.contains(code))
        throw std::runtime_error(QCoreApplication::translate("MusicNames", "No music names for the language \"%1\"")
                                     .arg(code)
                                     .toStdString());
    const QString path = QStringLiteral(":/naming/%1.names").arg(code);
    NamingFile table = NamingFile::read(path, NamingSchema::languageTable());
    // A table stored under another language's name is refused here, so language() on the result
    // reports the code that was asked for.
    if (table.value(QStringLiteral("language")) != code)
        throw std::runtime_error(QCoreApplication::translate("MusicNames", "The music names \"%1\" are not of the language \"%2\"")
                                     .arg(path, code)
                                     .toStdString());
    return fromTable(std::move(table));
}

// Takes over the table without looking at its "language" entry; forLanguage() has compared it
// before calling. Setting `table_` is what switches the other methods away from English.
MusicNames MusicNames::fromTable(NamingFile table)
{
    MusicNames names;
    names.table_ = std::move(table);
    return names;
}

QString MusicNames::language() const
{
    return table_ ? table_->value(QStringLiteral("language")) : QStringLiteral("en");
}

// Empty in English, which callers such as qualityButton() rely on instead of testing `table_`
// themselves.
QString MusicNames::entry(const QString& key) const { return table_ ? table_->value(key) : QString(); }

QString MusicNames::keyName(ChordTables::Key key, KeyMode mode) const
{
    if (!table_)
        return tonic(key) + (mode == KeyMode::Major ? QStringLiteral(" major") : QStringLiteral(" minor"));
    return entry(keyEntry("key.", key, mode));
}

QString MusicNames::noteName(const QString& spelling) const
{
    // An English note name is the spelling itself, provided the schema lists it; otherwise the
    // result is empty, which chordOnRoot() and spokenNote() read as "no such note".
    if (!table_)
        return NamingSchema::noteSpellings().end()
                       != std::find(NamingSchema::noteSpellings().begin(), NamingSchema::noteSpellings().end(),
                                    spelling)
                   ? spelling
                   : QString();
    return entry(QStringLiteral("note.") + spelling);
}

// The chord's root as the program spells it, taken from the program's own
// caption of the chord in the key: the caption less its quality's suffix.
QString MusicNames::root(ChordTables::Key key, const QString& functionSymbol, QString* quality) const
{
    // For an unknown symbol the result is empty and `*quality` is left untouched, so callers test
    // the root before using the quality.
    const ChordTables::ChordFunction* f = ChordTables::findFunction(functionSymbol);
    if (!f)
        return {};
    *quality = QLatin1String(f->quality);
    QString caption = ChordTables::chordSymbolCaptions(key)[size_t(f->button)];
    // The counts are the lengths of the caption suffixes: "Am" loses one character to give "A",
    // "Bdim" loses three to give "B", and a major caption has none. If the captions' suffixes
    // change, these must too, or the "note." keys built from the root no longer match.
    if (*quality == QLatin1String("min"))
        caption.chop(1);
    else if (*quality == QLatin1String("dim"))
        caption.chop(3);
    return caption;
}

QString MusicNames::chordSymbol(ChordTables::Key key, const QString& functionSymbol) const
{
    if (!table_) {
        const ChordTables::ChordFunction* f = ChordTables::findFunction(functionSymbol);
        return f ? ChordTables::chordSymbolCaptions(key)[size_t(f->button)] : QString();
    }
    QString quality;
    const QString r = root(key, functionSymbol, &quality);
    if (r.isEmpty())
        return {};
    // For "Bdim" the pattern under "chord.dim" is filled with the name under "note.B", so a
    // language can rename the root and restyle the quality independently.
    return fill(entry(QStringLiteral("chord.") + quality), entry(QStringLiteral("note.") + r));
}

std::array<QString, ChordTables::kButtons> MusicNames::chordSymbolCaptions(ChordTables::Key key) const
{
    std::array<QString, ChordTables::kButtons> captions;
    for (const auto& f : ChordTables::functions())
        captions[size_t(f.button)] = chordSymbol(key, QLatin1String(f.symbol));
    // The lower row's V and viio are the upper row's.
    captions[11] = captions[4];
    // Has to follow the loop, which fills slots 4 and 6; copied earlier, they would still be
    // empty.
    captions[13] = captions[6];
    return captions;
}

// The table's name of a quality: the seventh qualities' "ø7" is written
// "halfdim7" in the keys, which stay plain letters and digits.
QString MusicNames::qualityKey(const QString& programQuality)
{
    static const QStringList known = {QStringLiteral("Maj"),  QStringLiteral("min"),  QStringLiteral("dim"),
                                      QStringLiteral("Dom7"), QStringLiteral("min7"), QStringLiteral("\u00F87"),
                                      QStringLiteral("dim7")};
    // The match is exact, case included. An empty key tells the callers that the quality is
    // unknown.
    if (!known.contains(programQuality))
        return {};
    return programQuality == QStringLiteral("\u00F87") ? QStringLiteral("halfdim7") : programQuality;
}

QString MusicNames::quality(const QString& programQuality) const
{
    const QString key = qualityKey(programQuality);
    if (key.isEmpty())
        return {};
    return table_ ? entry(QStringLiteral("quality.") + key) : programQuality;
}

QString MusicNames::qualityButton(const QString& programQuality) const
{
    // The short button form wins where the table has one; otherwise the full name serves, as it
    // does throughout in English.
    const QString shortForm = entry(QStringLiteral("quality.") + qualityKey(programQuality) + QStringLiteral(".button"));
    return shortForm.isEmpty() ? quality(programQuality) : shortForm;
}

QString MusicNames::qualityNote(const QString& programQuality) const
{
    return table_ ? table_->note(QStringLiteral("quality.") + qualityKey(programQuality)) : QString();
}

QString MusicNames::numeral(const QString& functionSymbol) const
{
    if (!ChordTables::findFunction(functionSymbol))
        return {};
    return table_ ? entry(QStringLiteral("numeral.") + functionSymbol) : functionSymbol;
}

// The forms of the twelve symbols under a prefix ("numeral.", "function."):
// the shown one, then its ".also" alternatives.
std::vector<TypedSymbol::Forms> MusicNames::forms(const QString& prefix) const
{
    std::vector<TypedSymbol::Forms> table;
    for (const auto& f : ChordTables::functions()) {
        const QString symbol = QLatin1String(f.symbol);
        // `symbol` stays the program's own spelling whatever the language, while `accepted` holds
        // what may be typed for it.
        TypedSymbol::Forms forms{symbol, {}};
        if (!table_) {
            forms.accepted << symbol;
        } else {
            forms.accepted << entry(prefix + symbol);
            const QString also = entry(prefix + symbol + QStringLiteral(".also"));
            // An entry "a, b," adds "a" and "b": the empty part after the last comma is dropped
            // and the blanks are trimmed.
            for (const QString& form : also.split(QLatin1Char(','), Qt::SkipEmptyParts))
                forms.accepted << form.trimmed();
        }
        table.push_back(forms);
    }
    return table;
}

TypedSymbol::Match MusicNames::matchNumeral(const QString& typed, std::optional<KeyMode> row) const
{
    // Case counts in English and under any table value other than "ignored".
    const bool ignored = table_ && entry(QStringLiteral("numerals.case")) == QLatin1String("ignored");
    return TypedSymbol::match(typed, forms(QStringLiteral("numeral.")),
                              ignored ? TypedSymbol::CaseRule::Ignored : TypedSymbol::CaseRule::Significant, row);
}

// One entry does two jobs: its presence says the language has function symbols, and its value
// gives their case rule.
bool MusicNames::hasFunctionSymbols() const { return table_ && table_->contains(QStringLiteral("functions.case")); }

QString MusicNames::functionSymbol(const QString& programSymbol) const
{
    return hasFunctionSymbols() ? entry(QStringLiteral("function.") + programSymbol) : QString();
}

TypedSymbol::Match MusicNames::matchFunctionSymbol(const QString& typed) const
{
    if (!hasFunctionSymbols())
        return {};
    const bool ignored = entry(QStringLiteral("functions.case")) == QLatin1String("ignored");
    return TypedSymbol::match(typed, forms(QStringLiteral("function.")),
                              ignored ? TypedSymbol::CaseRule::Ignored : TypedSymbol::CaseRule::Significant);
}

QString MusicNames::spokenKey(ChordTables::Key key, KeyMode mode) const
{
    // English speech starts from a chord symbol, not from keyName(): C minor is passed on as "Cm",
    // C major as "C".
    if (!table_)
        return SpokenChords::chord(tonic(key) + (mode == KeyMode::Minor ? QStringLiteral("m") : QString()));
    return entry(keyEntry("speak.key.", key, mode));
}

QString MusicNames::spokenChordSymbol(ChordTables::Key key, const QString& functionSymbol) const
{
    if (!table_) {
        const QString shown = chordSymbol(key, functionSymbol);
        return shown.isEmpty() ? QString() : SpokenChords::chord(shown);
    }
    QString quality;
    const QString r = root(key, functionSymbol, &quality);
    if (r.isEmpty())
        return {};
    // The root goes into the key in the program's spelling; a translated name from chordSymbol()
    // would not match a "speak.note." key.
    return fill(entry(QStringLiteral("speak.chord.") + quality), entry(QStringLiteral("speak.note.") + r));
}

QString MusicNames::spokenQuality(const QString& programQuality) const
{
    // quality() serves as the validity check here, so a quality without a printed name is not
    // spoken either.
    if (quality(programQuality).isEmpty())
        return {};
    return table_ ? entry(QStringLiteral("speak.quality.") + qualityKey(programQuality))
                  : SpokenChords::chord(programQuality);
}

QString MusicNames::spokenNumeral(const QString& functionSymbol) const
{
    if (!ChordTables::findFunction(functionSymbol))
        return {};
    return table_ ? entry(QStringLiteral("speak.numeral.") + functionSymbol) : SpokenChords::chord(functionSymbol);
}

QString MusicNames::spokenFunctionSymbol(const QString& programSymbol) const
{
    // Both checks are needed: the language must have function symbols, and the symbol must be one
    // of the program's.
    if (!hasFunctionSymbols() || !ChordTables::findFunction(programSymbol))
        return {};
    return entry(QStringLiteral("speak.function.") + programSymbol);
}

QString MusicNames::spokenNote(const QString& spelling) const
{
    if (noteName(spelling).isEmpty())
        return {};
    return table_ ? entry(QStringLiteral("speak.note.") + spelling) : spelling;
}

QString MusicNames::spokenFigure(const QString& digits) const { return entry(QStringLiteral("speak.figure.") + digits); }

QString MusicNames::spokenBass(const QString& spokenNote) const
{
    // Expects a note already in spoken form, as spokenNote() returns it, and only sets it into the
    // table's phrase.
    return table_ ? fill(entry(QStringLiteral("speak.bass")), spokenNote) : QString();
}

QString MusicNames::spokenApplied(const QString& spokenTarget) const
{
    return table_ ? fill(entry(QStringLiteral("speak.applied")), spokenTarget) : QString();
}

QString MusicNames::chordOnRoot(const QString& rootSpelling, const QString& triadQuality) const
{
    const QString root = noteName(rootSpelling);
    // Only triads pass: the final "7" rules out Dom7, min7, ø7 and dim7, leaving Maj, min and dim.
    if (root.isEmpty() || qualityKey(triadQuality).isEmpty() || triadQuality.endsWith(QLatin1Char('7')))
        return {};
    if (!table_) {
        // The same suffixes that root() strips from captions: "A" with min gives "Am", "B" with
        // dim gives "Bdim", and a major root stands alone.
        if (triadQuality == QLatin1String("min"))
            return root + QStringLiteral("m");
        return triadQuality == QLatin1String("dim") ? root + QStringLiteral("dim") : root;
    }
    return fill(entry(QStringLiteral("chord.") + triadQuality), root);
}

QString MusicNames::spokenChordOnRoot(const QString& rootSpelling, const QString& triadQuality) const
{
    // The printed name does the validity checks for both branches, but only English speaks it; the
    // table branch goes back to the original spelling for its key.
    const QString shown = chordOnRoot(rootSpelling, triadQuality);
    if (shown.isEmpty())
        return {};
    if (!table_)
        return SpokenChords::chord(shown);
    return fill(entry(QStringLiteral("speak.chord.") + triadQuality), entry(QStringLiteral("speak.note.") + rootSpelling));
}
