#pragma once

#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class TfrmFilePlayer;

// Help > Language: the interface language, chosen among the system's and
// the languages Vorelle ships, saved for the next start.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu at the end of the Help menu; belongs to the window.
    explicit LanguageMenu(TfrmFilePlayer& window);

    QMenu* Language = nullptr;
    // The action of a choice ("system", "en", "de"...), or null.
    QAction* action(const QString& choice) const;

    // Saves the choice and tells the student it applies from the next start.
    void choose(const QString& choice);

    // German function symbols (T, Sp, D...) in place of Roman numerals:
    // saved, and shown at once when the names are German.
    QAction* FunctionSymbols = nullptr;
    void setFunctionSymbols(bool on);

private:
    void markSaved();

    TfrmFilePlayer& w_;
    QActionGroup* group_ = nullptr;
};
