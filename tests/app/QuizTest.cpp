/*
 * Drives a quiz from its prompts to the stored score file, and checks which controls are enabled,
 * what the dialogs say and what reaches the disk. Dialog answers are queued first, and then comes
 * the action that opens the dialogs, so the order of the queue must match the order of the
 * prompts. A question goes through play, check and next, while expectState compares the window
 * with a fixed table for that stage. Stored scores are read back through a separate record, so the
 * window's lines and the file's lines are checked apart.
 */
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "files/CheckedFile.h"
#include "quiz/FileAttributes.h"
#include "quiz/ScoreFile.h"
#include "quiz/TScoreRecord.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <cerrno>

namespace {

// One flag for each control that the quiz locks. The kOff to kWaiting tables and enabledOf fill it
// by position, and since all the fields are bool, a changed order would still compile and compare
// the wrong controls.
struct Enabled {
    bool prepare, open, levels, modes, nextFile, reset, check, next, previous;
};

Enabled enabledOf(TfrmFilePlayer& w)
{
    // Levels and ChordQuality are menus, so their state is read from the menu's own action.
    return {w.PrepareQuiz->isEnabled(), w.Open1->isEnabled(),        w.Levels->menuAction()->isEnabled(),
            w.ChordQuality->menuAction()->isEnabled(), w.Button1->isEnabled(), w.GradButton14->isEnabled(),
            w.ShowAns->isEnabled(),    w.NextQuest->isEnabled(),    w.Previous->isEnabled()};
}

// Uses EXPECT for each field, so one run reports all the controls that differ; the name tells
// which stage of the quiz failed.
void expectState(TfrmFilePlayer& w, const char* name, const Enabled& e)
{
    const Enabled got = enabledOf(w);
    EXPECT_EQ(got.prepare, e.prepare) << name << ": PrepareQuiz";
    EXPECT_EQ(got.open, e.open) << name << ": Open1";
    EXPECT_EQ(got.levels, e.levels) << name << ": Levels";
    EXPECT_EQ(got.modes, e.modes) << name << ": ChordQuality";
    EXPECT_EQ(got.nextFile, e.nextFile) << name << ": Button1";
    EXPECT_EQ(got.reset, e.reset) << name << ": GradButton14";
    EXPECT_EQ(got.check, e.check) << name << ": ShowAns";
    EXPECT_EQ(got.next, e.next) << name << ": NextQuest";
    EXPECT_EQ(got.previous, e.previous) << name << ": Previous";
}

// The stages in the order a quiz meets them. Ready still lets the student change level, mode or
// file, Listening leaves just the check button, Checked adds the next question, and Waiting has
// all nine off until the next play.
const Enabled kOff{true, true, true, true, true, true, true, true, true};
const Enabled kReady{false, true, true, true, true, false, false, false, false};
const Enabled kListening{false, false, false, false, false, false, true, false, false};
const Enabled kChecked{false, false, false, false, false, false, true, true, false};
const Enabled kWaiting{false, false, false, false, false, false, false, false, false};

}

class QuizTest : public WindowTest {
protected:
    // Prepare Quiz answered with a name, a number and new/continued.
    void prepare(const QString& name, const QString& count, bool newTest)
    {
        // The queue follows the prompts: name, number, new or continued, then the closing
        // instruction. A number that brings up a further message needs its own queue, as in
        // QuizSizeRules.
        dialogs.type(name).type(count).press(newTest ? Dialogs::Yes : Dialogs::No).press(Dialogs::Ok);
        window->PrepareQuiz->trigger();
        processEvents();
    }
    // A new one-question test answered and checked, its review declined.
    void recordOneQuestion(const QString& name)
    {
        // With a size of 1 the first check ends the quiz, so the No that declines the review has
        // to be queued before check().
        prepare(name, "1", true);
        play();
        dialogs.press(Dialogs::No);
        check();
    }
    QString scoreFile(const QString& name) const { return folder(name + ".rtf"); }
    QStringList fileLines(const QString& name)
    {
        // A fresh reader loads the file from disk, so lines that the window holds but has not
        // written do not show up here.
        TScoreRecord reader;
        reader.loadFromFile(scoreFile(name));
        return reader.lines();
    }
};

