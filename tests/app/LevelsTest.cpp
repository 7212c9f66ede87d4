/*
 * Tests how the window moves between question files: by the next-file button, the Levels menu and
 * the end of a pass. The next file is worked out from the name in the FileName box, so many tests
 * set that text instead of loading the file first. A successful move changes the name, returns to
 * the first question and marks the level, along with its parent when the level sits in a submenu.
 * When there is no file to go to, one message appears and the name and question order stay as they
 * were. Dialog answers are queued before the action that uses them.
 */
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

TEST_F(WindowTest, NextFileNamesAndLevelMarks)
{
    // Writes 77 files, the whole course, so each step below finds its target.
    writeFiles(3, 77, 2);
    TfrmFilePlayer& w = start();
    // The parent is null for a level that stands directly in the Levels menu; otherwise it names
    // the submenu that has to be marked too.
    struct Case { int from; const char* to; const char* level; const char* parent; };
    const Case cases[] = {
        {1, "Questions02", "Level1", nullptr},  {9, "Questions10", "Level5", nullptr},
        {20, "Questions21", "Level9", nullptr}, {24, "Questions25", "Level10", nullptr},
        {44, "Questions45", "Level30", "Level20"}, {57, "Questions58", "Level", "Level21"},
        {76, "Questions77", "Level29", "Level21"},
    };
    for (const auto& c : cases) {
        // Pads the number to two digits, as the file names have it: 9 becomes Questions09, and the
        // step must lead to Questions10.
        TfrmFilePlayer::setBoxText(w.FileName, QStringLiteral("Questions%1").arg(c.from, 2, 10, QLatin1Char('0')));
        // Emitting the signal runs the handler whether or not the button is enabled at that
        // moment.
        emit w.Button1->clicked();
        processEvents();
        EXPECT_EQ(box(w.FileName), c.to) << c.from;
        EXPECT_TRUE(w.isChecked(w.levelItem(c.level))) << c.from;
        if (c.parent) {
            EXPECT_TRUE(w.isChecked(w.levelItem(c.parent))) << c.from;
        }
        // Each new file starts at its first question, whatever position the one before had
        // reached.
        EXPECT_EQ(w.state.OrderPosition, 0);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WindowTest, AfterTheLastFileTheCourseOnlyCongratulates)
{
    writeFiles(3, 2);
    TfrmFilePlayer& w = start();
    // Only two files exist, yet no missing file is reported: the end of the course is recognised
    // from the name before a file is looked for.
    TfrmFilePlayer::setBoxText(w.FileName, "Questions77");
    const QStringList order = w.state.QuestionOrder;
    dialogs.press(Dialogs::Ok);
    emit w.Button1->clicked();
    processEvents();
    EXPECT_EQ(dialogs.lastMessage().text, "Congratulations! That is the last question file.");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Plain);
    EXPECT_EQ(w.state.QuestionOrder, order);
}

TEST_F(WindowTest, NextFileFailures)
{
    // With a single file written, the step from Questions01 to Questions02 has to fail.
    writeFiles(3, 1);
    TfrmFilePlayer& w = start();
    // A file that does not exist.

    TfrmFilePlayer::setBoxText(w.FileName, "Questions01");
    dialogs.press(Dialogs::Ok);
    emit w.Button1->clicked();
    processEvents();
    EXPECT_EQ(dialogs.lastMessage().text, "File not found.");
    // The dialog already holds the path that failed, while the box keeps the file that is still
    // loaded. The two differ after a failure, so the box is the one that tells what is open.
    EXPECT_EQ(w.OpenDialog.fileName, folder("ChordQuests/Questions02.zav"));
    EXPECT_EQ(box(w.FileName), "Questions01");
}

