// The help document the build writes, read back as a student's viewer
// would: its text extracted with poppler's pdftotext.

#include "answering/ChordTables.h"
#include "harmony/FiguredChord.h"
#include "questions/LevelTable.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads the built English manual back through pdftotext and compares it with the program's tables
// and with lists of expected phrases. pdfText() extracts the text with each table row kept on a
// line, and tokens() and containsRun() match such rows whatever the spacing between columns. Tests
// that look for phrases collapse all white space first, because a phrase may wrap; tests that look
// for table rows need the lines and keep them. The expected rows come from ChordTables, LevelTable
// and FiguredChord, so a change there also needs a freshly built manual.
QString helpPath() { return QDir(builtInstallFolder()).filePath(QStringLiteral("Chord Help.pdf")); }

// Failures are thrown, because GoogleTest's ASSERT macros cannot be used in a function that
// returns a value. GoogleTest reports the exception as a failure of the test that called.
QString pdfText()
{
    QProcess p;
    // The option -layout keeps the cells of a row side by side, which the row searches depend on.
    // The final dash sends the text to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), helpPath(), QStringLiteral("-")});
    if (!p.waitForStarted())
        throw std::runtime_error("pdftotext is missing (Debian package poppler-utils)");
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + p.readAllStandardError().toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList tokens(const QString& line) { return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// Tries each start at which the run still fits and compares whole tokens, so C is not found in Cm.
// A run longer than the line fails at once, and an empty run is always found.
bool containsRun(const QStringList& haystack, const QStringList& run)
{
    for (qsizetype at = 0; at + run.size() <= haystack.size(); ++at)
        if (haystack.mid(at, run.size()) == run)
            return true;
    return false;
}

TEST(HelpDocument, IsAManualOfSeveralPages)
{
    QFile f(helpPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << helpPath().toStdString();
    // Every PDF begins with these bytes, so this checks the kind of file without help from
    // pdftotext.
    EXPECT_TRUE(f.read(5) == "%PDF-");
    const QString text = pdfText();
    // pdftotext ends every page with a form feed.
    EXPECT_GE(text.count(QLatin1Char('\f')), 4);
    EXPECT_TRUE(text.contains(QStringLiteral("Vorelle")));
}

TEST(HelpDocument, NamesTheProgramsOwnMenusAndControls)
{
    const QString text = pdfText().simplified();
    // The names are typed out here, not taken from the program, so renaming a menu or control
    // means changing the manual and this list too.
    const char* const names[] = {
        "Function/Chord/Quality", "Chord Symbols", "Qualities",      "Prepare Quiz",  "Quiz in Progress",
        "Review Scores",          "Print Scores",  "Program Help",   "Check Answer",  "Hide Answer",
        "Reset Scoring",          "Erase All Chords", "Next Question File", "Previous Question",
        "Av. Hearings",           "Ques. Hearings", "File Num.",     "Question Num.", "Maj. Key:",
        "Min. Key:",              "That was the last chord.", "I cannot find that file.",
        "END OF QUIZ. Do you wish to review score?", "Ready to print scores?",
        "My Progress", "Practise Weak Spots", "Export CSV", "statistics.sqlite",
    };
    for (const char* name : names)
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
}

TEST(HelpDocument, ExplainsKeyboardEntryAndScreenReaders)
{
    const QString text = pdfText().simplified();
    // Some phrases join a key and its command, such as Page Down Next Question, and match only if
    // the two are neighbours in the extracted text.
    const char* const phrases[] = {
        "Keyboard and screen readers", "Backspace takes the last chord back", "Shift with 1 to 7",
        "P plays the question",        "Orca",                                "described as wrong",
        "table named Answer",          "named Progress",
        // The keys of a whole session, and handing a set to a class.
        "Keys for the whole session",  "Page Down Next Question",             "Ctrl+Right Next Question File",
        "Ctrl+Tab, Ctrl+Shift+Tab",    "Give a set to a class",               "My question sets",
    };
    for (const char* phrase : phrases)
        EXPECT_TRUE(text.contains(QLatin1String(phrase))) << phrase;
}

TEST(HelpDocument, ListsTheChordSymbolsOfEveryKeyAsTheButtonsShowThem)
{
    const QStringList lines = pdfText().split(QLatin1Char('\n'));
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto key = ChordTables::Key(k);
        const auto captions = ChordTables::chordSymbolCaptions(key);
        // The title's key, then the twelve chords in the order of the
        // function symbols.
        QStringList row{ChordTables::titlePrefix(key).trimmed()};
        // The captions are indexed by button, while functions() sets the order of the columns.
        // Looking each caption up by f.button puts them in the manual's order.
        for (const auto& f : ChordTables::functions())
            row << captions[size_t(f.button)];
        // The run may start anywhere in the line, so other cells before or after it do no harm,
        // but a row broken over two lines is not found.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return containsRun(tokens(l), row); });
        EXPECT_TRUE(found) << row.join(' ').toStdString();
    }
}

TEST(HelpDocument, ListsEveryLevelWithItsFiles)
{
    const QString text = pdfText();
    for (const LevelEntry& level : LevelTable::levels()) {
        // Both numbers are padded to two digits: files 1 to 5 are looked up as 01 to 05.
        const QString files = QStringLiteral("%1 to %2").arg(level.firstFile, 2, 10, QLatin1Char('0')).arg(level.lastFile, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(text.contains(files)) << level.item;
        // A level with a parent is checked by its file range alone; only the captions of top
        // levels have to appear.
        if (!level.parent) {
            const QString caption = QString::fromUtf8(level.caption).trimmed();
            EXPECT_TRUE(text.contains(caption)) << level.item << ": " << caption.toStdString();
        }
    }
}

}

// The namespace closed above is unnamed, so its helpers stay visible to the tests from here on.
TEST(HelpDocument, ExplainsTheListeningAids)
{
    const QString text = pdfText().simplified();
    const char* const phrases[] = {
        "Listening aids", "Hear the Key", "Play Slower", "Hear This Bar", "Hear My Answer",
        "three quarters of its tempo", "not available", "double-click",
    };
    for (const char* phrase : phrases)
        EXPECT_TRUE(text.contains(QLatin1String(phrase))) << phrase;
}

// The second course's section: each figure with its button, its key, what
// is in the bass and its chord in C major as Chord Symbols mode writes it;
// the keys; and the worked example's entry, check and verdict.
TEST(HelpDocument, ExplainsTheSecondCoursesFiguresKeysAndAWorkedExample)
{
    const QString text = pdfText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const struct {
        const char* symbol;
        const char* button;  // and key
        const char* bass;
    } figures[] = {
        {"V6", "6, F2", "the third"},          {"I64", "6/4, F3", "the fifth"},   {"V7", "7, F4", "the root"},
        {"V65", "6/5, F5", "the third"},       {"V43", "4/3, F6", "the fifth"},   {"V42", "4/2, F7", "the seventh"},
    };
    const Tonality c = Tonality::ofProgramKey(ChordTables::Key::C, Tonality::Mode::Major);
    for (const auto& f : figures) {
        const QString symbol = QLatin1String(f.symbol);
        // The chord is computed by FiguredChord, so the manual has to spell each inversion as the
        // program does.
        const QString example = symbol + QStringLiteral(": ") + FiguredChord(FiguredSymbol::parse(symbol), c).chordSymbol();
        // All three parts have to stand on the same line, in whatever order. The button text 6, F2
        // becomes the two tokens "6," and "F2", so the comma has to be printed as well, and F2
        // right after it.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            const QStringList t = tokens(l);
            return containsRun(t, tokens(QLatin1String(f.button))) && containsRun(t, tokens(QLatin1String(f.bass)))
                   && containsRun(t, tokens(example));
        });
        EXPECT_TRUE(found) << f.symbol << ": " << example.toStdString();
    }
    // The worked example is running text that may wrap, so it is searched with the line breaks
    // removed, unlike the rows above.
    const QString flat = text.simplified();
    const char* const phrases[] = {
        "18 The second course: figured harmony", "Levels > Second Course", "Figured 01 to Figured 47",
        "F2 to F7 the figures 6, 6/4, 7, 6/5, 4/3, 4/2", "/ or O of:", "A worked example: V65",
        "then 6/5 (F5). The cell reads V65; Orca says bar 2, five six-five",
        "bar 2 wrong; bar 2: right chord, wrong inversion: you answered V7, it was V65",
        "five seven of minor two", "viio7 fully diminished", "viiø7 half-diminished",
    };
    // The list holds a character beyond ASCII, the ø of viiø7, which read as Latin-1 would become
    // two wrong characters.
    for (const char* phrase : phrases)
        EXPECT_TRUE(flat.contains(QString::fromUtf8(phrase))) << phrase;
}