TEST_F(QuizTest, TheStateTableThroughASixQuestionQuiz)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    expectState(w, "Off", kOff);
    prepare("anna", "6", true);
    // Two inputs and two messages, in the order prepare() answered them; the indexes below rely on
    // that order.
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[0].input.caption, "Scores File Name");
    EXPECT_EQ(dialogs.shown()[0].input.prompt, "Please name your scores file.");
    EXPECT_EQ(dialogs.shown()[0].input.text, "SCORES");
    EXPECT_EQ(dialogs.shown()[1].input.caption, "Number of Questions");
    EXPECT_EQ(dialogs.shown()[1].input.prompt, "How many test questions?");
    EXPECT_EQ(dialogs.shown()[1].input.text, "6");
    EXPECT_EQ(dialogs.shown()[2].message.text,
              "Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you need "
              "previous scores");
    EXPECT_EQ(dialogs.shown()[2].message.buttons, Dialogs::Yes | Dialogs::No);
    EXPECT_EQ(dialogs.lastMessage().text,
              "Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin.");
    EXPECT_TRUE(w.isChecked(w.PlayQuestions));
    EXPECT_FALSE(w.isChecked(w.Off1));
    EXPECT_TRUE(w.PlayQuestions->isEnabled());
    expectState(w, "Ready", kReady);
    // The blank line and the heading. The summary follows as the third line when the quiz ends, so
    // a finished test adds three lines to the record.
    EXPECT_EQ(w.ScoreRecord().lines().size(), 2);
    EXPECT_FALSE(QFile::exists(scoreFile("anna")));  // a new test touches no file yet

    // Two plays before each check give 12 hearings over 6 questions, the 2.00 of the summary line.
    // If the five plays after a check counted too, it would be 17 / 6, or 2.83.
    for (int q = 0; q < 6; ++q) {
        play();
        expectState(w, "Listening", kListening);
        play();  // a second hearing changes no state
        answerCurrent(q == 0 ? 1 : 0);
        if (q < 5) {
            check();
            expectState(w, "Checked", kChecked);
            play();  // no hearing counted once checked
            // Checking the same question again must not count, or CheckedCount would run ahead of
            // q + 1 and the quiz would end early.
            check();
            EXPECT_EQ(w.state.CheckedCount, q + 1);
            next();
            expectState(w, "Waiting", kWaiting);
        } else {
            // The last check opens the review question at once, so its answer is queued first, and
            // there is no next() because the quiz is already over.
            dialogs.press(Dialogs::No);
            check();
        }
    }
    // The sixth counted check wrote the record and went back to Off.
    EXPECT_TRUE(w.isChecked(w.Off1));
    expectState(w, "Off after the quiz", kOff);
    EXPECT_EQ(dialogs.lastMessage().text, "END OF QUIZ. Do you wish to review score?");
    EXPECT_EQ(dialogs.lastMessage().position, QPoint(325, 50));
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_EQ(box(w.AvRepeats), " ");
    // The heading is compared with a literal date and time, so the test depends on a fixed clock.
    // The question's title is taken from the window; the one-question test below spells it out in
    // full.
    const QStringList lines = fileLines("anna");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "anna, 3/7/26, 2:05:09 PM,  Vorelle Quiz,");
    EXPECT_EQ(lines[2], "Answer Mode =  Functions , File = Questions01, " + w.txtFilename->text() +
                            ",  Number of Questions = 6, Average Hearings = 2.00, Score: 97.61%");
    EXPECT_TRUE(FileAttributes::isReadOnly(scoreFile("anna")));
    EXPECT_TRUE(FileAttributes::isHidden(scoreFile("anna")));
}

