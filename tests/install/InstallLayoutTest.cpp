// Where the program finds its course and writes the student's files, in the
// build folder and installed; and the window using those folders.

#include "app/InstallLayout.h"
#include "app/WindowFixture.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "playback/TMediaPlayer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(InstallLayout, BuildFolderAndInstalledLayouts)
{
    TestFolder dir;
    const QString user = dir.path(QStringLiteral("home/.local/share/Vorelle"));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("build/bin/Zav_Music"))));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("usr/bin"))));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("odd/bin"))));
    // A file named Zav_Music is no course folder.
    dir.write(QStringLiteral("odd/bin/Zav_Music"), "not a folder");

    struct Case {
        const char* appDir;
        bool installed;
        const char* data;
        const char* userFolder;  // null: the user's data folder
    } const cases[] = {
        {"build/bin", false, "build/bin/Zav_Music", "build/bin/Zav_Music"},
        {"build/bin/", false, "build/bin/Zav_Music", "build/bin/Zav_Music"},
        {"usr/bin", true, "usr/share/vorelle", nullptr},
        {"odd/bin", true, "odd/share/vorelle", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appDir);
        const InstallLayout l = InstallLayout::forExecutable(dir.path(QString::fromLatin1(c.appDir)), user);
        EXPECT_EQ(l.installed, c.installed);
        EXPECT_EQ(l.dataFolder, QDir::cleanPath(dir.path(QString::fromLatin1(c.data))));
        EXPECT_EQ(l.userFolder, c.userFolder ? QDir::cleanPath(dir.path(QString::fromLatin1(c.userFolder))) : user);
        // The record is the student's own even where the score files are shared.
        EXPECT_EQ(l.privateFolder, user);
    }
    EXPECT_EQ(InstallLayout::questionFolder(dir.path(QStringLiteral("usr/share/vorelle/"))),
              QDir::cleanPath(dir.path(QStringLiteral("usr/share/vorelle"))) + QStringLiteral("/ChordQuests/"));
}

TEST(InstallLayout, TheUserFolderFollowsXdgDataHomeWhateverTheApplicationsName)
{
    TestFolder dir;
    const ScopedEnv data("XDG_DATA_HOME", dir.path(QStringLiteral("data")).toLocal8Bit());
    const QString before = QCoreApplication::applicationName();
    // The teachers' command runs under a name of its own and must still
    // write where the program reads.
    for (const QString& name : {QStringLiteral("Vorelle"), QStringLiteral("vorelle-questions"), QString()}) {
        QCoreApplication::setApplicationName(name);
        EXPECT_EQ(InstallLayout::userDataFolder(), dir.path(QStringLiteral("data/Vorelle"))) << name.toStdString();
    }
    QCoreApplication::setApplicationName(before);
}

// A relative XDG_DATA_HOME would put score files wherever the program was
// started, and an unset HOME made root's run write under "/": the first is
// ignored, the second replaced by the account's home folder.
TEST(InstallLayout, TheUserFolderIsAlwaysAnAbsolutePathUnderAHomeFolder)
{
    const struct passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const QString accountHome = QDir::cleanPath(QFile::decodeName(account->pw_dir));
    TestFolder dir;
    const QByteArray home = QFile::encodeName(dir.path(QStringLiteral("home")));
    const struct {
        const char* data;  // null: unset
        const char* home;  // null: unset
        QString expected;
    } cases[] = {
        {"relative/data", home.constData(), dir.path(QStringLiteral("home/.local/share/Vorelle"))},
        {"", home.constData(), dir.path(QStringLiteral("home/.local/share/Vorelle"))},
        {nullptr, nullptr, accountHome + QStringLiteral("/.local/share/Vorelle")},
        {nullptr, "", accountHome + QStringLiteral("/.local/share/Vorelle")},
        {"data", "home", accountHome + QStringLiteral("/.local/share/Vorelle")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.data ? c.data : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        const ScopedEnv data("XDG_DATA_HOME", c.data ? QByteArray(c.data) : QByteArray());
        const ScopedEnv homeVar("HOME", c.home ? QByteArray(c.home) : QByteArray());
        if (!c.data)
            qunsetenv("XDG_DATA_HOME");
        if (!c.home)
            qunsetenv("HOME");
        if (accountHome == u"/" && !c.home) {
            EXPECT_EQ(InstallLayout::userDataFolder(), QString()) << "no home folder is known";
            continue;
        }
        EXPECT_EQ(InstallLayout::userDataFolder(), c.expected);
    }
}

TEST(InstallLayout, TheUsersFolderIsMadeForTheUserAloneAndNoFolderIsAClearError)
{
    TestFolder dir;
    const QString user = dir.path(QStringLiteral("home/.local/share/Vorelle"));
    InstallLayout::makeFolder(user);
    for (const QString& made : {user, dir.path(QStringLiteral("home/.local"))}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u) << made.toStdString();
    }
    try {
        InstallLayout::makeFolder(QString());
        FAIL() << "made a folder with no name";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("HOME is not set"), std::string::npos) << e.what();
    }
}

