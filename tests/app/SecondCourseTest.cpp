// The second course in the Levels menu: its submenu after the first
// course's items, its level items, its marks and its next-file step.
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/impgrid.h"
#include "course/FiguredLevelTable.h"
#include "questions/LevelTable.h"
#include "questions/SecondCourseMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString figured(int n) { return FiguredLevelTable::fileBase(n); }
// Each file's titles name it, so that a test sees which file is presented.
QString titleOf(int n) { return QStringLiteral("C  Maj  ") + figured(n); }

}

class SecondCourseTest : public WindowTest {
protected:
    // The first course's first files and the whole second course, each file
    // of `perFile` questions.
    void writeBothCourses(int perFile = 2)
    {
        writeFiles();
        for (int n = 1; n <= FiguredLevelTable::fileCount(); ++n)
            FixtureCourse::writeQuestionFile(
                folder(), figured(n),
                FixtureCourse::simpleQuestions(figured(n), perFile, {"I", "V", "I", "V", "I", "V", "IV", "I"}, titleOf(n)));
    }
    bool marked(const TfrmFilePlayer& w, const char* item) const { return w.isChecked(w.levelItem(item)); }
    void nextFile()
    {
        emit window->Button1->clicked();
        processEvents();
    }
};

TEST(SecondCourseMenu, TheItemsToCheckForAFileName)
{
    const QStringList none;
    struct Case { const char* box; QStringList items; };
    const Case cases[] = {
        {"Figured 01", {"Figured1", "SecondCourse"}},  {"Figured 03", {"Figured1", "SecondCourse"}},
        {"Figured 04", {"Figured2", "SecondCourse"}},  {"Figured 16", {"Figured5", "SecondCourse"}},
        {"Figured 17", {"Figured6", "SecondCourse"}},  {"Figured 47", {"Figured15", "SecondCourse"}},
        // Not a file of the second course: the first course's rule decides.
        {"Figured 48", none}, {"Figured 00", none}, {"Figured 7", none}, {"Figured01", none},
        {"figured 01", none}, {"Figured 01 ", none}, {"Questions07", none}, {"", none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondCourseMenu::itemsToCheck(QString::fromLatin1(c.box)), c.items) << c.box;
}

TEST_F(SecondCourseTest, TheSubmenuComesAfterTheFirstCoursesItems)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    const auto top = w.Levels->actions();
    ASSERT_EQ(top.size(), 22);
    // The first course's items in their order: nineteen levels, then its two submenus.
    EXPECT_EQ(top[0], w.levelItem("Level1"));
    EXPECT_EQ(top[0]->text(), "I, V");
    EXPECT_EQ(top[18], w.levelItem("Level19"));
    EXPECT_EQ(top[19], w.Level20->menuAction());
    EXPECT_EQ(top[20], w.Level21->menuAction());
    EXPECT_EQ(top[21], w.SecondCourse->menuAction());
    EXPECT_EQ(w.SecondCourse->title(), "Second Course");
    EXPECT_EQ(top[21], w.levelItem("SecondCourse"));

    const auto items = w.SecondCourse->actions();
    const auto levels = FiguredLevelTable::levels();
    ASSERT_EQ(items.size(), qsizetype(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(items[qsizetype(i)]->objectName(), levels[i].item);
        EXPECT_EQ(items[qsizetype(i)]->text(), QString::fromUtf8(levels[i].caption));
        EXPECT_EQ(items[qsizetype(i)], w.levelItem(levels[i].item));
        EXPECT_TRUE(items[qsizetype(i)]->isCheckable());
    }
    EXPECT_EQ(items[6]->text(), "viio6 and viio7");
    EXPECT_FALSE(w.SecondCourse->menuAction()->isChecked());
}

TEST_F(SecondCourseTest, AnItemLoadsItsLevelsFirstFileAndMarksIt)
{
    writeBothCourses(3);
    TfrmFilePlayer& w = start();
    struct Case { const char* item; int file; };
    for (const Case& c : {Case{"Figured1", 1}, Case{"Figured5", 13}, Case{"Figured15", 45}, Case{"Figured2", 4}}) {
        // The question file's own steps: the order restarts, the answer row empties.
        w.state.OrderPosition = 2;
        pressChord(4);
        w.levelItem(c.item)->trigger();
        processEvents();
        EXPECT_EQ(box(w.FileName), figured(c.file)) << c.item;
        EXPECT_EQ(w.QuestAns->RowCount(), 3) << c.item;
        EXPECT_EQ(w.state.OrderPosition, 0) << c.item;
        EXPECT_EQ(box(w.Items), "1") << c.item;
        EXPECT_TRUE(answerRow().join(QString()).trimmed().isEmpty()) << c.item;
        EXPECT_TRUE(w.txtFilename->text().startsWith(titleOf(c.file) + " #")) << c.item;
        EXPECT_EQ(w.mmPlayer->FileName(),
                  folder(QStringLiteral("ChordQuests/%1-%2.mid").arg(figured(c.file)).arg(w.state.CurrentRow)))
            << c.item;
        EXPECT_TRUE(marked(w, c.item)) << c.item;
        EXPECT_TRUE(marked(w, "SecondCourse")) << c.item;
        EXPECT_FALSE(marked(w, "Level1")) << c.item;
        EXPECT_TRUE(w.levelItem(c.item)->isChecked()) << c.item;  // what the menu shows
    }
    EXPECT_FALSE(marked(w, "Figured1"));  // one level of the submenu at a time

    // A first-course level takes the top menu's mark back; the submenu's
    // level keeps its own, as the first course's submenus do.
    w.levelItem("Level1")->trigger();
    EXPECT_EQ(box(w.FileName), "Questions01");
    EXPECT_FALSE(marked(w, "SecondCourse"));
    EXPECT_TRUE(marked(w, "Figured2"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messageTexts().join("; ").toStdString();
}

// As the first course's levels but Level1 and Level26: the buttons stay as
// they were (a quiz being prepared keeps Previous disabled).
TEST_F(SecondCourseTest, AnItemLeavesPreviousAndNextAsTheyAre)
{
    writeBothCourses();
    TfrmFilePlayer& w = start();
    w.Previous->setEnabled(false);
    w.NextQuest->setEnabled(false);
    w.levelItem("Figured1")->trigger();
    EXPECT_FALSE(w.Previous->isEnabled());
    EXPECT_FALSE(w.NextQuest->isEnabled());
}

TEST_F(SecondCourseTest, AFailedLoadChangesNothing)
{
    writeBothCourses();
    ASSERT_TRUE(QFile::remove(folder("ChordQuests/Figured 04.zav")));
    TfrmFilePlayer& w = start();
    w.levelItem("Figured1")->trigger();
    const QStringList order = w.state.QuestionOrder;
    dialogs.press(Dialogs::Ok);
    w.levelItem("Figured2")->trigger();
    EXPECT_EQ(dialogs.lastMessage().text, "File not found.");
    EXPECT_EQ(box(w.FileName), "Figured 01");
    EXPECT_TRUE(marked(w, "Figured1"));
    EXPECT_FALSE(marked(w, "Figured2"));
    EXPECT_EQ(w.state.QuestionOrder, order);
}

TEST_F(SecondCourseTest, NextQuestionFileFollowsTheSecondCourse)
{
    writeBothCourses();
    TfrmFilePlayer& w = start();
    struct Case { int from; int to; const char* level; };
    const Case cases[] = {
        {1, 2, "Figured1"},   {3, 4, "Figured2"},    {9, 10, "Figured4"},  {16, 17, "Figured6"},
        {34, 35, "Figured12"}, {44, 45, "Figured15"}, {46, 47, "Figured15"},
    };
    for (const Case& c : cases) {
        TfrmFilePlayer::setBoxText(w.FileName, figured(c.from));
        w.state.OrderPosition = 1;
        nextFile();
        EXPECT_EQ(box(w.FileName), figured(c.to)) << c.from;
        EXPECT_EQ(w.state.CurrentFileBase, figured(c.to)) << c.from;
        EXPECT_EQ(w.OpenDialog.fileName, folder(QStringLiteral("ChordQuests/%1.zav").arg(figured(c.to)))) << c.from;
        EXPECT_TRUE(w.txtFilename->text().startsWith(titleOf(c.to) + " #")) << c.from;
        EXPECT_EQ(w.state.OrderPosition, 0) << c.from;
        EXPECT_TRUE(marked(w, c.level)) << c.from;
        EXPECT_TRUE(marked(w, "SecondCourse")) << c.from;
        // "Figured 10" has a "1" and "Figured 35" a "3" where a first-course
        // number stands: no first-course level is marked for them.
        for (const char* first : {"Level1", "Level5", "Level9", "Level21", "Level20"})
            EXPECT_FALSE(marked(w, first)) << c.from << " " << first;
    }
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messageTexts().join("; ").toStdString();

    // The first course goes on as before, and takes the top menu's mark back.
    TfrmFilePlayer::setBoxText(w.FileName, "Questions01");
    nextFile();
    EXPECT_EQ(box(w.FileName), "Questions02");
    EXPECT_TRUE(marked(w, "Level1"));
    EXPECT_FALSE(marked(w, "SecondCourse"));
}

TEST_F(SecondCourseTest, AfterItsLastFileTheCourseOnlyCongratulates)
{
    writeBothCourses();
    TfrmFilePlayer& w = start();
    w.levelItem("Figured15")->trigger();
    nextFile();
    nextFile();
    ASSERT_EQ(box(w.FileName), "Figured 47");
    const QStringList order = w.state.QuestionOrder;
    const QString title = w.txtFilename->text();
    dialogs.press(Dialogs::Ok);
    nextFile();
    EXPECT_EQ(dialogs.lastMessage().text, "Congratulations! That is the last question file of the second course.");
    EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Plain);
    EXPECT_EQ(box(w.FileName), "Figured 47");
    EXPECT_EQ(w.state.QuestionOrder, order);
    EXPECT_EQ(w.txtFilename->text(), title);
    EXPECT_TRUE(marked(w, "Figured15"));

    // The end of the pass goes on to no file either: the last question stays.
    next();
    const QString last = w.txtFilename->text();
    dialogs.press(Dialogs::No).press(Dialogs::Ok);
    next();
    EXPECT_EQ(dialogs.messageTexts().size(), 3);
    EXPECT_EQ(dialogs.lastMessage().text, "Congratulations! That is the last question file of the second course.");
    EXPECT_EQ(box(w.FileName), "Figured 47");
    EXPECT_EQ(box(w.Items), "2");
    EXPECT_EQ(w.txtFilename->text(), last);
}

TEST_F(SecondCourseTest, TheEndOfAPassGoesOnToTheNextFileOfTheCourse)
{
    writeBothCourses();
    TfrmFilePlayer& w = start();
    w.levelItem("Figured1")->trigger();
    TfrmFilePlayer::setBoxText(w.FileName, "Figured 03");  // the level's last file
    next();
    dialogs.press(Dialogs::No);
    next();
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(box(w.FileName), "Figured 04");
    EXPECT_TRUE(marked(w, "Figured2"));
    EXPECT_EQ(box(w.Items), "1");
}

// File > Open marks the level of a second-course file, wherever its number
// stands in the name.
TEST_F(SecondCourseTest, OpenMarksTheLevelOfTheFile)
{
    writeBothCourses();
    TfrmFilePlayer& w = start();
    struct Case { int file; const char* level; };
    for (const Case& c : {Case{7, "Figured3"}, Case{10, "Figured4"}, Case{38, "Figured13"}}) {
        dialogs.choose(folder(QStringLiteral("ChordQuests/%1.zav").arg(figured(c.file))));
        w.Open1->trigger();
        processEvents();
        EXPECT_EQ(box(w.FileName), figured(c.file));
        EXPECT_TRUE(marked(w, c.level)) << c.file;
        EXPECT_TRUE(marked(w, "SecondCourse")) << c.file;
        for (const char* first : {"Level1", "Level5", "Level20", "Level21", "Level27"})
            EXPECT_FALSE(marked(w, first)) << c.file << " " << first;
    }
    nextFile();
    EXPECT_EQ(box(w.FileName), "Figured 39");
}
