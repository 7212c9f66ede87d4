/*
 * Checks the main window as it stands right after start-up, its About, Help and Exit actions, and
 * the text rule for error boxes. The window tests share one order: write the course files to the
 * scratch folder, queue answers for the message boxes start-up will show, call start(), then read
 * the window's state. Help documents go to a launcher the fixture supplies, so what the desktop
 * would answer is set by the test.
 */
#include "WindowFixture.h"

#include "app/ErrorText.h"
#include "app/HelpViewer.h"
#include "controls/Gradbtn.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

// The last character decides. After a letter, digit, colon or slash a full stop is added; text
// ending in a full stop, exclamation mark, closing bracket or comma, and empty text, comes back
// unchanged.
TEST(ErrorText, FullStopRule)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"File not found", "File not found."},   {"Invalid numeric input", "Invalid numeric input."},
        {"ends with 7", "ends with 7."},          {"colon:", "colon:."},
        {"done.", "done."},                      {"wow!", "wow!"},
        {"(aside)", "(aside)"},                  {"", ""},
        {"comma,", "comma,"},                    {"slash/", "slash/."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(WindowTest, StartUpPresentsTheFirstQuestionOfLevelOne)
{
    // Five questions go into Questions01; the default arguments add a Questions02 with three.
    writeFiles(5);
    TfrmFilePlayer& w = start();
    // The count is kept as text and stands one above the five entries of the question order.
    EXPECT_EQ(w.state.QuizQuestionCount, "6");
    EXPECT_EQ(w.state.ScoresFileName, "SCORES");
    EXPECT_EQ(w.state.QuestionOrder.size(), 5);
    EXPECT_EQ(w.state.OrderPosition, 0);
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_EQ(box(w.FileName), "Questions01");
    EXPECT_TRUE(w.isChecked(w.levelItem("Level1")));
    EXPECT_TRUE(w.isChecked(w.Off1));
    EXPECT_TRUE(w.isChecked(w.Functions));
    // An entry of the order is a row number in QuestAns. The first one is read back instead of
    // assumed, and the checks below follow it: column 9 holds the name shown, column 0 the MIDI
    // file.
    const int row = w.state.QuestionOrder.first().toInt();
    EXPECT_EQ(w.state.CurrentRow, row);
    EXPECT_EQ(w.txtFilename->text(), w.QuestAns->Cells(9, row));
    EXPECT_EQ(w.state.CurrentMidiFile, w.QuestAns->Cells(0, row));
    EXPECT_TRUE(w.mmPlayer->isEnabled());
    EXPECT_TRUE(w.mmPlayer->isOpen());
    EXPECT_TRUE(w.trkProgress->isEnabled());
    EXPECT_EQ(w.trkProgress->maximum(), int(w.mmPlayer->Length()));
    EXPECT_GT(w.trkProgress->maximum(), 0);
    EXPECT_TRUE(w.timProgress->isActive());
    EXPECT_TRUE(w.NextQuest->isEnabled());
    EXPECT_TRUE(w.Previous->isEnabled());
    // A blank answer cell holds three spaces, not an empty string.
    EXPECT_EQ(answerRow(), QStringList(8, "   "));
    EXPECT_EQ(w.state.AnswerCursor, 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WindowTest, StartUpWithoutTheQuestionFolderShowsOneErrorAndAnEmptyWindow)
{
    // The answer has to be queued before start(), because the box comes up while the window is
    // starting. No course files are written, which is what brings the error on.
    dialogs.press(Dialogs::Ok);
    TfrmFilePlayer& w = start();
    ASSERT_EQ(dialogs.messageTexts(), QStringList{"File not found."});
    EXPECT_EQ(dialogs.lastMessage().caption, "Vorelle");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Error);
    EXPECT_EQ(dialogs.lastMessage().buttons, Dialogs::Ok);
    EXPECT_TRUE(w.txtFilename->text().isEmpty());
    EXPECT_FALSE(w.mmPlayer->isEnabled());
    EXPECT_FALSE(w.mmPlayer->isOpen());
    EXPECT_TRUE(w.state.QuestionOrder.isEmpty());
    EXPECT_FALSE(w.isChecked(w.levelItem("Level1")));
    EXPECT_TRUE(box(w.FileName).isEmpty());
}

TEST_F(WindowTest, AMissingMidiFileAtStartUpLeavesTheQuestionShownButNothingOpen)
{
    FixtureCourse::writeQuestionFile(folder(), "Questions01", FixtureCourse::simpleQuestions("Questions01", 2),
                                     /*skipMidi=*/true);
    dialogs.press(Dialogs::Ok);
    TfrmFilePlayer& w = start();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().contains("Questions01-")) << dialogs.messageTexts().first().toStdString();
    EXPECT_FALSE(w.txtFilename->text().isEmpty());
    EXPECT_FALSE(w.mmPlayer->isOpen());
    EXPECT_FALSE(w.timProgress->isActive());
}

TEST_F(WindowTest, ActivationMaximisesOnlyTheFirstTime)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_TRUE(w.state.FirstActivationDone);
    // start() has already used up the first activation, so a further FormActivate() must leave the
    // window at the normal size set here.
    w.showNormal();
    w.FormActivate();
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowTest, AboutAndHelp)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    dialogs.press(Dialogs::Ok);
    w.About1->trigger();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.contains("Vorelle"));
    EXPECT_TRUE(dialogs.lastMessage().text.contains("warranty"));
    EXPECT_EQ(dialogs.lastMessage().buttons, Dialogs::Ok);

    w.ProgramHelp->trigger();
    EXPECT_EQ(openedDocuments, QStringList{folder("Chord Help.pdf")});
    EXPECT_EQ(dialogs.messageTexts().size(), 1);  // nothing of its own, present or not
}

TEST_F(WindowTest, HelpWithNoViewerSaysWhereTheDocumentIsAndHowToGetAViewer)
{
    writeFiles();
    // The document has to exist, so that the failure is put down to the viewer and not to a
    // missing file.
    dir.write(QStringLiteral("Chord Help.pdf"), "%PDF-1.4\n");
    TfrmFilePlayer& w = start();
    // The launcher reads this flag when it is called, so setting it after start() still takes
    // effect.
    documentOpens = false;
    dialogs.press(Dialogs::Ok);
    w.ProgramHelp->trigger();
    ASSERT_EQ(dialogs.messageTexts().size(), 1) << "help always answers";
    const QString text = dialogs.lastMessage().text;
    EXPECT_TRUE(text.contains(folder("Chord Help.pdf"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Install a PDF viewer")) << text.toStdString();
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Information);
    // The same box when the document itself is gone, saying that instead.
    QFile::remove(folder("Chord Help.pdf"));
    EXPECT_TRUE(HelpViewer::failureText(folder("Chord Help.pdf")).contains("missing"));
    EXPECT_FALSE(HelpViewer::open(folder("Chord Help.pdf"))) << "a missing document is never handed on";
}

TEST_F(WindowTest, ExitClosesThePlayerAndReleasesTheOrder)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    play();
    // The fixture owns the window until TearDown, so w can still be read after Exit has closed it.
    w.Exit1->trigger();
    EXPECT_FALSE(w.mmPlayer->isOpen());
    EXPECT_TRUE(w.state.QuestionOrder.isEmpty());
    EXPECT_FALSE(w.isVisible());
}
