#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The language of the user interface: the student's choice, kept in the
// program's own settings file between runs, or the desktop's language.
// English is the program's source text, so it needs no catalogue: a
// language Vorelle does not ship falls back to it.
class UiLanguage {
public:
    // The choices the settings file holds, "system" first.
    static const QStringList& choices();
    // The languages with a catalogue of their own.
    static const QStringList& shipped();

    // The settings file: <XDG config folder>/Vorelle/vorelle.conf.
    static QString settingsPath();

    // The saved choice; "system" when none is saved or the saved one is
    // not a known choice.
    static QString choice();
    // Saves a choice; false (and nothing written) for an unknown choice or
    // a settings file that cannot be written.
    static bool setChoice(const QString& choice);

    // German function symbols (T, S, D...) instead of Roman numerals.
    static bool functionSymbols();
    static bool setFunctionSymbols(bool on);

    // The language the interface uses: "en", "de", "es", "fr" or "it".
    static QString effective();
    // The same from a choice and the system's preferred languages
    // (QLocale::uiLanguages() order, "de-CH", "pt_BR" or "C" forms).
    static QString resolve(const QString& choice, const QStringList& systemLanguages);

    // Installs the program's catalogue for the language together with the
    // toolkit's own (its dialog buttons); neither for English or when the
    // program's catalogue cannot be loaded. Returns the language whose
    // catalogue is installed ("en" for none). The toolkit's catalogue is
    // read from qtDir, the toolkit's translations folder when empty; the
    // program's from programDir, the catalogues built into it when empty.
    static QString install(const QString& language, const QString& qtDir = {}, const QString& programDir = {});
    // Dates and numbers of the toolkit's default locale in the window's
    // language, where the desktop's locale is of another: an English window
    // on a Portuguese desktop reads English months. A desktop of the
    // window's language (or C) is left as it is.
    static void useLocaleOf(const QString& language);
    // Removes the catalogues install() put in place.
    static void uninstall();
    // The name of each choice in its own language, as the menu shows it.
    static QString nativeName(const QString& choice);
};
