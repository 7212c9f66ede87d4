/*
 * Walks the main window from question to question and from file to file, and checks its state, its
 * boxes and its dialogs on the way. A test writes question files, starts the window, queues the
 * answers to the boxes to come and triggers a button or a menu action. An answer has to be queued
 * before the step that raises its box. Questions come up shuffled, so expected values are looked
 * up through the order, whose entries are row numbers of the QuestAns grid.
 */
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "support/TestFifo.h"

#include <QAction>
#include <QLineEdit>
#include <QSet>
#include <QSlider>
#include <QTextEdit>

TEST_F(WindowTest, NextWalksTheShuffledOrderAndPreviousGoesBack)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    // A copy of the order, with the row numbers held as text: order[1] is the row the first Next
    // must reach. In that row column 0 names the MIDI file and column 9 holds the title.
    const QStringList order = w.state.QuestionOrder;
    next();
    EXPECT_EQ(w.state.OrderPosition, 1);
    EXPECT_EQ(box(w.Items), "2");
    EXPECT_EQ(w.state.CurrentRow, order[1].toInt());
    EXPECT_EQ(w.txtFilename->text(), w.QuestAns->Cells(9, order[1].toInt()));

    pressChord(0);
    // Set by hand so that a reset on the way back would show. The chord pressed above does the
    // same for the answer row, which must come back blank.
    w.state.QuestionHearings = 4;
    emit w.Previous->clicked();
    processEvents();
    EXPECT_EQ(w.state.OrderPosition, 0);
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_EQ(w.state.CurrentMidiFile, w.QuestAns->Cells(0, order[0].toInt()));
    EXPECT_EQ(answerRow(), QStringList(8, "   "));
    EXPECT_EQ(w.state.QuestionHearings, 4);  // Previous keeps the count

    // At position 0 there is nothing to go back to: the warning comes up and the position must not
    // fall to -1.
    dialogs.press(Dialogs::Cancel);
    emit w.Previous->clicked();
    processEvents();
    EXPECT_EQ(dialogs.lastMessage().text, "There are no previous questions.");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Warning);
    EXPECT_EQ(dialogs.lastMessage().buttons, Dialogs::Cancel);
    EXPECT_EQ(w.state.OrderPosition, 0);
}

TEST_F(WindowTest, EndOfPassBelowNinetyOffersRetryWhichResetsTheScoring)
{
    writeFiles(1);
    TfrmFilePlayer& w = start();
    w.state.ScorePercent = 90;  // exactly 90 is not above it
    w.state.CheckedCount = 3;
    dialogs.press(Dialogs::Retry);
    next();
    const auto& m = dialogs.lastMessage();
    EXPECT_EQ(m.text, "Last Question. Your score < 90%. Click \"Retry\" and Shuffle and Repeat for better score. If "
                      "\"No\", next question File opens automatically.");
    EXPECT_EQ(m.buttons, Dialogs::No | Dialogs::Retry);
    EXPECT_EQ(m.kind, Dialogs::Kind::Information);
    EXPECT_EQ(box(w.FileName), "Questions01");
    // Retry after the lower score clears CheckedCount, set to 3 above, but leaves the percentage
    // as it was.
    EXPECT_EQ(w.state.CheckedCount, 0);
    EXPECT_EQ(w.state.ScorePercent, 90);
    EXPECT_TRUE(w.state.PlayedSinceCheck);
}

TEST_F(WindowTest, EndOfPassAboveNinety)
{
    writeFiles(1, 3, 1);
    TfrmFilePlayer& w = start();
    w.state.ScorePercent = 90.5;
    w.state.CheckedCount = 3;
    dialogs.press(Dialogs::Retry);
    next();
    EXPECT_EQ(dialogs.lastMessage().buttons, Dialogs::Yes | Dialogs::Retry);
    EXPECT_EQ(dialogs.lastMessage().text,
              "Last question. Your score > 90%. Click \"Yes\" and go on to next question file; OR click \"Retry\" "
              "and shuffle and repeat these questions?.");
    EXPECT_EQ(box(w.FileName), "Questions01");
    EXPECT_EQ(w.state.CheckedCount, 3);  // Retry here keeps the scoring run

    // Yes and a box closed without a choice both lead on: Questions01 to 02 with the first answer,
    // 02 to 03 with the second. File 02 holds one question, so one Next ends its pass.
    for (int answer : {int(Dialogs::Yes), int(Dialogs::NoButton)}) {
        dialogs.press(answer);
        next();
    }
    // Yes went on to file 02, closing the box to file 03.
    EXPECT_EQ(box(w.FileName), "Questions03");
    EXPECT_TRUE(w.isChecked(w.levelItem("Level2")));
}

