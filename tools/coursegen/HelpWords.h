#pragma once

#include "naming/MusicNames.h"

#include <QString>
#include <QStringList>

#include <optional>

// The words the help document's generated tables are written in, one set
// per language of the manual: table headings, what each function is, and
// the names of keys as that country's music teachers write them (German H
// and B, Es-Dur; fixed do in French, Spanish and Italian). Chord symbols
// and qualities come from the program's own naming tables, so that the
// manual names a chord as the window does. The tables stay filled from the
// program's own chord tables; only their wording comes from here.
// Translators change the words in HelpWords.cpp.
class HelpWords {
public:
    // The words of a language of the manual ("en", "de", "es", "fr", "it");
    // raises std::invalid_argument for any other.
    static const HelpWords& of(const QString& language);
    // The languages there are words for, English first.
    static QStringList languages();

    // A major key by the program's spelling of its tonic ("Eb", "F#"):
    // "E-flat major", "Es-Dur", "mi bémol majeur".
    QString majorKeyName(const QString& tonic) const;
    // A chord symbol of the program ("Ebm", "E#dim") in this language's
    // letters or syllables: "Esm", "Eis°", "Mibm", "Mi#dim".
    QString chordSymbol(const QString& symbol) const;
    // "tonic of the major key" for "I", and so on for the twelve functions.
    QString functionDescription(const QString& functionSymbol) const;
    // "Maj", "min", "dim" as the tables name them in this language.
    QString quality(const QString& programQuality) const;
    // A further column of the function table, as this tradition writes the
    // function (German function symbols); empty when there is none.
    QString extraFunctionHeading() const;
    QString extraFunction(const QString& functionSymbol) const;

    // Headings and fixed texts of the tables.
    QString chordTableKey, chordTableTitle;
    QString functionSymbol, functionChord, functionQuality, functionInC;
    QString levelMenu, levelFiles, levelChords;
    QString fileRange;  // "%1 to %2"
    QString mixedSubmenu, borrowedSubmenu;
    // The chord-symbol table as two tables, the upper row's chords and the
    // lower row's, where the key names are too long for one.
    bool splitChordTable = false;

    struct Data;
    explicit HelpWords(const Data& data);

private:
    QString noteName(const QString& note) const;

    const Data* data_;
    std::optional<MusicNames> names_;  // none for English, the program's own
};
