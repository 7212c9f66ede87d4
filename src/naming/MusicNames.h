#pragma once

#include "answering/ChordTables.h"
#include "naming/KeyMode.h"
#include "naming/NamingFile.h"
#include "naming/TypedSymbol.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The music names of one language: keys, chord symbols in a key, qualities
// and Roman numerals as that tradition writes them, with the spoken form of
// each for a screen reader (words only, in the language's own voice), and
// for a tradition that has them its own function symbols (German
// Funktionstheorie: T, Sp, Dp, ...).
//
// Only what is shown and typed changes with the language: the program keeps
// its own twelve symbols ("I", "ii", ..., "viio", "i", "iio", "III", "iv",
// "VI") and qualities ("Maj", "min", "dim") in question files, answers and
// records, and this class maps between them and the language. English is
// the program's own tables (ChordTables, SpokenChords); every other
// language is a table of names built in as a resource, ":/naming/<code>.names".
class MusicNames {
public:
    // "en", then the languages with a table of their own.
    static QStringList languages();
    static MusicNames english();
    // Raises std::runtime_error for a language with no table, or a table
    // the reader refuses.
    static MusicNames forLanguage(const QString& code);
    // A language from a table already read (a translator's own, a test's).
    static MusicNames fromTable(NamingFile table);

    QString language() const;

    // The key on a tonic the program knows: "Es-Dur", "fis-Moll".
    QString keyName(ChordTables::Key key, KeyMode mode) const;
    // A note as the program spells it ("Eb", "F#", "B", "Cbb"); empty for
    // anything else.
    QString noteName(const QString& spelling) const;
    // The chord of a function symbol in a key ("Em", "H°", "Sidim"); empty
    // for a text that is none of the twelve symbols.
    QString chordSymbol(ChordTables::Key key, const QString& functionSymbol) const;
    // A triad ("Maj", "min", "dim") on a root the program spells ("Bb"), as
    // the language writes its chord symbol ("B", "Sibm"), and said.
    QString chordOnRoot(const QString& rootSpelling, const QString& triadQuality) const;
    QString spokenChordOnRoot(const QString& rootSpelling, const QString& triadQuality) const;
    // The fourteen button captions of a key, as ChordTables lays them out.
    std::array<QString, ChordTables::kButtons> chordSymbolCaptions(ChordTables::Key key) const;
    // "Maj", "min", "dim" in the language, and the qualities of the figured
    // course's seventh chords ("Dom7", "min7", "ø7", "dim7"); empty for any
    // other text.
    QString quality(const QString& programQuality) const;
    // The caption of a quality's button, which may be shorter ("verm."): the
    // quality itself where the table gives no short form. What the button
    // enters, and so the solution it is compared with, is this caption.
    QString qualityButton(const QString& programQuality) const;
    // The translator's note to a quality: the noun it agrees with.
    QString qualityNote(const QString& programQuality) const;
    // A function symbol as the tradition writes the Roman numeral.
    QString numeral(const QString& functionSymbol) const;
    // A typed or pressed numeral read back as the program's symbol.
    TypedSymbol::Match matchNumeral(const QString& typed, std::optional<KeyMode> row = std::nullopt) const;

    // Whether the tradition has function symbols of its own.
    bool hasFunctionSymbols() const;
    // The tradition's function symbol ("Tp" for "vi"); empty where it has none.
    QString functionSymbol(const QString& programSymbol) const;
    TypedSymbol::Match matchFunctionSymbol(const QString& typed) const;

    // Spoken forms: words the language's own voice reads without switching
    // to another language.
    QString spokenKey(ChordTables::Key key, KeyMode mode) const;
    QString spokenChordSymbol(ChordTables::Key key, const QString& functionSymbol) const;
    QString spokenQuality(const QString& programQuality) const;
    QString spokenNumeral(const QString& functionSymbol) const;
    QString spokenFunctionSymbol(const QString& programSymbol) const;
    // A note as the program spells it, said; empty for anything else.
    QString spokenNote(const QString& spelling) const;
    // The words of an inversion figure written in digits ("65"), of a bass
    // after its chord ("Bass H") and of an applied chord's target; empty in
    // English, whose words are the figured vocabulary's own.
    QString spokenFigure(const QString& digits) const;
    QString spokenBass(const QString& spokenNote) const;
    QString spokenApplied(const QString& spokenTarget) const;

private:
    MusicNames() = default;
    QString root(ChordTables::Key key, const QString& functionSymbol, QString* quality) const;
    QString entry(const QString& key) const;
    static QString qualityKey(const QString& programQuality);
    std::vector<TypedSymbol::Forms> forms(const QString& prefix) const;

    std::optional<NamingFile> table_;  // none for English
};
