/*
 * Builds the Language submenu of the Help menu, a checkable item for each choice and a switch for
 * the function symbols, and stores what is picked. A click goes through the window's runCommand to
 * choose or setFunctionSymbols. Both save first, then let markSaved set the marks from the stored
 * settings, and throw std::runtime_error when the save failed.
 */
#include "app/LanguageMenu.h"

#include "app/TfrmFilePlayer.h"
#include "l10n/UiLanguage.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <stdexcept>

LanguageMenu::LanguageMenu(TfrmFilePlayer& window) : QObject(&window), w_(window)
{
    // No access letters: the Help menu's A stays About's alone.
    Language = w_.Help1->addMenu(tr("Language"));
    Language->setObjectName(QStringLiteral("Language"));
    Language->menuAction()->setObjectName(QStringLiteral("Language"));
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
    for (const QString& choice : UiLanguage::choices()) {
        // "System" is the one name in the current language; the others are
        // each language's own name for itself.
        const QString caption = choice == QLatin1String("system") ? tr("System") : UiLanguage::nativeName(choice);
        QAction* a = Language->addAction(caption);
        a->setObjectName(QStringLiteral("Language_") + choice);
        a->setData(choice);
        a->setCheckable(true);
        group_->addAction(a);
        // Captured by value: the loop's reference is gone by the time the item is clicked.
        connect(a, &QAction::triggered, this, [this, choice] {
            w_.runCommand([this, choice] { choose(choice); });
        });
    }
    Language->addSeparator();
    //: German harmony names chords by function (T, S, D) rather than by degree.
    FunctionSymbols = Language->addAction(tr("German Function Symbols"));
    FunctionSymbols->setObjectName(QStringLiteral("FunctionSymbols"));
    FunctionSymbols->setCheckable(true);
    connect(FunctionSymbols, &QAction::triggered, this, [this](bool on) {
        w_.runCommand([this, on] { setFunctionSymbols(on); });
    });
    markSaved();
}

void LanguageMenu::setFunctionSymbols(bool on)
{
    // The click has already flipped the item, so a failed save puts the mark back before throwing.
    if (!UiLanguage::setFunctionSymbols(on)) {
        markSaved();
        throw std::runtime_error(
            tr("The setting could not be saved in %1.").arg(UiLanguage::settingsPath()).toStdString());
    }
    markSaved();
    // Starts from the names now shown, so only the symbols change.
    NamingChoice names = w_.shownNames().choice();
    names.functionSymbols = on;
    w_.setNamingChoice(names);
}

QAction* LanguageMenu::action(const QString& choice) const
{
    for (QAction* a : group_->actions())
        if (a->data().toString() == choice)
            return a;
    return nullptr;
}

void LanguageMenu::choose(const QString& choice)
{
    if (!UiLanguage::setChoice(choice)) {
        markSaved();
        throw std::runtime_error(
            tr("The language could not be saved in %1.").arg(UiLanguage::settingsPath()).toStdString());
    }
    markSaved();
    // "system" names no language of its own, so it is resolved to one the message can name.
    const QString language = UiLanguage::resolve(choice, QLocale::system().uiLanguages());
    w_.dialogs().message({Dialogs::Kind::Information, QApplication::applicationDisplayName(),
                          tr("Vorelle will use %1 from its next start.").arg(UiLanguage::nativeName(language)),
                          Dialogs::Ok, std::nullopt});
}

void LanguageMenu::markSaved()
{
    // setChecked emits toggled but not triggered, so marking never starts another save. The
    // exclusive group clears the previous mark.
    if (QAction* a = action(UiLanguage::choice()))
        a->setChecked(true);
    if (FunctionSymbols)
        FunctionSymbols->setChecked(UiLanguage::functionSymbols());
}
