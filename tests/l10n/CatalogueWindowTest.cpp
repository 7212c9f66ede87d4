// The catalogues reach the main window: the program's texts and the
// toolkit's own buttons in one language, or both in English.
#include "../app/WindowFixture.h"

#include "app/LanguageMenu.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "l10n/UiLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The build supplies this folder as a macro. It goes to install() as the third argument, the place
// of the program's own catalogues; the second argument is the place of the toolkit's, and the
// tests leave it empty when Qt's usual catalogue should be found.
const QString kFixture = QStringLiteral(VORELLE_L10N_FIXTURE_DIR);

// The box is built anew on each call and never shown, so the caption tells which toolkit language
// is in force at that moment. The button belongs to the box, so its text is taken as a value
// before the box goes out of scope.
QString cancelCaption()
{
    QMessageBox box;
    return box.addButton(QMessageBox::Cancel)->text();
}

// Depth first: a submenu's own entry is listed before its items, and the items carry its text in
// their path, as in "&Help > Language > Deutsch".
void collectMenu(const QMenu* menu, const QString& path, QStringList& out)
{
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out << path + QStringLiteral(" > ") + a->text();
        if (a->menu())
            collectMenu(a->menu(), path + QStringLiteral(" > ") + a->text(), out);
    }
}

// Every text the window shows: titles, menu items, captions, labels, tips.
QStringList windowTexts(TfrmFilePlayer& w)
{
    // The order is fixed by the walk: title, menus, then child widgets. Two lists are therefore
    // equal only if the same widgets come in the same order with the same texts.
    QStringList out{w.windowTitle()};
    for (const QAction* title : w.menuBar()->actions()) {
        out << title->text();
        if (title->menu())
            collectMenu(title->menu(), title->text(), out);
    }
    // The search goes down through all levels and does not ask whether a widget is visible, so
    // texts of hidden widgets are compared too.
    for (const QWidget* child : w.findChildren<QWidget*>()) {
        // An empty caption still adds its "name: " entry, so a caption that vanishes in one of two
        // windows shows up as a difference.
        if (const auto* l = qobject_cast<const QLabel*>(child))
            out << child->objectName() + QStringLiteral(": ") + l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(child))
            out << child->objectName() + QStringLiteral(": ") + b->text();
        else if (const auto* g = qobject_cast<const TGradButton*>(child))
            out << child->objectName() + QStringLiteral(": ") + g->Caption();
        else if (const auto* q = qobject_cast<const TQuibButton1*>(child))
            out << child->objectName() + QStringLiteral(": ") + q->Caption();
        // Tips and accessible names are read from any widget, also from one that none of the casts
        // above matches.
        if (!child->toolTip().isEmpty())
            out << child->objectName() + QStringLiteral(" tip: ") + child->toolTip();
        if (!child->accessibleName().isEmpty())
            out << child->objectName() + QStringLiteral(" name: ") + child->accessibleName();
    }
    return out;
}

class CatalogueWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        // The catalogues are installed for the whole application, not for one window, so they are
        // taken out after the fixture's own teardown; otherwise the next test in this process
        // would start in this one's language.
        WindowTest::TearDown();
        UiLanguage::uninstall();
    }
};

}

TEST_F(CatalogueWindowTest, TheGermanCatalogueReachesTheWindowAndTheToolkitsButtons)
{
    // install() returns the language that took effect, which need not be the one asked for. It
    // runs before start() so that the window is built with the catalogue already in place.
    ASSERT_EQ(UiLanguage::install(QStringLiteral("de"), {}, kFixture), QLatin1String("de"));
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.File1->title(), QLatin1String("&Datei"));
    // The source is UTF-8, where "ä" takes two bytes. QLatin1String would read them as two
    // characters, so texts with umlauts go through fromUtf8().
    EXPECT_EQ(w.NextQuest->Caption(), QString::fromUtf8("Nächste Frage"));
    EXPECT_EQ(w.ShowAns->Caption(), QString::fromUtf8("Antwort prüfen"));
    EXPECT_EQ(w.Languages->Language->title(), QLatin1String("Sprache"));
    // A text the fixture leaves out stays the English source.
    EXPECT_EQ(w.Help1->title(), QLatin1String("&Help"));
    EXPECT_EQ(cancelCaption(), QLatin1String("Abbrechen"));
}

TEST_F(CatalogueWindowTest, WithoutTheToolkitsCatalogueTheProgramsStillLoads)
{
    // An empty folder stands in for the toolkit's, so Qt's German cannot be found and only the
    // program's half of the pair is left.
    QTemporaryDir noQt;
    ASSERT_TRUE(noQt.isValid());
    ASSERT_EQ(UiLanguage::install(QStringLiteral("de"), noQt.path(), kFixture), QLatin1String("de"));
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.File1->title(), QLatin1String("&Datei"));
    EXPECT_EQ(cancelCaption(), QLatin1String("Cancel"));
}