// Each pass asks in an order of its own: of three Retries over eight
// questions, at least two orders differ (all three alike by chance: once in
// 8! squared runs).
TEST_F(WindowTest, RetryShufflesTheQuestionsAnew)
{
    writeFiles(8);
    TfrmFilePlayer& w = start();
    QList<QStringList> orders;
    for (int pass = 0; pass < 3; ++pass) {
        // Seven of the eight Next calls step through positions 1 to 7; the eighth ends the pass
        // and takes this answer. The position of 0 checked below shows that the pass did start
        // over before the new order is kept.
        dialogs.press(Dialogs::Retry);
        for (int q = 0; q < 8; ++q)
            next();
        ASSERT_EQ(w.state.OrderPosition, 0);
        orders << w.state.QuestionOrder;
    }
    EXPECT_TRUE(orders[0] != orders[1] || orders[1] != orders[2]) << orders[0].join(' ').toStdString();
}

// The end-of-pass box follows the score the answers earn: the wrong chords
// all go into the first question, the others are answered right.
struct EarnedScore {
    int questions;
    // Seven chords a question are scored, so this can be 7 at most.
    int wrongChords;
    // The text of the score box, cut after two decimals and not rounded: 19 of 21 is 90.476 and
    // shows as 90.47%, 25 of 28 is 89.2857 and shows as 89.28%.
    const char* score;
    bool aboveNinety;
};

// GoogleTest finds this overload by the type of its argument and prints the score in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const EarnedScore& c, std::ostream* os) { *os << c.score; }

class EndOfPassScore : public WindowTest, public ::testing::WithParamInterface<EarnedScore> {};

TEST_P(EndOfPassScore, TheBoxFollowsTheComputedPercentage)
{
    const EarnedScore& c = GetParam();
    writeFiles(c.questions);
    TfrmFilePlayer& w = start();
    for (int q = 0; q < c.questions; ++q) {
        play();
        answerCurrent(q == 0 ? c.wrongChords : 0);
        check();
        // No Next after the last question: it would raise the end-of-pass box before the score is
        // read and an answer is queued.
        if (q < c.questions - 1)
            next();
    }
    EXPECT_EQ(box(w.Score), c.score);
    dialogs.press(Dialogs::Retry);
    next();
    // The limit is strict: 63 of 70 shows as 90.00% and still gets the box for the lower score.
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(c.aboveNinety ? "Last question. Your score > 90%"
                                                                      : "Last Question. Your score < 90%"))
        << dialogs.lastMessage().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, EndOfPassScore,
                         ::testing::Values(EarnedScore{3, 2, "90.47%", true},    // 19 of 21 chords
                                           EarnedScore{10, 7, "90.00%", false},  // 63 of 70: not above 90
                                           EarnedScore{4, 3, "89.28%", false}),  // 25 of 28
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so the
                             // name is built from the two counts and not from the score with its
                             // point and percent sign: 3QuestionsWith2WrongChords.
                             return std::to_string(info.param.questions) + "QuestionsWith"
                                 + std::to_string(info.param.wrongChords) + "WrongChords";
                         });

TEST_F(WindowTest, NoInTheLowScoreDialogGoesToTheNextFile)
{
    writeFiles(1);
    TfrmFilePlayer& w = start();
    dialogs.press(Dialogs::No);
    next();
    EXPECT_EQ(box(w.FileName), "Questions02");
    EXPECT_EQ(w.state.OrderPosition, 0);
    EXPECT_EQ(w.OpenDialog.fileName, folder("ChordQuests/Questions02.zav"));
}

