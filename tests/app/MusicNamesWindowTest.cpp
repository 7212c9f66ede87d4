// The window in another language's music names: what it shows and says
// changes; what it scores, records and writes does not.
#include "WindowFixture.h"

#include "app/CheckResultLine.h"
#include "app/FigureRow.h"
#include "app/LanguageMenu.h"
#include "app/MusicAid.h"
#include "controls/Announcer.h"
#include "controls/Gradbtn.h"
#include "controls/SpokenForms.h"
#include "controls/impgrid.h"
#include "l10n/UiLanguage.h"
#include "notation/ScoreBarView.h"
#include "notation/ScoreWindow.h"
#include "quiz/TScoreRecord.h"
#include "support/PdfText.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

}

class MusicNamesWindowTest : public WindowTest {
protected:
    void writeQuestions(const QString& title, const QStringList& chords = {"I", "IV", "V", "vi", "ii", "V", "viio", "I"})
    {
        FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Questions01"),
                                         FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 2, chords, title));
    }
    QStringList captions(std::initializer_list<int> buttons) const
    {
        QStringList out;
        for (int b : buttons)
            out << window->chordButtons[size_t(b)]->Caption();
        return out;
    }
    QStringList shownRow(Timpgrid* grid) const
    {
        QStringList out;
        for (int c = 0; c < 8; ++c)
            out << grid->shownCell(c, 0).trimmed();
        return out;
    }
    QString said() const { return window->findChild<Announcer*>()->message(); }
    // The numerals drawn under the bars of the score shown.
    static QStringList numerals(const ScoreWindow& score)
    {
        QStringList out;
        for (const Score::Numeral& n : score.view()->scoreLayout().numerals)
            out << n.numeral + (n.diminished ? QStringLiteral("+o") : QString());
        return out;
    }

    // Answers the current question with two chords wrong and checks it:
    // the score box, the answer row as held, and the solution as held.
    QStringList answerAndCheck()
    {
        play();
        answerCurrent(2);
        check();
        return QStringList{box(window->Score)} + answerRow() + QStringList{window->DisplayAns->Cells(7, 0)};
    }
};

TEST_F(MusicNamesWindowTest, AGermanQuestionInEFlatMajorShowsEsDur)
{
    writeQuestions(QStringLiteral("Eb Maj  I, IV, V"));
    naming = NamingChoice::fromWord(QStringLiteral("de"));
    TfrmFilePlayer& w = start();
    // The fixture numbers its titles ("... V #0"), and the order is shuffled.
    const QString number = w.titleText().section(u'#', -1);
    EXPECT_EQ(w.txtFilename->text(), u("Es-Dur  I, IV, V #") + number);
    // The program reads its own title.
    EXPECT_EQ(w.titleText(), u("Eb Maj  I, IV, V #") + number);
    EXPECT_EQ(w.titleKey(), ChordTables::Key::EFlat);
    EXPECT_TRUE(said().startsWith(u("Question 1: Es-Dur: erste Stufe, Dur; vierte Stufe, Dur; fünfte Stufe, Dur")))
        << said().toStdString();
}

TEST_F(MusicNamesWindowTest, TheEnvironmentChoosesTheNamesWhenNothingIsInjected)
{
    writeQuestions(QStringLiteral("F# min  i, iv, V"), {"i", "iv", "V", "i", "VI", "iio", "V", "i"});
    qputenv("VORELLE_MUSIC_LANGUAGE", "fr");
    TfrmFilePlayer& w = start();
    qunsetenv("VORELLE_MUSIC_LANGUAGE");
    EXPECT_EQ(w.txtFilename->text(), u("fa dièse mineur  I, IV, V #") + w.titleText().section(u'#', -1));
    EXPECT_EQ(w.shownNames().choice().language, "fr");
}

TEST_F(MusicNamesWindowTest, TheSavedLanguageChoosesTheNamesAndTheMenuSwitchesFunctionSymbols)
{
    writeQuestions(QStringLiteral("Eb Maj  I, IV, V"));
    ASSERT_TRUE(UiLanguage::setChoice(QStringLiteral("de")));
    ASSERT_TRUE(UiLanguage::setFunctionSymbols(false));
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.shownNames().choice(), (NamingChoice{QStringLiteral("de"), false}));
    EXPECT_TRUE(w.txtFilename->text().startsWith(u("Es-Dur  I, IV, V"))) << w.txtFilename->text().toStdString();
    EXPECT_FALSE(w.Languages->FunctionSymbols->isChecked());

    w.Languages->FunctionSymbols->trigger();
    processEvents();
    EXPECT_TRUE(UiLanguage::functionSymbols());
    EXPECT_TRUE(w.Languages->FunctionSymbols->isChecked());
    EXPECT_TRUE(w.txtFilename->text().startsWith(u("Es-Dur  T, S, D"))) << w.txtFilename->text().toStdString();
    // The program still reads its own title.
    EXPECT_TRUE(w.titleText().startsWith(u("Eb Maj  I, IV, V")));
    ASSERT_TRUE(UiLanguage::setChoice(QStringLiteral("system")));
    ASSERT_TRUE(UiLanguage::setFunctionSymbols(false));
}

