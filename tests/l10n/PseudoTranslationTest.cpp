// The main window under a pseudo-translation (every text accented, in
// brackets and 40 % longer): texts that bypass the catalogue show in plain
// English, boxes too small for a longer language show as overflowing. Both
// lists are written to pseudo-findings.txt in the build folder.
#include "../app/WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "l10n/UiLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Looks at the first and last character only: "[Dätei]" passes, "Score: [x]" does not, and a space
// before the bracket is enough to fail.
bool isPseudo(const QString& text) { return text.startsWith(u'[') && text.endsWith(u']'); }

// Texts that are no translatable words: chord symbols, numbers, figures,
// and the languages' own names in the Language menu.
bool isUntranslatable(const QString& text)
{
    // The whole text must consist of these characters: "V7/ii" matches, while "V7 dim" fails at
    // the "d".
    static const QRegularExpression symbols(QString::fromUtf8("^[IVivo°ø+#♭♯/0-9 .,:()-]*$"));
    static const QStringList names{QStringLiteral("English"), QStringLiteral("Deutsch"), QString::fromUtf8("Español"),
                                   QString::fromUtf8("Français"), QStringLiteral("Italiano")};
    return symbols.match(text).hasMatch() || names.contains(text);
}

// The count stands beside the lists so that an empty list can be told from a walk that found
// nothing to judge.
struct Findings {
    QStringList bypassing;
    QStringList overflowing;
    int checked = 0;
};

void checkText(Findings& f, const QString& where, const QString& text)
{
    // The trimmed text decides whether there is anything to judge, before the count goes up; the
    // bracket test below gets the text as it is.
    if (text.trimmed().isEmpty() || isUntranslatable(text.trimmed()))
        return;
    ++f.checked;
    if (!isPseudo(text))
        f.bypassing << where + QStringLiteral(": ") + text;
}

void checkMenu(Findings& f, const QMenu* menu, const QString& path)
{
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // A submenu's own entry is filed under its parent's path; its text lengthens the path for
        // its items only.
        checkText(f, path, a->text());
        if (a->menu())
            checkMenu(f, a->menu(), path + QStringLiteral(" > ") + a->text());
    }
}

void checkWidgets(Findings& f, const QWidget* top)
{
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if the window did, so widgets hidden on
        // purpose are left out. Names beginning with "qt_" belong to parts the toolkit makes for
        // itself.
        if (!w->isVisibleTo(top) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        int needed = 0;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            text = l->text();
            // For labels and toolkit buttons the size hint already includes margins and frame; for
            // the program's own buttons below, 4 px are added to the bare text width.
            needed = l->sizeHint().width();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            text = b->text();
            needed = b->sizeHint().width();
        } else if (const auto* g = qobject_cast<const TGradButton*>(w)) {
            // The program's own buttons draw their caption on one line.
            text = g->Caption();
            needed = g->fontMetrics().horizontalAdvance(text) + 4;
        } else if (const auto* q = qobject_cast<const TQuibButton1*>(w)) {
            text = q->Caption();
            needed = q->fontMetrics().horizontalAdvance(text) + 4;
        } else {
            continue;
        }
        const QString where = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                         : w->objectName();
        checkText(f, where, text);
        // A text passed over as untranslatable is still measured. With a caption 76 px wide, a
        // program's own button needs 80 px: it fits a box of 80 and is listed for one of 79.
        if (!text.isEmpty() && needed > w->width())
            f.overflowing << QStringLiteral("%1: needs %2 px, has %3: %4").arg(where).arg(needed).arg(w->width()).arg(text);
    }
}

class PseudoTranslationTest : public WindowTest {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        UiLanguage::uninstall();
    }
};

}

TEST_F(PseudoTranslationTest, ListsTheTextsThatBypassTheCatalogueAndTheBoxesThatOverflow)
{
    // The pseudo catalogue is loaded from its own folder under the code "de", so that is the
    // language reported back.
    ASSERT_EQ(UiLanguage::install(QStringLiteral("de"), {}, QStringLiteral(VORELLE_L10N_PSEUDO_DIR)),
              QLatin1String("de"));
    writeFiles();
    TfrmFilePlayer& w = start();
    // Lets pending layout work finish, since the widths are read as they stand.
    processEvents();

    Findings f;
    // The title and the menu items are taken here because checkWidgets() reads labels and buttons
    // only.
    checkText(f, QStringLiteral("window title"), w.windowTitle());
    for (const QAction* title : w.menuBar()->actions()) {
        checkText(f, QStringLiteral("menu bar"), title->text());
        if (title->menu())
            checkMenu(f, title->menu(), title->text());
    }
    checkWidgets(f, &w);

    QFile out(QStringLiteral(VORELLE_L10N_PSEUDO_DIR "/pseudo-findings.txt"));
    // Truncate replaces the findings of an earlier run instead of adding to them.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream s(&out);
    s << f.checked << " texts checked\n\nBypassing the catalogue (" << f.bypassing.size() << "):\n";
    for (const QString& t : f.bypassing)
        s << "  " << t << '\n';
    s << "\nOverflowing their box under 40 % longer texts (" << f.overflowing.size() << "):\n";
    for (const QString& t : f.overflowing)
        s << "  " << t << '\n';
    s.flush();
    // Makes a failed write fail the test. The report is written and printed ahead of the checks
    // below, so a failing run still leaves its lists.
    ASSERT_TRUE(out.flush());
    for (const QString& t : f.bypassing)
        std::printf("bypassing: %s\n", t.toUtf8().constData());
    for (const QString& t : f.overflowing)
        std::printf("overflowing: %s\n", t.toUtf8().constData());

    // Too few texts would mean that the walk missed the window, and short lists would then prove
    // nothing. The overflows are reported but not held against the test.
    ASSERT_GT(f.checked, 40);
    // The main window's own menus and buttons are all in the catalogue.
    EXPECT_TRUE(isPseudo(w.File1->title())) << w.File1->title().toStdString();
    EXPECT_TRUE(isPseudo(w.Help1->title()));
    for (QMenu* menu : {w.File1, w.Help1, w.ChordQuality}) {
        for (const QAction* a : menu->actions()) {
            // Covers the items directly in these three menus; what lies in their submenus is in
            // the lists above.
            if (!a->isSeparator() && !isUntranslatable(a->text())) {
                EXPECT_TRUE(isPseudo(a->text())) << a->text().toStdString();
            }
        }
    }
    // Entries begin with the widget's object name and a colon, so the prefixes pick out these six
    // widgets. Other widgets' texts are listed without failing here.
    for (const QString& t : f.bypassing)
        EXPECT_FALSE(t.startsWith(QLatin1String("NextQuest:")) || t.startsWith(QLatin1String("Previous:"))
                     || t.startsWith(QLatin1String("Button1:")) || t.startsWith(QLatin1String("ShowAns:"))
                     || t.startsWith(QLatin1String("Label2:")) || t.startsWith(QLatin1String("Label3:")))
            << t.toStdString();
}