TEST(InstallLayout, MakeFolderCreatesTheWholePathOrNamesTheFolderItCannotMake)
{
    TestFolder dir;
    const QString deep = dir.path(QStringLiteral("a/b/Vorelle"));
    InstallLayout::makeFolder(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    InstallLayout::makeFolder(deep);  // already there

    dir.write(QStringLiteral("file"), "x");
    const QString blocked = dir.path(QStringLiteral("file/Vorelle"));
    try {
        InstallLayout::makeFolder(blocked);
        FAIL() << "no error for a folder under a file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(blocked), -1) << e.what();
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(dir.path("file") + " is not a folder"), -1) << e.what();
    }
}

// The window over an installed layout: the course in one folder, the
// student's files in another that does not exist yet.
class UserFolderTest : public WindowTest {
protected:
    void SetUp() override
    {
        userFolder = dir.path(QStringLiteral("home/.local/share/Vorelle"));
        writeFiles();
    }
};

TEST_F(UserFolderTest, AScoreFileGoesToTheUsersFolderMadeOnFirstUse)
{
    start();
    ASSERT_FALSE(QFileInfo::exists(userFolder));
    // Prepare Quiz for a student without a file, continuing a test: the
    // empty score file is written at once.
    dialogs.type(QStringLiteral("ada")).type(QStringLiteral("6")).press(Dialogs::No).press(Dialogs::Ok);
    window->PrepareQuiz->trigger();
    processEvents();
    EXPECT_TRUE(QFileInfo(userFolder + QStringLiteral("/ada.rtf")).isFile());
    EXPECT_FALSE(QFileInfo::exists(folder(QStringLiteral("ada.rtf"))));

    // The help is still the installed one.
    window->ProgramHelp->trigger();
    EXPECT_EQ(openedDocuments, QStringList{folder(QStringLiteral("Chord Help.pdf"))});
}

TEST_F(UserFolderTest, AScoreFileThatCannotBeWrittenIsReportedWithTheFolder)
{
    dir.write(QStringLiteral("home"), "a file where the home folder should be");
    start();
    dialogs.type(QStringLiteral("ada")).type(QStringLiteral("6")).press(Dialogs::No).press(Dialogs::Ok);
    window->PrepareQuiz->trigger();
    processEvents();
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(dialogs.lastMessage().text.contains(userFolder)) << dialogs.lastMessage().text.toStdString();
    dialogs.clear();
}