// The summary line spelled out from the fixture, whose one question is
// titled "C  Maj  I, IV, V #0": the title loses its first six characters.
TEST_F(QuizTest, TheSummaryLineOfEachAnswerMode)
{
    // With a single question the title is known beforehand. Cutting "C  Maj" leaves "  I, IV, V
    // #0", and its two leading spaces after the separator's one make the three spaces in the
    // expected lines.
    writeFiles(1);
    TfrmFilePlayer& w = start();
    const struct {
        QAction* mode;
        const char* line;
    } cases[] = {
        {w.Functions, "Answer Mode =  Functions , File = Questions01,   I, IV, V #0,  Number of Questions = 1, "
                      "Average Hearings = 1.00, Score: 100.00%"},
        {w.Chords1, "Answer Mode = Chord Names , File = Questions01,   I, IV, V #0,  Number of Questions = 1, "
                    "Average Hearings = 1.00, Score: 100.00%"},
        {w.Qualities1, "Answer Mode = Chord Qualities , File = Questions01,   I, IV, V #0,  Number of Questions = 1, "
                       "Average Hearings = 1.00, Score: 100.00%"},
    };
    for (const auto& c : cases) {
        // Each pass starts a new test under the same name, so the file is replaced and has 3 lines
        // again, where a continued test would reach 6 and then 9.
        prepare("anna", "1", true);
        // The mode is chosen between prepare() and play(), because the mode menu is enabled in
        // Ready and disabled from Listening on.
        c.mode->trigger();
        processEvents();
        play();
        answerCurrent();
        dialogs.press(Dialogs::No);
        check();
        const QStringList lines = fileLines("anna");
        ASSERT_EQ(lines.size(), 3) << c.line;
        EXPECT_EQ(lines[2].toStdString(), c.line);
    }
}

TEST_F(QuizTest, CancellingEitherPromptEndsInOffWithTheFileRestarted)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    // A single cancel is queued: giving up at the name must end the command without asking for the
    // number.
    dialogs.cancel();
    w.PrepareQuiz->trigger();
    EXPECT_TRUE(w.isChecked(w.Off1));
    expectState(w, "Off", kOff);
    EXPECT_TRUE(w.state.PlayedSinceCheck);
    EXPECT_EQ(w.state.OrderPosition, 0);

    dialogs.type("bob").cancel();
    w.PrepareQuiz->trigger();
    EXPECT_TRUE(w.isChecked(w.Off1));
    EXPECT_EQ(w.state.ScoresFileName, "bob");  // a confirmed name stays
}

// Text that is not accepted as a number, and 1000, stop the command and leave the size at 1. A
// size of 25 is cut to 20 and the quiz goes on, while 0 and -3 are taken as typed without a
// message.
TEST_F(QuizTest, QuizSizeRules)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    struct Case { const char* typed; const char* kept; const char* message; bool ready; };
    const Case cases[] = {
        {"abc", "1", "Please Begin again and type a valid number", false},
        {"1000", "1", "Please Begin again and type a valid number", false},
        {"25", "20", "20 is maximum number of test questions in one file. Therefore there will be 20 test questions.",
         true},
        {"0", "0", nullptr, true},
        {"-3", "-3", nullptr, true},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        dialogs.type("carl").type(QString::fromLatin1(c.typed));
        // A message about the size comes right after the number, before the new-or-continued
        // question, so its Ok must be queued ahead of the Yes. For 25 the queue is name, number,
        // Ok, Yes, Ok.
        if (c.message)
            dialogs.press(Dialogs::Ok);
        if (c.ready)
            dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w.PrepareQuiz->trigger();
        EXPECT_EQ(w.state.QuizQuestionCount, c.kept) << c.typed;
        if (c.message) {
            EXPECT_EQ(dialogs.messageTexts().first(), c.message) << c.typed;
        }
        EXPECT_EQ(w.isChecked(w.PlayQuestions), c.ready) << c.typed;
        // Prepare Quiz is disabled in Ready, so the next case can start only after going back to
        // Off.
        w.Off1->trigger();
    }
}

