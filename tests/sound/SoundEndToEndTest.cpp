// The real program through a real sound server, as a student uses it: on
// an X display of its own (run under xvfb-run), Play clicked with the
// pointer, the server's null sink recorded at its monitor and compared
// with the question's MIDI file. Then the server is stopped and started
// again under the running program. Run once against PulseAudio and once
// against PipeWire's PulseAudio service.

#include "ChildProcess.h"
#include "MonitorRecorder.h"
#include "SoundCheck.h"
#include "SoundFixture.h"
#include "SoundServer.h"
#include "XPointer.h"
#include "XSession.h"
#include "support/FixtureCourse.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using SoundFixture::Audible;
using SoundFixture::StreamName;
using SoundFixture::waitFor;

class SoundEndToEnd : public ::testing::TestWithParam<SoundServer::Kind> {};

} // namespace

TEST_P(SoundEndToEnd, PlayIsHeardAsTheFileAndSurvivesAServerRestart)
{
    const SoundServer::Kind kind = GetParam();
    SoundServer server(kind, SoundFixture::serverFolder(QString::fromLatin1(SoundServer::name(kind)).toLower()));
    VORELLE_START_SOUND_SERVER(server);

    // The program over a course whose questions all play our progression
    // (the program may begin with any of them).
    TestFolder folder;
    const QString program = folder.path(QStringLiteral("vorelle"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORELLE_BIN_DIR "/vorelle"), program)) << "build the program first";
    const QString install = folder.path(QStringLiteral("Zav_Music"));
    const auto questions = FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 2);
    FixtureCourse::writeQuestionFile(install, QStringLiteral("Questions01"), questions);
    const QByteArray midi = SoundFixture::progression();
    for (const auto& q : questions) {
        QFile f(install + QStringLiteral("/ChordQuests/") + q.midi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(midi) == midi.size());
    }
    const MidiFile file = MidiFile::parse(midi, questions.front().midi);

    XSession x;
    XPointer pointer;
    x.watchMaps();
    const QString log = QStringLiteral(VORELLE_SOUND_OUT "/e2e-%1.log").arg(SoundServer::name(kind));
    ChildProcess proc(program, {}, log,
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("PULSE_SERVER"), server.address()}});
    const auto report = [&] { return (proc.describeEnd() + QStringLiteral("; its output ends:\n") + proc.logTail()).toStdString(); };
    const auto w = x.waitForMap(SoundFixture::isMainWindowTitle, Clock::now() + 60s);
    ASSERT_TRUE(w) << "the window did not come up; program " << report();
    // The stream opens, paused, once the sound is loaded.
    EXPECT_TRUE(waitFor([&] { return server.stream(StreamName).has_value(); }, 30s)) << "no stream on the server";
    EXPECT_TRUE(waitFor([&] { auto s = server.stream(StreamName); return s && s->corked; }, 10s))
        << "the stream does not rest before Play";

    // Play, heard at the monitor.
    {
        MonitorRecorder recorder(server.address());
        const QPoint play = SoundFixture::playButton(x, *w);
        const auto pressed = Clock::now();
        pointer.click(play);
        const std::int64_t from = recorder.framesBy(pressed);
        ASSERT_TRUE(waitFor([&] { return recorder.soundAt(from, Audible).has_value(); }, 10s))
            << "nothing was heard after clicking Play at " << play.x() << "," << play.y() << "; program " << report();
        // The song (4 s) ends and the sound dies away; then the stream rests.
        EXPECT_TRUE(waitFor([&] { auto s = server.stream(StreamName); return s && s->corked; }, 30s))
            << "the stream still runs after the song ended";
        const AudioBuffer heard = recorder.recording();
        heard.writeWav(QStringLiteral(VORELLE_SOUND_OUT "/e2e-%1.wav").arg(SoundServer::name(kind)));
        const QStringList problems = SoundCheck::compare(heard, file, from);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    }

    // The server goes away under the program and comes back.
    server.stop();
    std::this_thread::sleep_for(500ms);  // for the program to notice, as a student would take
    ASSERT_TRUE(proc.running()) << "the program ended when the server stopped: " << report();
    VORELLE_START_SOUND_SERVER(server);
    {
        MonitorRecorder recorder(server.address());
        const auto pressed = Clock::now();
        pointer.click(SoundFixture::playButton(x, *w));
        const std::int64_t from = recorder.framesBy(pressed);
        bool boxShown = false;
        const bool heard = waitFor(
            [&] {
                for (const XSession::TopLevel& t : x.topLevels())
                    boxShown = boxShown || (t.viewable && !SoundFixture::isMainWindowTitle(t.title));
                return boxShown || recorder.soundAt(from, Audible).has_value();
            },
            15s);
        EXPECT_TRUE(heard) << "after the restart Play neither sounded nor warned; program " << report();
        std::cout << "after the server restarted, Play " << (boxShown ? "warned" : "sounded") << "\n";
        EXPECT_TRUE(proc.running()) << report();
    }

    x.requestClose(*w);
    const bool ended = proc.waitForExit(Clock::now() + 20s);
    if (!ended) {
        // A box left in front keeps the window: close it and ask again.
        for (const XSession::TopLevel& t : x.topLevels())
            if (t.viewable && !SoundFixture::isMainWindowTitle(t.title))
                x.requestClose(t.id);
        x.requestClose(*w);
    }
    EXPECT_TRUE(ended || proc.waitForExit(Clock::now() + 20s)) << "the program did not end: " << report();
    EXPECT_TRUE(proc.exitedNormallyWithZero()) << report();
}

INSTANTIATE_TEST_SUITE_P(Servers, SoundEndToEnd,
                         ::testing::Values(SoundServer::Kind::PulseAudio, SoundServer::Kind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServer::Kind>& i) {
                             return std::string(SoundServer::name(i.param));
                         });