// A set of its own has no next file in the course: one clear message, and
// the set stays as it is, from the button and at the end of a pass.
TEST_F(WindowTest, ASetOutsideTheCourseHasNoNextFile)
{
    writeFiles(3, 3);
    FixtureCourse::writeQuestionFile(folder(), "Week3", FixtureCourse::simpleQuestions("Week3", 2));
    // Its name carries digits where a course file's number stands.
    FixtureCourse::writeQuestionFile(folder(), "ChordSet2024", FixtureCourse::simpleQuestions("ChordSet2024", 2));
    TfrmFilePlayer& w = start();
    for (const char* set : {"Week3", "ChordSet2024"}) {
        // The choice is queued first, because Open asks for it while the command runs.
        dialogs.choose(folder(QStringLiteral("ChordQuests/%1.zav").arg(set)));
        w.Open1->trigger();
        processEvents();
        ASSERT_EQ(box(w.FileName), set);
        // Copied before the attempt, so a reshuffle of the same questions would show up as well as
        // a change of file.
        const QStringList order = w.state.QuestionOrder;
        dialogs.press(Dialogs::Ok);
        emit w.Button1->clicked();
        processEvents();
        EXPECT_EQ(dialogs.lastMessage().text,
                  QStringLiteral("\"%1\" is not a question file of the course, so there is no next question file to "
                                 "open. Choose a level from the Levels menu, or open another set with File > Open.")
                      .arg(set));
        EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Plain);
        EXPECT_EQ(box(w.FileName), set);
        EXPECT_EQ(w.state.QuestionOrder, order);

        // The end of the pass offers the next file: the same message, and
        // the last question stays presented.
        next();
        // No answers the end-of-pass question and goes on to the next file; Ok then closes the
        // message that there is none.
        dialogs.press(Dialogs::No).press(Dialogs::Ok);
        next();
        // The three are the button's message, the end-of-pass question and the repeated message.
        EXPECT_EQ(dialogs.messageTexts().size(), 3);
        EXPECT_TRUE(dialogs.lastMessage().text.contains("no next question file"));
        EXPECT_EQ(box(w.FileName), set);
        EXPECT_EQ(box(w.Items), "2");
        // Empties the record so the count of three holds for the second set too.
        dialogs.clear();
    }
    // Nothing loaded at all.
    TfrmFilePlayer::setBoxText(w.FileName, "");
    dialogs.press(Dialogs::Ok);
    emit w.Button1->clicked();
    processEvents();
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith("No question file is open")) << dialogs.lastMessage().text.toStdString();
    // A course file goes on as before.
    TfrmFilePlayer::setBoxText(w.FileName, "Questions02");
    // A course name in the box is enough to go on, even though the last file opened was a set
    // outside the course.
    emit w.Button1->clicked();
    processEvents();
    EXPECT_EQ(box(w.FileName), "Questions03");
}

TEST_F(WindowTest, LevelItemsAndTheirSubmenus)
{
    writeFiles(3, 77, 2);
    TfrmFilePlayer& w = start();
    w.levelItem("Level30")->trigger();
    EXPECT_EQ(box(w.FileName), "Questions45");
    EXPECT_TRUE(w.isChecked(w.levelItem("Level30")));
    // Level30 lies in the Level20 submenu, so both carry a mark.
    EXPECT_TRUE(w.isChecked(w.levelItem("Level20")));
    EXPECT_FALSE(w.isChecked(w.levelItem("Level1")));
    EXPECT_TRUE(w.levelItem("Level30")->isChecked());  // what the menu shows
    EXPECT_FALSE(w.levelItem("Level1")->isChecked());

    w.levelItem("Level5")->trigger();
    EXPECT_TRUE(w.isChecked(w.levelItem("Level5")));
    // Marks are exclusive within one menu: choosing Level5 clears the Level20 entry beside it but
    // does not reach into that submenu.
    EXPECT_FALSE(w.isChecked(w.levelItem("Level20")));
    EXPECT_TRUE(w.isChecked(w.levelItem("Level30")));  // keeps its mark inside the submenu

    w.levelItem("Level")->trigger();
    EXPECT_EQ(box(w.FileName), "Questions58");
    EXPECT_TRUE(w.isChecked(w.levelItem("Level21")));
}

TEST_F(WindowTest, OnlyLevelOneAndLevelTwentySixEnablePrevious)
{
    writeFiles(3, 77, 2);
    TfrmFilePlayer& w = start();
    // Level1 enables both buttons, Level26 only Previous, the other two neither. Both are disabled
    // before each choice, so an enabled button was enabled by that item and not by the one before.
    for (const char* item : {"Level2", "Level26", "Level27", "Level1"}) {
        w.Previous->setEnabled(false);
        w.NextQuest->setEnabled(false);
        w.levelItem(item)->trigger();
        const bool first = QLatin1String(item) == QLatin1String("Level1");
        const bool previous = first || QLatin1String(item) == QLatin1String("Level26");
        EXPECT_EQ(w.Previous->isEnabled(), previous) << item;
        EXPECT_EQ(w.NextQuest->isEnabled(), first) << item;
    }
}

TEST_F(WindowTest, AFailedLevelLoadChangesNothing)
{
    writeFiles(3, 2);
    TfrmFilePlayer& w = start();
    const QStringList order = w.state.QuestionOrder;
    dialogs.press(Dialogs::Ok);
    w.levelItem("Level9")->trigger();
    EXPECT_EQ(dialogs.lastMessage().text, "File not found.");
    EXPECT_EQ(box(w.FileName), "Questions01");
    // The mark moves only after a successful load, so Level1 keeps it here.
    EXPECT_TRUE(w.isChecked(w.levelItem("Level1")));
    EXPECT_FALSE(w.isChecked(w.levelItem("Level9")));
    EXPECT_EQ(w.state.QuestionOrder, order);
}

TEST_F(WindowTest, ChoosingAMenuItemNeverMovesAMarkByItself)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    // The status item has no handler: choosing it leaves every mark alone.
    w.PlayQuestions->setEnabled(true);
    // A disabled QAction ignores trigger() and this item starts disabled; without the line above,
    // the checks below would pass without testing anything.
    w.PlayQuestions->trigger();
    EXPECT_FALSE(w.PlayQuestions->isChecked());
    EXPECT_TRUE(w.Off1->isChecked());
}
