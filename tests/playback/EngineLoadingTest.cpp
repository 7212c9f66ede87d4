#include "playback/FluidApi.h"
#include "playback/PlaybackEngine.h"

#include "SmfBuilder.h"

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

TEST(PlaybackEngine, SongOpenedWhileLoadingHasItsProgramsReadBeforePlay)
{
    // Channel 2 on the strings (48), channel 10 on the drum kit; what the
    // second song asks for is what is held, the first song's flute is not.
    SmfTrack first;
    first.program(0, 0, 73).noteOn(0, 0, 60, 80).noteOff(480, 0, 60).end();
    SmfTrack second;
    second.program(0, 1, 48).noteOn(0, 1, 60, 80).noteOn(0, 9, 36, 80).noteOff(480, 1, 60).noteOff(0, 9, 36).end();
    PlaybackEngine::Options o;
    o.output = PlaybackEngine::Output::Manual;
    o.effects = false;
    auto engine = PlaybackEngine::create(o);
    ASSERT_FALSE(engine->loadedPrograms()) << "the loading thread waits for the event loop";
    engine->open(MidiFile::parse(smfFile(0, 480, {first}), QStringLiteral("first.mid")));
    engine->open(MidiFile::parse(smfFile(0, 480, {second}), QStringLiteral("second.mid")));
    engine->waitUntilReady();

    const auto loaded = engine->loadedPrograms();
    ASSERT_TRUE(loaded);
    const ChannelProgram none{-2, -2, -2};
    EXPECT_EQ((*loaded)[1], (ChannelProgram{0, 0, 48}));
    EXPECT_EQ((*loaded)[9].program, 0) << "the standard drum kit";
    EXPECT_EQ((*loaded)[0], none) << "the second song has no notes on channel 1";
    for (int ch : {2, 8, 10, 15})
        EXPECT_EQ((*loaded)[std::size_t(ch)], none) << "channel " << ch + 1;
}