TEST_F(MusicNamesWindowTest, GermanChordSymbolAndQualityCaptions)
{
    writeQuestions(QStringLiteral("Eb Maj  I, IV, V"));
    naming = NamingChoice::fromWord(QStringLiteral("de"));
    TfrmFilePlayer& w = start();
    EXPECT_EQ(captions({0, 1, 2, 3, 4, 5, 6}), (QStringList{"I", "II", "III", "IV", "V", "VI", "VII"}));
    w.Chords1->trigger();
    processEvents();
    EXPECT_EQ(captions({0, 1, 2, 3, 4, 5, 6}), (QStringList{"Es", "Fm", "Gm", "As", "B", "Cm", u("D°")}));
    EXPECT_EQ(captions({7, 8, 9, 10, 11, 12, 13}), (QStringList{"Esm", u("F°"), "Ges", "Asm", "B", "Ces", u("D°")}));
    // The buttons hand the program its own names.
    EXPECT_EQ(w.chordCaptions()[6], "Ddim");
    pressChord(6);
    pressChord(4);
    EXPECT_EQ(w.ShowRes->Cells(0, 0), "Ddim");
    EXPECT_EQ(w.ShowRes->Cells(1, 0), "Bb");
    EXPECT_EQ(shownRow(w.ShowRes).mid(0, 2), (QStringList{u("D°"), "B"}));
    EXPECT_EQ(said(), u("bar 2, B-Dur"));
    EXPECT_EQ(SpokenForms::of(w.chordButtons[6], w.chordButtons[6]->Caption()), u("D vermindert"));
    // The figure row's buttons keep their digits and say their words.
    EXPECT_EQ(SpokenForms::of(w.figureRow->figureButton(3), QStringLiteral("6/5")), u("Quintsextakkord"));
    // A screen reader reads the cell as the student sees it.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(w.ShowRes);
    ASSERT_TRUE(row && row->childCount() > 0);
    EXPECT_EQ(row->child(0)->text(QAccessible::Name), u("D°"));

    w.Qualities1->trigger();
    processEvents();
    EXPECT_EQ(captions({0, 7, 6}), (QStringList{"Dur", "Moll", "verm."}));
    pressChord(6);
    EXPECT_EQ(w.ShowRes->Cells(0, 0), "dim");
    EXPECT_EQ(said(), u("bar 1, vermindert"));
}

TEST_F(MusicNamesWindowTest, EnglishIsUnchanged)
{
    writeQuestions(QStringLiteral("Eb Maj  I, IV, V"));
    naming = NamingChoice::fromWord(QStringLiteral("en"));
    TfrmFilePlayer& w = start();
    EXPECT_TRUE(w.txtFilename->text().startsWith("Eb Maj  I, IV, V #")) << w.txtFilename->text().toStdString();
    EXPECT_EQ(w.txtFilename->text(), w.titleText());
    EXPECT_EQ(captions({0, 1, 6, 7, 8}), (QStringList{"I", "ii", "viio", "i", "iio"}));
    w.Chords1->trigger();
    processEvents();
    EXPECT_EQ(captions({0, 1, 6, 7, 12}), (QStringList{"Eb", "Fm", "Ddim", "Ebm", "Cb"}));
    pressChord(6);
    EXPECT_EQ(shownRow(w.ShowRes).front(), "Ddim");
    EXPECT_EQ(said(), "bar 1, D diminished");
}