TEST_F(UserFolderTest, AnOwnSetOpenedWithFileOpenPlaysItsMidiFromTheUsersFolder)
{
    FixtureCourse::writeQuestionFile(userFolder, QStringLiteral("Mine"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Mine"), 2));
    start();
    // The course's own question plays from the course.
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(folder(QStringLiteral("ChordQuests/Questions01-"))))
        << window->mmPlayer->FileName().toStdString();

    dialogs.choose(userFolder + QStringLiteral("/ChordQuests/Mine.zav"));
    window->Open1->trigger();
    processEvents();
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(userFolder + QStringLiteral("/ChordQuests/Mine-")))
        << window->mmPlayer->FileName().toStdString();
    EXPECT_GT(window->mmPlayer->Length(), 0);
    // No error box: the file was found and opened.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(UserFolderTest, ASetHandedOutInASharedFolderPlaysTheMidiFilesBesideIt)
{
    // Written with --folder into a class folder: a set of the same name in
    // the student's own sets must not stand in for it.
    const QString shared = dir.path(QStringLiteral("class/ChordQuests"));
    FixtureCourse::writeQuestionFile(dir.path(QStringLiteral("class")), QStringLiteral("Class1"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Class1"), 2));
    FixtureCourse::writeQuestionFile(userFolder, QStringLiteral("Class1"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Class1"), 2));
    start();
    dialogs.choose(shared + QStringLiteral("/Class1.zav"));
    window->Open1->trigger();
    processEvents();
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(shared + QStringLiteral("/Class1-")))
        << window->mmPlayer->FileName().toStdString();
    EXPECT_TRUE(window->mmPlayer->isOpen());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    // The next question too, and after Previous.
    next();
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(shared)) << window->mmPlayer->FileName().toStdString();
    // A course level loaded again plays from the course.
    window->levelItem(QStringLiteral("Level1"))->trigger();
    processEvents();
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(folder(QStringLiteral("ChordQuests/Questions01-"))))
        << window->mmPlayer->FileName().toStdString();
}

TEST_F(UserFolderTest, FileOpenOffersOwnSetsAsAPlaceAndStartsThereOnceThereAreSets)
{
    start();
    const QString own = userFolder + QStringLiteral("/ChordQuests");
    const QString course = folder(QStringLiteral("ChordQuests"));
    dialogs.cancel().press(Dialogs::Ok);
    window->Open1->trigger();
    ASSERT_EQ(dialogs.shown().front().what, ScriptedDialogs::Shown::What::OpenFile);
    Dialogs::OpenFile asked = dialogs.shown().front().open;
    EXPECT_EQ(asked.initialFolder, course) << "no sets of one's own yet";
    ASSERT_EQ(asked.places.size(), 2);
    EXPECT_EQ(asked.places[0].folder, own);
    EXPECT_EQ(asked.places[0].name, "My question sets");
    EXPECT_EQ(asked.places[1].folder, course) << "the course stays one click away";

    FixtureCourse::writeQuestionFile(userFolder, QStringLiteral("Week3"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Week3"), 2));
    dialogs.clear();
    dialogs.cancel().press(Dialogs::Ok);
    window->Open1->trigger();
    EXPECT_EQ(dialogs.shown().front().open.initialFolder, own);
}

// The second course plays from the course, and its next file is the
// course's, whatever a file of the same name in one's own sets may hold.
TEST_F(UserFolderTest, TheSecondCourseComesFromTheCourse)
{
    for (const char* base : {"Figured 01", "Figured 02"})
        FixtureCourse::writeQuestionFile(folder(), QLatin1String(base),
                                         FixtureCourse::simpleQuestions(QLatin1String(base), 2));
    FixtureCourse::writeQuestionFile(userFolder, QStringLiteral("Figured 02"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Mine"), 5));
    start();
    window->levelItem(QStringLiteral("Figured1"))->trigger();
    processEvents();
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(folder(QStringLiteral("ChordQuests/Figured 01-"))))
        << window->mmPlayer->FileName().toStdString();
    emit window->Button1->clicked();
    processEvents();
    EXPECT_EQ(box(window->FileName), "Figured 02");
    EXPECT_EQ(window->OpenDialog.fileName, folder(QStringLiteral("ChordQuests/Figured 02.zav")));
    EXPECT_EQ(window->QuestAns->RowCount(), 2);
    EXPECT_TRUE(window->mmPlayer->FileName().startsWith(folder(QStringLiteral("ChordQuests/Figured 02-"))))
        << window->mmPlayer->FileName().toStdString();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}