TEST_F(QuizTest, AZeroSizedQuizRunsUntilOffAndRecordsNothing)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    prepare("dora", "0", true);
    // Three checked questions do not end a quiz of size 0, so no summary is written. Leaving
    // through Off creates no file and clears the count.
    for (int q = 0; q < 3; ++q) {
        play();
        check();
        next();
    }
    EXPECT_TRUE(w.isChecked(w.PlayQuestions));
    w.Off1->trigger();
    EXPECT_FALSE(QFile::exists(scoreFile("dora")));
    EXPECT_EQ(w.ScoreRecord().lines().size(), 2);  // the viewer keeps the quiz's opening lines
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_TRUE(w.state.PlayedSinceCheck);
}

TEST_F(QuizTest, AContinuedTestAddsToTheFileAndReviewWritesTwice)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    recordOneQuestion("eve");
    ASSERT_EQ(fileLines("eve").size(), 3);

    // Continuing loads the 3 stored lines and adds a blank line and a heading, which makes 5; the
    // check adds the summary as the sixth.
    prepare("eve", "1", false);
    EXPECT_FALSE(FileAttributes::isReadOnly(scoreFile("eve")));  // plain while the test runs
    EXPECT_FALSE(FileAttributes::isHidden(scoreFile("eve")));
    play();
    // Starts at 0, so the test fails if the Scores window never opens. The count and the font are
    // taken inside the callback because the font is Arial only while that window is open and
    // Partita again afterwards.
    int whileOpen = 0;
    dialogs.press(Dialogs::Yes).closeModal([&](QDialog&) {
        whileOpen = w.ScoreRecord().lines().size();
        EXPECT_EQ(w.ScoreRecord().currentFont().name, "Arial");
    });
    check();
    EXPECT_EQ(whileOpen, 6);
    const QStringList lines = fileLines("eve");
    // Still 6 after the review has closed: the second write replaces the content and does not
    // append it again.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], " ");
    EXPECT_TRUE(lines[5].startsWith("Answer Mode =  Functions , File = Questions01, "));
    EXPECT_EQ(w.ScoreRecord().currentFont().name, "Partita");
    EXPECT_TRUE(FileAttributes::isReadOnly(scoreFile("eve")));
}

TEST_F(QuizTest, AContinuedTestForANewStudentStartsAnEmptyFile)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    // A line left in the window's record must not end up in another student's scores, so
    // continuing without a file has to empty the record before the two opening lines go in.
    w.ScoreRecord().addLine("someone else's score");
    prepare("fay", "2", false);
    EXPECT_EQ(fileLines("fay"), QStringList{});  // created empty
    EXPECT_EQ(w.ScoreRecord().lines().size(), 2);
    EXPECT_EQ(w.ScoreRecord().lines()[0], " ");
}

TEST_F(QuizTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    // A refused name gives one message other than the missing-file one, which shows that the
    // lookup was not reached, and the previous name SCORES stays in place.
    for (const char* name : {"", ".", "..", "../x", "a/b", "tab\there"}) {
        dialogs.clear();
        dialogs.type(QString::fromLatin1(name)).press(Dialogs::Ok);
        w.ViewScores->trigger();
        ASSERT_EQ(dialogs.messageTexts().size(), 1) << name;
        EXPECT_NE(dialogs.lastMessage().text, "I cannot find that file.") << name;
        EXPECT_EQ(w.state.ScoresFileName, "SCORES") << name;
    }
    dialogs.clear();
    // A space and a letter outside ASCII are allowed. The name gets as far as the lookup and is
    // kept although no such file exists.
    dialogs.type("Zoë Brown").press(Dialogs::Ok);
    w.ViewScores->trigger();
    EXPECT_EQ(dialogs.lastMessage().text, "I cannot find that file.");
    EXPECT_EQ(w.state.ScoresFileName, "Zoë Brown");
}

