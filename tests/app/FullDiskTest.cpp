// Score files on a file system with no byte left: every command that writes
// one shows the error and leaves the student's file and the folder's hidden
// listing exactly as they were.

#include "SmallFileSystem.h"
#include "WindowFixture.h"
#include "progress/ProgressLink.h"
#include "quiz/FileAttributes.h"
#include "quiz/ScoreFile.h"

#include <QAction>
#include <QFile>

namespace {

class FullDiskTest : public WindowTest {
protected:
    // True in the run inside the small file system; the first run starts
    // that one and reports its result.
    static bool insideSmallFileSystem()
    {
        if (!SmallFileSystem::mountPoint().isEmpty())
            return true;
        SmallFileSystem::runCurrentTestInside(QStringLiteral("2m"));
        return false;
    }

    // Anna's file from a finished quiz, hidden and read-only like another
    // student's file listed beside it; then the file system fills up.
    void startWithAnnasFileOnAFullDisk()
    {
        ASSERT_TRUE(folder().startsWith(SmallFileSystem::mountPoint())) << folder().toStdString();
        writeFiles(8);
        ScoreFile::setAttributes(dir.write("zed.rtf", "{\\rtf1 zed}"), true, true);
        start();
        dialogs.type("anna").type("1").press(Dialogs::Yes).press(Dialogs::Ok);
        window->PrepareQuiz->trigger();
        play();
        dialogs.press(Dialogs::No);
        check();
        ASSERT_TRUE(FileAttributes::isHidden(annasFile()));
        annaBefore = dir.read("anna.rtf");
        listingBefore = dir.read(".hidden");
        ASSERT_FALSE(annaBefore.isEmpty());
        dialogs.clear();
        // The progress record writes on a thread of its own; its journal,
        // removed when it is done, must not free room after the fill.
        window->progress().recorderWaitMs = -1;
        ASSERT_TRUE(window->progress().flush());
        SmallFileSystem::fill(SmallFileSystem::mountPoint());
    }

    QString annasFile() const { return folder("anna.rtf"); }
    static QString noSpace(const QString& path)
    {
        return QStringLiteral("Cannot create file \"%1\". No space left on device.").arg(path);
    }
    void expectErrorBox(const QString& path)
    {
        ASSERT_FALSE(dialogs.messageTexts().isEmpty());
        EXPECT_EQ(dialogs.lastMessage().kind, Dialogs::Kind::Error);
        EXPECT_EQ(dialogs.lastMessage().caption, "Vorelle");
        EXPECT_EQ(dialogs.lastMessage().text.toStdString(), noSpace(path).toStdString());
    }
    void expectNothingChanged()
    {
        EXPECT_EQ(dir.read("anna.rtf"), annaBefore);
        EXPECT_EQ(dir.read(".hidden"), listingBefore);
    }

    QByteArray annaBefore;
    QByteArray listingBefore;
};

TEST_F(FullDiskTest, ReviewAndPrintShowTheErrorAndKeepTheFile)
{
    if (!insideSmallFileSystem())
        return;
    ASSERT_NO_FATAL_FAILURE(startWithAnnasFileOnAFullDisk());

    // Closing the Scores window writes the file back.
    dialogs.type("anna").closeModal().press(Dialogs::Ok);
    window->ViewScores->trigger();
    expectErrorBox(annasFile());
    expectNothingChanged();

    // Printing writes it in the shown font first; the command ends there.
    dialogs.clear();
    dialogs.type("anna").press(Dialogs::Ok);
    window->PrintScores1->trigger();
    expectErrorBox(annasFile());
    EXPECT_FALSE(dialogs.messageTexts().contains("Ready to print scores?"));
    expectNothingChanged();
}

TEST_F(FullDiskTest, AQuizWhoseResultCannotBeStoredEndsWithTheError)
{
    if (!insideSmallFileSystem())
        return;
    ASSERT_NO_FATAL_FAILURE(startWithAnnasFileOnAFullDisk());

    // A continued test: the summary line cannot be written.
    dialogs.type("anna").type("1").press(Dialogs::No).press(Dialogs::Ok);
    window->PrepareQuiz->trigger();
    play();
    dialogs.press(Dialogs::Ok);
    check();
    expectErrorBox(annasFile());
    EXPECT_FALSE(dialogs.messageTexts().contains("END OF QUIZ. Do you wish to review score?"));
    expectNothingChanged();

    // A continued test for a new name cannot start its empty file.
    window->Off1->trigger();
    dialogs.clear();
    dialogs.type("newbie").type("1").press(Dialogs::No).press(Dialogs::Ok);
    window->PrepareQuiz->trigger();
    expectErrorBox(folder("newbie.rtf"));
    EXPECT_FALSE(QFile::exists(folder("newbie.rtf")));
    expectNothingChanged();
}

}