// The student changes the names while a question waits: the window shows
// the new ones at once, over the same answers.
TEST_F(MusicNamesWindowTest, AnotherChoiceOfNamesShowsAtOnce)
{
    writeQuestions(QStringLiteral("F# min  i, iv, V"), {"i", "iv", "V", "i", "VI", "iio", "V", "i"});
    naming = NamingChoice::fromWord(QStringLiteral("en"));
    TfrmFilePlayer& w = start();
    const int designPixels = w.chordButtons[0]->font().pixelSize();
    w.Chords1->trigger();
    processEvents();
    pressChord(8);
    w.setNamingChoice(NamingChoice::fromWord(QStringLiteral("es")));
    processEvents();
    EXPECT_TRUE(w.txtFilename->text().startsWith(u("fa sostenido menor  I, IV, V #")));
    EXPECT_EQ(w.chordButtons[8]->Caption(), u("Sol#dim"));
    EXPECT_EQ(w.ShowRes->Cells(0, 0), u("G#dim"));
    EXPECT_EQ(w.ShowRes->shownCell(0, 0), u("Sol#dim"));
    EXPECT_LT(w.chordButtons[0]->font().pixelSize(), designPixels);

    w.setNamingChoice(NamingChoice::fromWord(QStringLiteral("en")));
    processEvents();
    EXPECT_EQ(w.txtFilename->text(), w.titleText());
    EXPECT_EQ(w.chordButtons[8]->Caption(), u("G#dim"));
    EXPECT_EQ(w.ShowRes->shownCell(0, 0), u("G#dim"));
    EXPECT_EQ(w.chordButtons[0]->font().pixelSize(), designPixels);
}

// The German function symbols answer a question as the Roman numerals do:
// the same presses score the same and leave the same rows.
TEST_F(MusicNamesWindowTest, FunctionSymbolsAnswerAWholeQuestionAsNumeralsDo)
{
    writeQuestions(QStringLiteral("C  Maj  I, IV, V"), {"I", "vi", "IV", "iii", "ii", "V", "viio", "I"});
    naming = NamingChoice::fromWord(QStringLiteral("en"));
    start();
    const QStringList numerals = answerAndCheck();
    const QString englishLine = window->checkResultLine->sentence();
    window.reset();

    naming = NamingChoice::fromWord(QStringLiteral("de-functions"));
    TfrmFilePlayer& w = start();
    EXPECT_EQ(captions({0, 1, 2, 3, 4, 5, 6}), (QStringList{"T", "Sp", "Dp", "S", "D", "Tp", u("D̸⁷")}));
    EXPECT_EQ(captions({7, 8, 9, 10, 11, 12}), (QStringList{"t", u("s⁶"), "tP", "s", "D", "sP"}));
    EXPECT_EQ(answerAndCheck(), numerals);
    EXPECT_EQ(numerals.front(), "71.42%");
    EXPECT_EQ(shownRow(w.DisplayAns), (QStringList{"T", "Tp", "S", "Dp", "Sp", "D", u("D̸⁷"), "T"}));
    // The result line names the chords as the rows show them.
    EXPECT_NE(w.checkResultLine->sentence(), englishLine);
    EXPECT_TRUE(w.checkResultLine->sentence().contains(u("it was D̸⁷"))) << w.checkResultLine->sentence().toStdString();
    EXPECT_TRUE(said().contains(u("it was verkürzter Dominantseptakkord"))) << said().toStdString();
}

// Longer names than the program's ("Sol#dim") take a smaller font on the
// buttons, so that every caption fits; English keeps the buttons' font.
TEST_F(MusicNamesWindowTest, EveryCaptionFitsItsButton)
{
    writeQuestions(QStringLiteral("F# min  i, iv, V"), {"i", "iv", "V", "i", "VI", "iio", "V", "i"});
    for (const char* word : {"en", "es", "fr", "it", "de", "de-functions"}) {
        naming = NamingChoice::fromWord(QString::fromLatin1(word));
        TfrmFilePlayer& w = start();
        const int designPixels = w.chordButtons[0]->font().pixelSize();
        for (QAction* mode : {w.Functions, w.Chords1, w.Qualities1}) {
            mode->trigger();
            processEvents();
            for (const TGradButton* b : w.chordButtons) {
                if (b->isHidden())
                    continue;
                EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Caption()), b->width())
                    << word << " \"" << b->Caption().toStdString() << "\"";
                if (QLatin1String(word) == QLatin1String("en")) {
                    EXPECT_EQ(b->font().pixelSize(), designPixels);
                }
            }
        }
        // The answer rows fit the longest name the file shows, "Sol#dim".
        if (QLatin1String(word) == QLatin1String("es")) {
            EXPECT_LE(QFontMetrics(w.ShowRes->font()).horizontalAdvance(QStringLiteral("Sol#dim")),
                      w.ShowRes->CellRect(0, 0).width());
        }
        window.reset();
    }
}