TEST_F(QuizTest, ReviewScoresShowsAndRewritesTheFile)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    prepare("gus", "1", true);
    play();
    dialogs.press(Dialogs::No);
    check();
    // The callback runs while the Scores window is open; closing it writes the file again, which
    // must keep the 3 lines and hide the file once more.
    dialogs.type("gus").closeModal([&](QDialog&) {
        EXPECT_EQ(w.ScoreRecord().lines().size(), 3);
        EXPECT_EQ(w.ScoreRecord().currentFont().name, "Arial");
    });
    w.ViewScores->trigger();
    EXPECT_EQ(w.ScoreRecord().currentFont().name, "Partita");
    EXPECT_TRUE(FileAttributes::isHidden(scoreFile("gus")));
    EXPECT_EQ(fileLines("gus").size(), 3);
}

// The lock starts with the first play, not with Prepare Quiz. Choosing a level in Ready even
// enables Previous, which the Ready table has off, and play() must turn it off again.
TEST_F(QuizTest, ThePlayLockDuringAQuiz)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    prepare("hal", "6", true);
    // Before the first Play the level and file commands still work.
    w.levelItem("Level1")->trigger();
    EXPECT_TRUE(w.Previous->isEnabled());
    EXPECT_FALSE(w.NextQuest->isEnabled());  // only with quiz mode off
    play();
    EXPECT_FALSE(w.Previous->isEnabled());
    EXPECT_FALSE(w.Levels->menuAction()->isEnabled());
    EXPECT_TRUE(w.ShowAns->isEnabled());
}

TEST_F(QuizTest, PrintingWithNoDefaultPrinterLeavesTheFilePlain)
{
    writeFiles(8);
    // A default-constructed QPrinterInfo is null, which stands for a machine without a default
    // printer.
    printerLookup = [] { return QPrinterInfo(); };
    TfrmFilePlayer& w = start();
    recordOneQuestion("ivy");
    ASSERT_TRUE(FileAttributes::isHidden(scoreFile("ivy")));

    dialogs.type("ivy").press(Dialogs::Yes).press(Dialogs::Ok);
    w.PrintScores1->trigger();
    // The earlier quiz has left its own dialogs in the list, so these are counted from the end.
    // The size check keeps the index size() - 2 valid.
    const auto& shown = dialogs.shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 2].message.text, "Ready to print scores?");
    EXPECT_EQ(shown[shown.size() - 2].message.position, QPoint(325, 50));
    EXPECT_EQ(dialogs.lastMessage().text, "There is no default printer currently selected.");
    // The last step was skipped: a plain file, written in the shown font.
    EXPECT_FALSE(FileAttributes::isHidden(scoreFile("ivy")));
    EXPECT_FALSE(FileAttributes::isReadOnly(scoreFile("ivy")));
    EXPECT_EQ(w.ScoreRecord().currentFont().name, "Arial");
    EXPECT_EQ(fileLines("ivy").size(), 3);
}

TEST_F(QuizTest, ReviewOrPrintOfAMissingFile)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    // Both commands ask for the name themselves, so the queue holds a name and an Ok for each.
    dialogs.type("nobody").press(Dialogs::Ok).type("nobody").press(Dialogs::Ok);
    w.ViewScores->trigger();
    w.PrintScores1->trigger();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"I cannot find that file.", "I cannot find that file."}));
    EXPECT_FALSE(QFile::exists(scoreFile("nobody")));
}

// The limit is on the bytes of the file name, with .rtf included. Where a name may have 255 bytes,
// 255 letters become 259, and 84 characters become 84 * 3 + 4 = 256, one too many, though they are
// few as characters.
TEST_F(QuizTest, NamesTooLongForTheFolderAreRefusedAtThePrompt)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    // 255 bytes, and 84 Chinese characters of three bytes each.
    for (const QString& name : {QString(255, u'a'), QString(84, QChar(0x5F20))}) {
        dialogs.clear();
        dialogs.type(name).press(Dialogs::Ok);
        w.PrepareQuiz->trigger();
        ASSERT_EQ(dialogs.messageTexts().size(), 1) << name.size();
        EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Warning);
        EXPECT_TRUE(dialogs.lastMessage().text.contains("at most")) << dialogs.lastMessage().text.toStdString();
        EXPECT_TRUE(w.isChecked(w.Off1));
        EXPECT_EQ(w.state.ScoresFileName, "SCORES");
    }
    // The longest name taken: the quiz's record is written, and written
    // again when the student reviews it.
    const QString name = QString(ScoreFile::longestStudentName(folder()) - 2, u'a') + QChar(0xE9);
    dialogs.clear();
    prepare(name, "1", true);
    play();
    dialogs.press(Dialogs::Yes).closeModal();
    check();
    EXPECT_EQ(dialogs.messageTexts().last(), "END OF QUIZ. Do you wish to review score?");
    EXPECT_EQ(fileLines(name).size(), 3);
    EXPECT_TRUE(FileAttributes::isHidden(scoreFile(name)));
}

