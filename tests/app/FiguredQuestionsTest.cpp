// A question file of figured chords in the window: the solution row in the
// three answer modes, the score, and the result written and spoken when a
// bar had the right chord in the wrong inversion.
#include "WindowFixture.h"

#include "app/CheckResultLine.h"
#include "app/ElasticForm.h"
#include "controls/Announcer.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// The bars in order, in C major once the key is added: bars 3 and 5 are first inversions, bar 6 is
// a half-diminished seventh in first inversion and bar 7 a seventh in root position. Bars 1, 2, 4
// and 8 are plain triads, so an answer of root-position triads is right there and wrong in the
// other four.
const QStringList kFigured{"I", "IV", "V6", "V", "I6", "ii\u00F865", "V7", "I"};
// Buttons 0 I, 1 ii, 3 IV, 4 V (C, Dm, F, G in chord symbols; 0 Maj, 7 min).
const int kRootPositions[] = {0, 3, 4, 4, 0, 1, 4, 0};

}

// Shares the figured question file and the row readers among the tests. Each test starts the
// window, picks a mode if it needs another than the first, enters eight chords, checks, and then
// reads the grids and the announcer.
class FiguredQuestionsTest : public WindowTest {
protected:
    TfrmFilePlayer& startFigured()
    {
        FixtureCourse::writeQuestionFile(folder(), "Questions01",
                                         FixtureCourse::simpleQuestions("Questions01", 2, kFigured, "C  Maj  cadences"));
        return start();
    }
    // Takes an array of exactly eight, one button per bar, so an array variable of another length
    // does not compile. A shorter braced list would, with button 0 in the bars left out.
    void enter(const int (&buttons)[8])
    {
        for (int b : buttons)
            pressChord(b);
    }
    QStringList solutionRow() const
    {
        QStringList cells;
        // Cells takes the column first, then the row: bar n is column n - 1 of row 0.
        for (int c = 0; c < 8; ++c)
            cells << window->DisplayAns->Cells(c, 0);
        return cells;
    }
    QString spoken() const { return window->findChild<Announcer*>()->message(); }
};

// No mode is triggered here, so the window is tested in the mode it starts in, which shows
// functions.
TEST_F(FiguredQuestionsTest, FunctionsScoreTheFigureAndSayWhereOnlyTheInversionWasWrong)
{
    TfrmFilePlayer& w = startFigured();
    enter(kRootPositions);
    play();
    check();
    EXPECT_EQ(solutionRow(), kFigured);
    // Seven bars count, since the first is not scored: bars 2, 4 and 8 are right, and 3 / 7 =
    // 42.857 is cut, not rounded, to 42.85.
    EXPECT_EQ(box(w.Score), "42.85%");
    for (int bar : {3, 5, 6, 7})
        EXPECT_TRUE(w.ShowRes->hasFrame(bar - 1, 0)) << bar;
    // Column 3 is bar 4, where V was answered and V was right: a frame marks wrong bars only.
    EXPECT_FALSE(w.ShowRes->hasFrame(3, 0));
    // Only bars 3 and 5 get the inversion wording. In bar 6 the answer ii also differs in quality
    // from the half-diminished chord, and in bar 7 V lacks the seventh, so those two just name
    // both chords.
    EXPECT_EQ(w.checkResultLine->sentence(),
              "42.85%; bars 3, 5, 6 and 7 wrong; bar 3: right chord, wrong inversion: you answered V, it was V6; "
              "bar 5: right chord, wrong inversion: you answered I, it was I6; bar 6: you answered ii, it was ii\u00F865; "
              "bar 7: you answered V, it was V7");
    // The spoken form has no signs or digits to misread: "%" becomes "percent", the figure 65
    // becomes "six-five", and a plain ii is said as "minor two".
    EXPECT_EQ(spoken(), "42.85 percent; bars 3, 5, 6 and 7 wrong; bar 3: right chord, wrong inversion: you answered "
                        "five, it was five six; bar 5: right chord, wrong inversion: you answered one, it was one "
                        "six; bar 6: you answered minor two, it was half-diminished two six-five; bar 7: you answered five, "
                        "it was five seven");
}