TEST_F(CatalogueWindowTest, NeitherCatalogueWithoutTheProgramsOwn)
{
    // The reverse case: here the empty folder is the one searched for the program's catalogue.
    QTemporaryDir noProgram;
    ASSERT_TRUE(noProgram.isValid());
    // Qt's German is there, the program's is not: no German buttons in an
    // English window.
    EXPECT_EQ(UiLanguage::install(QStringLiteral("de"), {}, noProgram.path()), QLatin1String("en"));
    EXPECT_EQ(cancelCaption(), QLatin1String("Cancel"));
    // A language Vorelle does not ship, though Qt has a catalogue for it.
    EXPECT_EQ(UiLanguage::install(QStringLiteral("pt"), {}, kFixture), QLatin1String("en"));
    EXPECT_EQ(cancelCaption(), QLatin1String("Cancel"));
}

// Portuguese (not shipped) and British English desktops see exactly the
// program's English, as a window with no catalogue at all shows it.
TEST_F(CatalogueWindowTest, AnUnshippedOrEnglishDesktopSeesTheEnglishSource)
{
    writeFiles();
    // The reference list, taken while no catalogue is installed. It holds copies of the strings,
    // so it outlives the window it was read from.
    const QStringList source = windowTexts(start());
    window.reset();
    // Guards against an empty comparison: two lists that both found next to nothing would be equal
    // as well.
    ASSERT_GT(source.size(), 60);
    ASSERT_TRUE(source.contains(QStringLiteral("&File")));
    for (const QString& desktop : {QStringLiteral("pt-PT"), QStringLiteral("pt-BR"), QStringLiteral("en-GB")}) {
        SCOPED_TRACE(desktop.toStdString());
        // The desktop's language list is passed in, so the result does not depend on the machine
        // the test runs on.
        const QString language = UiLanguage::resolve(QStringLiteral("system"), {desktop});
        EXPECT_EQ(UiLanguage::install(language, {}, kFixture), QLatin1String("en"));
        EXPECT_EQ(windowTexts(start()), source);
        EXPECT_EQ(cancelCaption(), QLatin1String("Cancel"));
        // Each round builds its own window, so the old one goes first. The checks above are
        // EXPECT, not ASSERT, so a failing desktop still gets here and the remaining ones are
        // tried.
        window.reset();
    }
}

TEST_F(CatalogueWindowTest, TheLanguageMenuSavesTheChoiceForTheNextStart)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // The settings path lies below this variable's folder. Pointing it at a temporary folder
    // before the window starts keeps the test away from the user's own settings.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    writeFiles();
    TfrmFilePlayer& w = start();
    // After the Help menu's own items, each language by its own name.
    QStringList help;
    for (const QAction* a : w.Help1->actions())
        help << a->text();
    EXPECT_EQ(help, (QStringList{QStringLiteral("Program Help"), QStringLiteral("&About"), QStringLiteral("Language")}));
    QStringList names;
    // Nothing is filtered here: an item without text, as a separator is, counts as the empty
    // string in the expected list and so has its place checked too.
    for (const QAction* a : w.Languages->Language->actions())
        names << a->text();
    EXPECT_EQ(names, (QStringList{QStringLiteral("System"), QStringLiteral("English"), QStringLiteral("Deutsch"),
                                  QString::fromUtf8("Español"), QString::fromUtf8("Français"),
                                  QStringLiteral("Italiano"), QString(), QStringLiteral("German Function Symbols")}));
    // The new settings folder holds no choice yet, and then System carries the mark.
    EXPECT_TRUE(w.Languages->action(QStringLiteral("system"))->isChecked());

    // The press is arranged before the trigger, because the message comes up in answer to it.
    dialogs.press(Dialogs::Ok);
    w.Languages->action(QStringLiteral("de"))->trigger();
    processEvents();
    // ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(dialogs.messageTexts().back(), QLatin1String("Vorelle will use Deutsch from its next start."));
    EXPECT_TRUE(w.Languages->action(QStringLiteral("de"))->isChecked());
    EXPECT_FALSE(w.Languages->action(QStringLiteral("system"))->isChecked());
    // Read back through a settings object of the test's own, so the check covers the file's path,
    // its format and its key, and not only the menu's mark.
    EXPECT_EQ(QSettings(UiLanguage::settingsPath(), QSettings::IniFormat).value(QStringLiteral("language")).toString(),
              QLatin1String("de"));
    // The window itself stays in the language it started in.
    EXPECT_EQ(w.File1->title(), QLatin1String("&File"));

    // A choice that cannot be saved is an error, and the mark stays.
    ASSERT_TRUE(QFile::remove(UiLanguage::settingsPath()));
    // rmdir() removes only an empty folder, so this also shows that the settings file was all the
    // program had put there.
    ASSERT_TRUE(QDir(config.path()).rmdir(QStringLiteral("Vorelle")));
    // A plain file now has the folder's name, so no settings file can be made below it. Taking
    // away write permission would not stop a test run as root.
    QFile blocker(config.path() + QStringLiteral("/Vorelle"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.press(Dialogs::Ok);
    w.Languages->action(QStringLiteral("it"))->trigger();
    processEvents();
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts().back().startsWith(QLatin1String("The language could not be saved in ")))
        << dialogs.messageTexts().back().toStdString();
    EXPECT_FALSE(w.Languages->action(QStringLiteral("it"))->isChecked());
    // The mark had moved to Deutsch, but the file that held that choice was removed above. The
    // expected mark is System, as with no stored choice.
    EXPECT_TRUE(w.Languages->action(QStringLiteral("system"))->isChecked());
    qputenv("XDG_CONFIG_HOME", saved);
}