TEST_F(QuizTest, AScoreFileThatCannotBeWrittenShowsTheErrorAndStaysAsItWas)
{
    // Clears the injected fault however the test is left. The setting is static, so it could
    // otherwise reach the tests that run later in the same process.
    const struct Disarm {
        ~Disarm() { CheckedFile::injectFault({}); }
    } disarm;
    writeFiles(8);
    TfrmFilePlayer& w = start();
    recordOneQuestion("anna");
    const QString path = scoreFile("anna");
    // The raw bytes are kept, not the parsed lines, so that even a change that reads back the same
    // would be noticed.
    const QByteArray before = dir.read("anna.rtf");

    // Closing the Scores window, failing at each step of the write up to
    // the rename: creating, permissions, writing, syncing, closing, renaming.
    for (int step = 1; step <= 6; ++step) {
        dialogs.clear();
        // Armed again for each step, after the good file exists. The message must name the file
        // and the system's reason for all six steps, and the old content must survive even a
        // failed rename.
        CheckedFile::injectFault(CheckedFile::Fault::failing(step, ENOSPC, path));
        dialogs.type("anna").closeModal().press(Dialogs::Ok);
        w.ViewScores->trigger();
        EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Error) << step;
        EXPECT_EQ(dialogs.lastMessage().text, "Cannot create file \"" + path + "\". No space left on device.") << step;
        EXPECT_EQ(dir.read("anna.rtf"), before) << step;
    }

    // The end of a continued test: no "END OF QUIZ" for a result not stored.
    dialogs.clear();
    CheckedFile::injectFault(CheckedFile::Fault::failing(1, EIO, path));
    prepare("anna", "1", false);
    play();
    // The one queued Ok answers the error box. No answer is queued for the review question, since
    // it must not be asked.
    dialogs.press(Dialogs::Ok);
    check();
    EXPECT_EQ(dialogs.lastMessage().text, "Cannot create file \"" + path + "\". Input/output error.");
    EXPECT_FALSE(dialogs.messageTexts().contains("END OF QUIZ. Do you wish to review score?"));
    EXPECT_EQ(dir.read("anna.rtf"), before);
    // The quiz is over all the same, and the file is kept as it was kept.
    EXPECT_TRUE(w.isChecked(w.Off1));
    expectState(w, "after the failed write", kOff);
    // prepare() had made the file plain for the continued test, so the failed write must still put
    // both attributes back.
    EXPECT_TRUE(FileAttributes::isReadOnly(path));
    EXPECT_TRUE(FileAttributes::isHidden(path));
}

TEST_F(QuizTest, AContinuedTestLeftWithOffLeavesTheFileHiddenAndReadOnly)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    recordOneQuestion("gus");
    const QString path = scoreFile("gus");
    ASSERT_TRUE(FileAttributes::isReadOnly(path));

    prepare("gus", "1", false);
    EXPECT_FALSE(FileAttributes::isReadOnly(path));  // plain while the test runs
    // Off is a second way out of a continued test, without any write at the end, so it has to
    // restore the attributes itself.
    w.Off1->trigger();
    processEvents();
    EXPECT_TRUE(FileAttributes::isReadOnly(path));
    EXPECT_TRUE(FileAttributes::isHidden(path));
}
