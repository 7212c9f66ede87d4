// Which help document Help > Program Help opens: the one of the program's
// language where it is installed, the English one otherwise.

#include "app/HelpViewer.h"
#include "app/TfrmFilePlayer.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(HelpViewerChoice, TheLanguagesDocumentOrTheEnglishOne)
{
    TestFolder dir;
    dir.write(QStringLiteral("Chord Help.pdf"), "%PDF-1.4\n");
    dir.write(QStringLiteral("Chord Help.de.pdf"), "%PDF-1.4\n");
    dir.write(QStringLiteral("Chord Help.it.pdf"), "%PDF-1.4\n");
    // Not a document: a folder of that name is no translation.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Chord Help.es.pdf")));
    const QString english = dir.path(QStringLiteral("Chord Help.pdf"));
    const QString german = dir.path(QStringLiteral("Chord Help.de.pdf"));
    const struct {
        const char* language;
        QString expected;
    } cases[] = {
        {"en", english},
        {"de", german},
        {"it", dir.path(QStringLiteral("Chord Help.it.pdf"))},
        {"de_AT", german},        // a locale's name: its language
        {"de-CH", german},
        {"fr", english},          // no French document installed
        {"es", english},          // a folder, not a document
        {"", english},
        {"DE", english},          // not a language code
        {"de/../it", english},    // never a path
        {"../de", english},
        {"de.pdf", english},
        {"en_GB", english},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpViewer::documentFor(dir.path(), QLatin1String(c.language)), c.expected) << c.language;
}

TEST(HelpViewerChoice, EnglishNeedsNoDocumentToBeNamed)
{
    // As before: the English document's path even where it is missing, so
    // that the box can say which file is gone.
    TestFolder dir;
    EXPECT_EQ(HelpViewer::documentFor(dir.path(), QStringLiteral("de")), dir.path(QStringLiteral("Chord Help.pdf")));
    EXPECT_EQ(HelpViewer::documentFor(dir.path(), QStringLiteral("en")), dir.path(QStringLiteral("Chord Help.pdf")));
}

TEST_F(WindowTest, ProgramHelpOpensTheDocumentOfTheHelpLanguage)
{
    writeFiles();
    dir.write(QStringLiteral("Chord Help.pdf"), "%PDF-1.4\n");
    dir.write(QStringLiteral("Chord Help.fr.pdf"), "%PDF-1.4\n");
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.helpLanguage(), QStringLiteral("en")) << "English until the language is set";
    w.ProgramHelp->trigger();
    w.setHelpLanguage(QStringLiteral("fr"));
    w.ProgramHelp->trigger();
    w.setHelpLanguage(QStringLiteral("de"));  // not installed here
    w.ProgramHelp->trigger();
    EXPECT_EQ(openedDocuments, (QStringList{folder("Chord Help.pdf"), folder("Chord Help.fr.pdf"),
                                            folder("Chord Help.pdf")}));
}

}