TEST_F(WindowTest, NextWithNothingOpenFailsWithThePlayersError)
{
    // Writes the question file without its MIDI files, so the player has nothing to open. The
    // first Ok answers the error at the start, the second the one that Next raises; after that
    // failure the position is still 0.
    FixtureCourse::writeQuestionFile(folder(), "Questions01", FixtureCourse::simpleQuestions("Questions01", 2), true);
    dialogs.press(Dialogs::Ok).press(Dialogs::Ok);
    TfrmFilePlayer& w = start();
    next();
    EXPECT_EQ(dialogs.lastMessage().text, "No MCI device open.");
    EXPECT_EQ(w.state.OrderPosition, 0);
}

TEST_F(WindowTest, OpenCancelled)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    pressChord(0);
    // Two boxes come in turn: the file dialog, which is cancelled, and the message about it. The
    // chord entered before must survive, unlike after a failed load, which blanks the row.
    dialogs.cancel().press(Dialogs::Ok);
    w.Open1->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const auto& open = dialogs.shown()[0].open;
    EXPECT_EQ(open.filter, "ZAV files (*.zav)");
    EXPECT_EQ(open.initialFolder, folder("ChordQuests"));
    EXPECT_EQ(dialogs.lastMessage().text, "No file was selected");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Information);
    EXPECT_EQ(w.ShowRes->Cells(0, 0), "I");  // nothing changed
}

TEST_F(WindowTest, OpenAFileFromAnotherFolderPlaysMidiFromTheQuestionFolder)
{
    writeFiles(3, 33, 4);
    TfrmFilePlayer& w = start();
    // The same questions, in a file elsewhere: the MIDI names stay relative
    // to the question folder.
    FixtureCourse::writeQuestionFile(folder("elsewhere"), "Questions33",
                                     FixtureCourse::simpleQuestions("Questions33", 4), true);
    dialogs.choose(folder("elsewhere/ChordQuests/Questions33.zav"));
    w.Open1->trigger();
    EXPECT_EQ(box(w.FileName), "Questions33");
    EXPECT_TRUE(w.isChecked(w.levelItem("Level14")));
    EXPECT_EQ(w.state.QuestionOrder.size(), 4);
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_TRUE(w.mmPlayer->FileName().startsWith(folder("ChordQuests/Questions33-")));
    EXPECT_TRUE(w.mmPlayer->isOpen());
}

TEST_F(WindowTest, OpenFailureKeepsThePreviousFile)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    const QString title = w.txtFilename->text();
    pressChord(0);
    // The load fails after the answer row has been cleared, so the pressed chord is lost, while
    // title, file name and question grid still show the old file.
    dialogs.choose(folder("ChordQuests/Missing.zav")).press(Dialogs::Ok);
    w.Open1->trigger();
    EXPECT_EQ(dialogs.lastMessage().text, "File not found.");
    EXPECT_EQ(answerRow(), QStringList(8, "   "));  // cleared before the load
    EXPECT_EQ(w.txtFilename->text(), title);
    EXPECT_EQ(box(w.FileName), "Questions01");
    EXPECT_EQ(w.QuestAns->RowCount(), 3);
}

TEST_F(WindowTest, AFileOfMoreThan128QuestionsIsRefused)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    // One more than the 128 allowed. The grid must keep its 3 rows and 10 columns, so the count
    // has to be refused before the grid is resized.
    FixtureCourse::writeQuestionFile(folder(), "Big", FixtureCourse::simpleQuestions("Big", 129), true);
    dialogs.choose(folder("ChordQuests/Big.zav")).press(Dialogs::Ok);
    w.Open1->trigger();
    EXPECT_TRUE(dialogs.lastMessage().text.contains("129")) << dialogs.lastMessage().text.toStdString();
    EXPECT_EQ(w.QuestAns->RowCount(), 3);
    EXPECT_EQ(w.QuestAns->ColCount(), 10);
    EXPECT_EQ(box(w.FileName), "Questions01");
}