// A quiz's score file keeps the program's names: a German student's line
// reads as an English one's.
TEST_F(MusicNamesWindowTest, AQuizInOtherNamesWritesTheSameScoreLine)
{
    writeQuestions(QStringLiteral("Eb Maj  I, IV, V"));
    QStringList lines;
    for (const char* word : {"en", "de-functions", "fr"}) {
        naming = NamingChoice::fromWord(QString::fromLatin1(word));
        TfrmFilePlayer& w = start();
        dialogs.type(QString::fromLatin1(word) + QStringLiteral("-anna")).type("1").press(Dialogs::Yes).press(Dialogs::Ok);
        w.PrepareQuiz->trigger();
        processEvents();
        play();
        answerCurrent(1);
        dialogs.press(Dialogs::No);
        check();
        TScoreRecord reader;
        reader.loadFromFile(folder(QString::fromLatin1(word) + QStringLiteral("-anna.rtf")));
        ASSERT_EQ(reader.lines().size(), 3) << word;
        // The question drawn is shuffled: its number aside, the lines agree.
        lines << QString(reader.lines()[2]).replace(QRegularExpression(QStringLiteral("#\\d")), QStringLiteral("#"));
        window.reset();
    }
    EXPECT_TRUE(lines[0].startsWith("Answer Mode =  Functions , File = Questions01,   I, IV, V #")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(lines[2], lines[0]);
}

// The music window names what it shows and says as the main window does:
// the key in its title, the numerals under the bars, the bars as said, and
// the page it saves; it follows a change of names while it is open.
TEST_F(MusicNamesWindowTest, TheMusicWindowNamesTheKeyAndTheNumeralsAsTheMainWindowDoes)
{
    writeQuestions(QStringLiteral("Eb Maj  I, IV, V"));
    naming = NamingChoice::fromWord(QStringLiteral("de"));
    TfrmFilePlayer& w = start();
    const QString number = w.titleText().section(u'#', -1);
    play();
    answerCurrent(2);
    check();
    w.Music->ShowMusic->trigger();
    processEvents();
    ScoreWindow* score = w.Music->scoreWindow();
    ASSERT_TRUE(score && score->isVisible());
    EXPECT_EQ(score->windowTitle(), u("The Music: Es-Dur I, IV, V #") + number);
    EXPECT_EQ(numerals(*score), (QStringList{"I", "IV", "V", "VI", "II", "V", "VII", "I"}));
    // The model holds the program's own symbols.
    EXPECT_EQ(score->view()->model().bars[6].symbol, "viio");
    EXPECT_TRUE(score->view()->barSpeech(0).startsWith(u("bar 1, erste Stufe, Dur"))) << score->view()->barSpeech(0).toStdString();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(score->view());
    ASSERT_TRUE(list && list->childCount() == 8);
    EXPECT_TRUE(list->child(6)->text(QAccessible::Name).startsWith(u("bar 7, siebte Stufe, vermindert")));

    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString pdf = folder(QStringLiteral("music.pdf"));
        dialogs.choose(pdf);
        score->SaveMusic->click();
        processEvents();
        const QString text = PdfText::of(pdf).simplified();
        EXPECT_TRUE(text.contains(u("Es-Dur I, IV, V #") + number)) << text.toStdString();
        EXPECT_TRUE(text.contains(u("Your answer: ") + shownRow(w.ShowRes).join(u' '))) << text.toStdString();
    }

    w.setNamingChoice(NamingChoice::fromWord(QStringLiteral("de-functions")));
    processEvents();
    EXPECT_EQ(score->windowTitle(), u("The Music: Es-Dur T, S, D #") + number);
    EXPECT_EQ(numerals(*score), (QStringList{"T", "S", "D", "Tp", "Sp", "D", u("D̸⁷"), "T"}));
    EXPECT_TRUE(score->view()->barSpeech(6).startsWith(u("bar 7, verkürzter Dominantseptakkord"))) << score->view()->barSpeech(6).toStdString();

    w.setNamingChoice(NamingChoice::fromWord(QStringLiteral("en")));
    processEvents();
    EXPECT_EQ(score->windowTitle(), u("The Music: Eb Maj I, IV, V #") + number);
    EXPECT_EQ(numerals(*score), (QStringList{"I", "IV", "V", "vi", "ii", "V", "vii+o", "I"}));
    EXPECT_TRUE(score->view()->barSpeech(6).startsWith(u("bar 7, diminished seven"))) << score->view()->barSpeech(6).toStdString();
}