TEST_F(FiguredQuestionsTest, ChordSymbolsWriteTheBassAndTheSeventh)
{
    TfrmFilePlayer& w = startFigured();
    // The mode is set before the chords are entered, because the same button numbers now stand for
    // C, Dm, F and G.
    w.Chords1->trigger();
    enter(kRootPositions);
    check();
    // The bass follows the slash only where it is not the root: V6 gives G/B and I6 gives C/E,
    // while the root-position V7 stays G7.
    EXPECT_EQ(solutionRow(), (QStringList{"C", "F", "G/B", "G", "C/E", "D\u00F87/F", "G7", "C"}));
    EXPECT_EQ(box(w.Score), "42.85%");
    EXPECT_EQ(w.checkResultLine->sentence(),
              "42.85%; bars 3, 5, 6 and 7 wrong; bar 3: right chord, wrong inversion: you answered G, it was G/B; "
              "bar 5: right chord, wrong inversion: you answered C, it was C/E; bar 6: you answered Dm, it was "
              "D\u00F87/F; bar 7: you answered G, it was G7");
    EXPECT_EQ(spoken(), "42.85 percent; bars 3, 5, 6 and 7 wrong; bar 3: right chord, wrong inversion: you answered "
                        "G major, it was G major over B; bar 5: right chord, wrong inversion: you answered C major, "
                        "it was C major over E; bar 6: you answered D minor, it was D half-diminished seven over F; bar 7: you "
                        "answered G major, it was G seven");
}

TEST_F(FiguredQuestionsTest, QualitiesCompareTheQualityAlone)
{
    TfrmFilePlayer& w = startFigured();
    w.Qualities1->trigger();
    // Button 7 answers bar 6 with min and button 0 answers the rest with Maj. Bars 2 to 5 and 8
    // are right, five of the seven counted, and 5 / 7 = 71.428 is shown as 71.42.
    enter({0, 0, 0, 0, 0, 7, 0, 0});
    check();
    EXPECT_EQ(solutionRow(), (QStringList{"Maj", "Maj", "Maj", "Maj", "Maj", "\u00F87", "Dom7", "Maj"}));
    // An inversion keeps its quality: "Maj" for V6 and I6 is right.
    EXPECT_EQ(box(w.Score), "71.42%");
    // No bar gets the inversion wording here, as a quality says nothing of the bass.
    EXPECT_EQ(w.checkResultLine->sentence(), "71.42%; bars 6 and 7 wrong; bar 6: you answered min, it was \u00F87; "
                                             "bar 7: you answered Maj, it was Dom7");
    EXPECT_EQ(spoken(), "71.42 percent; bars 6 and 7 wrong; bar 6: you answered minor, it was half-diminished seven; bar 7: "
                        "you answered major, it was dominant seven");
}

TEST_F(FiguredQuestionsTest, LongChordsFitTheirCellsInEveryModeAndSizeAndAPlainFileKeepsTheRowsFont)
{
    // In F sharp, V65/iii is E#7/G##: longer than a cell takes at the rows' size.
    FixtureCourse::writeQuestionFile(
        folder(), "Questions01",
        FixtureCourse::simpleQuestions("Questions01", 2, {"I", "V65/iii", "V43/ii", "V7/V", "vii\u00F842", "V65", "V7", "I"},
                                       "F# Maj  applied"));
    // A plain file beside it.
    FixtureCourse::writeQuestionFile(folder(), "Questions02", FixtureCourse::simpleQuestions("Questions02", 2));
    TfrmFilePlayer& w = start();
    // The title box has the rows' own font, Courier New 16 bold, scaled.
    EXPECT_LT(w.ShowRes->font().pixelSize(), w.txtFilename->font().pixelSize());
    const auto expectFits = [&](const char* when) {
        // Both grids are measured with the solution's text: the answer row must have room for the
        // right chord too, in its own font and column width. The 5 pixels are kept free beside the
        // text.
        for (Timpgrid* grid : {w.ShowRes, w.DisplayAns}) {
            const QFontMetrics metrics(grid->font());
            for (int c = 0; c < 8; ++c)
                EXPECT_LE(metrics.horizontalAdvance(w.DisplayAns->Cells(c, 0)) + 5, grid->ColWidths(c))
                    << when << ' ' << qPrintable(w.DisplayAns->Cells(c, 0));
        }
    };
    // Chord symbols come last, so that the solution row still holds them when E#7/G## is looked
    // for below.
    for (QAction* mode : {w.Qualities1, w.Functions, w.Chords1}) {
        mode->trigger();
        check();
        expectFits(qPrintable(mode->text()));
        EXPECT_EQ(w.DisplayAns->font(), w.ShowRes->font());
    }
    EXPECT_EQ(w.DisplayAns->Cells(1, 0), "E#7/G##");

    // Resized, the rows keep the fitted font, scaled.
    const QSize client = w.centralWidget()->size();
    w.resize(w.width() - client.width() / 3, w.height() - client.height() / 3);
    processEvents();
    // Stops the test if the window did not shrink, since the fit at the smaller size would then
    // prove nothing.
    ASSERT_LT(w.centralWidget()->width(), client.width());
    expectFits("smaller");
    // The plain file is opened in the same window, after the font was reduced and scaled, so the
    // rows must drop the fitted font and match the title box again.
    w.openQuestionFile(folder("ChordQuests/Questions02.zav"));
    processEvents();
    EXPECT_EQ(w.ShowRes->font(), w.txtFilename->font());
    EXPECT_EQ(w.DisplayAns->font(), w.txtFilename->font());
}
