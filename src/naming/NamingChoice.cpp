/*
 * Turns one word into a naming choice, ignoring case and outer blanks: " DE-Functions " selects
 * German with function symbols; unmatched words keep the defaults.
 */
#include "naming/NamingChoice.h"

#include "naming/MusicNames.h"

NamingChoice NamingChoice::fromWord(const QString& word)
{
    const QString w = word.trimmed().toLower();
    NamingChoice choice;
    if (w == QLatin1String("de-functions")) {
        choice.language = QStringLiteral("de");
        choice.functionSymbols = true;
    } else if (MusicNames::languages().contains(w)) {
        choice.language = w;
    }
    return choice;
}
