#include "playback/FluidApi.h"
#include "playback/PlaybackEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// FluidSynth is opened at run time on the engine's loading thread, and that
// thread waits for the event loop: neither costs the window's start-up.

namespace {

std::string openError(const char* library)
{
    try {
        FluidApi::open(library);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

TEST(FluidApi, ResolvesEveryFunctionOfTheInstalledLibrary)
{
    const FluidApi api = FluidApi::open(FluidApi::DefaultLibrary);
#define VORELLE_EXPECT_RESOLVED(name) EXPECT_NE(api.name, nullptr) << #name;
    VORELLE_FLUID_FUNCTIONS(VORELLE_EXPECT_RESOLVED)
#undef VORELLE_EXPECT_RESOLVED
    // And the pointers are FluidSynth's: a settings object takes a value.
    fluid_settings_t* settings = api.new_fluid_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(api.fluid_settings_setnum(settings, "synth.gain", 0.5), FLUID_OK);
    EXPECT_EQ(api.fluid_settings_setnum(settings, "no.such.setting", 1.0), FLUID_FAILED);
    api.delete_fluid_settings(settings);
}

TEST(FluidApi, NamesWhatCannotBeLoaded)
{
    struct Case {
        const char* library;
        const char* says[2];
    };
    const Case cases[] = {
        {"libvorelle-no-such-library.so.1",
         {"Cannot load the FluidSynth library libvorelle-no-such-library.so.1",
          "install the package libfluidsynth3"}},
        // A library that loads but is not FluidSynth: the first function is missing.
        {"libm.so.6", {"The FluidSynth library libm.so.6 has no function fluid_set_log_function",
                       "FluidSynth 2.3 or newer"}},
    };
    for (const Case& c : cases) {
        const std::string error = openError(c.library);
        for (const char* part : c.says)
            EXPECT_NE(error.find(part), std::string::npos) << c.library << ": " << error;
    }
}

TEST(FluidApi, ProgramsUsingTheEngineDoNotLinkFluidSynth)
{
    // This executable links the playback libraries as the program does.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Core"))) << "ldd listed nothing: " << qPrintable(libraries);
    EXPECT_FALSE(libraries.contains(QStringLiteral("fluidsynth"))) << qPrintable(libraries);
}

TEST(PlaybackEngine, LoadsOnlyOnceTheEventLoopTurns)
{
    PlaybackEngine::Options o;
    o.synth = PlaybackEngine::Synth::None;
    o.output = PlaybackEngine::Output::Silent;
    const qsizetype before = threadCount();
    auto engine = PlaybackEngine::create(o);
    // No thread started and nothing opened while the caller goes on building.
    EXPECT_LE(threadCount(), before);
    EXPECT_EQ(engine->outputName(), QString());
    QTRY_COMPARE(engine->outputName(), QStringLiteral("silent"));
}
