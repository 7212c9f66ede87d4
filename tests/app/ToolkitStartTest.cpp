// The toolkit as the program starts it. This executable is run with toolkit
// options on its command line and scaling settings in its environment (see
// CMakeLists.txt beside it), none of which may reach the window.
#include "app/TfrmFilePlayer.h"
#include "app/ToolkitStart.h"
#include "controls/Gradbtn.h"
#include "playback/PlaybackEngine.h"
#include "support/FixtureCourse.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// What this process was started with, before the start-up cleared it.
QStringList givenArguments;
QByteArray givenScaleFactor;

}  // namespace

TEST(ToolkitStart, TheToolkitSeesOnlyTheProgramsName)
{
    ASSERT_TRUE(givenArguments.contains(QStringLiteral("-reverse"))) << "run this test with -reverse";
    EXPECT_EQ(QCoreApplication::arguments().size(), 1);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    ToolkitStart other("/opt/x/vorelle");
    EXPECT_EQ(other.argc(), 1);
    EXPECT_STREQ(other.argv()[0], "/opt/x/vorelle");
    EXPECT_EQ(other.argv()[1], nullptr);
}

TEST(ToolkitStart, ScalingSettingsAreRemoved)
{
    ASSERT_EQ(givenScaleFactor, "1.5") << "run this test with QT_SCALE_FACTOR=1.5";
    for (const QByteArray& name : ToolkitStart::scalingVariables()) {
        if (name == "QT_ENABLE_HIGHDPI_SCALING")
            EXPECT_EQ(qgetenv(name.constData()), "0");
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet(name.constData())) << name.constData();
    }
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

TEST(ToolkitStart, TheWindowIsNeitherMirroredNorScaled)
{
    TestFolder dir;
    FixtureCourse::writeQuestionFile(dir.path(), QStringLiteral("Questions01"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 2));
    ScriptedDialogs dialogs;
    TfrmFilePlayer::Options o;
    o.installFolder = dir.path();
    o.dialogs = &dialogs;
    o.engine = PlaybackEngine::createManual();
    TfrmFilePlayer window(std::move(o));
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.devicePixelRatio(), 1.0);
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    // Reset Scoring stands at the right, where the layout puts it, scaled
    // with the (maximized) client area.
    const int clientWidth = window.centralWidget()->width();
    EXPECT_EQ(window.GradButton14->mapTo(window.centralWidget(), QPoint(0, 0)).x(),
              qRound(528.0 * clientWidth / TfrmFilePlayer::kDesignWidth));
    EXPECT_TRUE(dialogs.shown().empty());
    window.close();
}

int main(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        givenArguments << QString::fromLocal8Bit(argv[i]);
    givenScaleFactor = qgetenv("QT_SCALE_FACTOR");
    ::testing::InitGoogleTest(&argc, argv);
    ToolkitStart::neutraliseScaling();
    ToolkitStart toolkit(argv[0]);
    QApplication app(toolkit.argc(), toolkit.argv());
    return RUN_ALL_TESTS();
}
