#pragma once

#include <QString>

// Which music names the window shows: the language of the names and, for a
// tradition that has them, whether the Roman-numeral answer mode shows its
// function symbols (German Funktionstheorie) instead. The window holds one
// and hands it to everything that shows or reads a name, so that a change
// of language has one source.
struct NamingChoice {
    QString language = QStringLiteral("en");  // "en", "de", "es", "fr", "it"
    bool functionSymbols = false;             // honoured only where the language has them

    bool operator==(const NamingChoice&) const = default;

    // A choice written as one word: a language code, or "de-functions" for
    // German with function symbols. Empty, unknown or malformed text is
    // English, the program's own names, so that a stray value never leaves
    // the student without names.
    static NamingChoice fromWord(const QString& word);
};