TEST_F(WindowTest, AFileOfHugeColumnOrQuestionCountsIsRefusedAtOnce)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    // The third line is the column count, the fourth the number of questions. 2147483647 is the
    // largest 32-bit int, so adding to it or multiplying it by 128 would overflow. The 128 itself
    // is allowed, which leaves the columns as the reason to refuse.
    const QString path = dir.write("ChordQuests/Wide.zav", "h\r\nh\r\n2147483647\r\n128\r\nx.mid\r\n");
    dialogs.choose(path).press(Dialogs::Ok);
    w.Open1->trigger();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("The file \"%1\" has 2147483647 columns; at most 256 can be read.").arg(path));
    EXPECT_EQ(w.QuestAns->ColCount(), 10);
    EXPECT_EQ(w.QuestAns->RowCount(), 3);
    EXPECT_EQ(box(w.FileName), "Questions01");
}

// A chord cell of a thousand characters would make every repaint of the
// answer grid measure it: the file is refused, naming the cell.
TEST_F(WindowTest, AQuestionFileWithACellLongerThanItsUseIsRefused)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    QList<FixtureCourse::Question> questions = FixtureCourse::simpleQuestions("Long", 2);
    // The message counts from 0: questions[1] is row 1, and chords[2] is column 3 because column 0
    // holds the MIDI name.
    questions[1].chords[2] = QString(1000, u'V');
    FixtureCourse::writeQuestionFile(folder(), "Long", questions, true);
    dialogs.choose(folder("ChordQuests/Long.zav")).press(Dialogs::Ok);
    w.Open1->trigger();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("The file \"%1\" has a cell of 1000 characters in row 1, column 3; at most 16 fit there.")
                  .arg(folder("ChordQuests/Long.zav")));
    EXPECT_EQ(box(w.FileName), "Questions01");
}

TEST_F(WindowTest, APipeNamedAsAQuestionFileIsAFileError)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    const QString title = w.txtFilename->text();
    // Opening a pipe for reading normally blocks until a writer comes, which would freeze the
    // window. The kind of file therefore has to be looked at before it is opened.
    const TestFifo fifo(folder("ChordQuests/Pipe.zav"));
    dialogs.choose(fifo.path()).press(Dialogs::Ok);
    w.Open1->trigger();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("Cannot open file \"%1\": it is not a regular file.").arg(fifo.path()));
    EXPECT_FALSE(fifo.releasedAReader());
    EXPECT_EQ(w.QuestAns->RowCount(), 3);
    EXPECT_EQ(w.txtFilename->text(), title);
    EXPECT_EQ(box(w.FileName), "Questions01");
}

// A question file from someone else may name any path as its MIDI file;
// only a bare name in the question folder is looked for.
TEST_F(WindowTest, AMidiFileNamedOutsideTheQuestionFolderIsRefused)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    dir.write("secret.mid", FixtureCourse::midiFile());
    QList<FixtureCourse::Question> questions = FixtureCourse::simpleQuestions("Away", 2);
    // Every question gets this name, as the shuffle decides which one is opened first. The file
    // does exist where the name leads, so the refusal can't come from a missing file.
    for (FixtureCourse::Question& q : questions)
        q.midi = "../secret.mid";
    FixtureCourse::writeQuestionFile(folder(), "Away", questions, true);
    dialogs.choose(folder("ChordQuests/Away.zav")).press(Dialogs::Ok);
    w.Open1->trigger();
    EXPECT_EQ(dialogs.lastMessage().text,
              "The question file names the MIDI file \"../secret.mid\", which is refused: it holds a folder "
              "separator; a question file names only files in its own folder.");
    EXPECT_FALSE(w.mmPlayer->isOpen());
    EXPECT_FALSE(w.mmPlayer->FileName().contains("secret"));
}

TEST_F(WindowTest, AMissingMidiFileOnPrevious)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    next();
    const QString title = w.txtFilename->text();
    const QString earlier = w.QuestAns->Cells(0, w.state.QuestionOrder[0].toInt());
    QFile::remove(folder("ChordQuests/" + earlier));
    dialogs.press(Dialogs::Ok);
    emit w.Previous->clicked();
    processEvents();
    EXPECT_TRUE(dialogs.lastMessage().text.contains(earlier));
    // The step back is made before the MIDI file is opened, so position and item number already
    // show the first question when the opening fails.
    EXPECT_EQ(w.state.OrderPosition, 0);
    EXPECT_EQ(box(w.Items), "1");
    EXPECT_EQ(w.txtFilename->text(), title);  // title and answer steps not reached
    EXPECT_FALSE(w.mmPlayer->isOpen());
}
