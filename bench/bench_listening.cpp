// The listening aids' figures:
//  - building their songs in memory from a question of the built course:
//    the key's cadence, a chord pair, one bar (goal at most 1 ms each);
//  - double-click on a bar of the solution row to its first sound at the
//    monitor of a sound server of our own (scripts/start-pulse.sh, a null
//    sink), through the main window on the offscreen platform and the
//    program's engine, as bench_sound measures Play (goal: median at most
//    10 ms, as Play).
//   build/bin/bench_listening [presses]

#include "AnswerAll.h"
#include "MonitorRecorder.h"
#include "SoundFixture.h"
#include "SoundServer.h"
#include "TimeToSound.h"

#include "app/Dialogs.h"
#include "app/TfrmFilePlayer.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "playback/BarExcerpt.h"
#include "playback/ListeningSongs.h"
#include "playback/PlaybackEngine.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::vector<double> timed(int runs, const std::function<void()>& work)
{
    std::vector<double> out;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        work();
        out.push_back(ms(Clock::now() - t0));
    }
    return out;
}

void building(const QString& questionPath)
{
    const MidiFile question = MidiFile::load(questionPath);
    const auto key = ChordTables::Key::C;
    std::printf("building in memory from %s (goal: at most 1 ms each):\n", qPrintable(questionPath));
    TimeToSound::print("the key's cadence, with the setting", timed(500, [&] {
                           ListeningSongs::cadence(ListeningSongs::settingAt(question, 0, key), false);
                       }), "runs");
    TimeToSound::print("a chord pair, with the setting", timed(500, [&] {
                           ListeningSongs::chordPair({2, Harmony::Quality::Major}, {2, Harmony::Quality::Minor},
                                                     ListeningSongs::settingAt(question, 3, key));
                       }), "runs");
    TimeToSound::print("one bar cut from the question", timed(500, [&] { BarExcerpt::cut(question, 3); }), "runs");
    TimeToSound::print("reading the question's file", timed(500, [&] { MidiFile::load(questionPath); }), "runs");
}

void doubleClickToSound(const SoundServer& server, int presses)
{
    MonitorRecorder recorder(server.address());
    const auto engine = TimeToSound::serverEngine();
    if (!engine)
        return;
    AnswerAll dialogs;
    QTemporaryDir scratch;  // the check's record, never a real student's
    TfrmFilePlayer::Options w;
    w.installFolder = QStringLiteral(VORELLE_INSTALL_DIR);
    w.privateFolder = scratch.path();
    w.dialogs = &dialogs;
    w.engine = engine;
    w.openDocument = [](const QString&) { return true; };
    TfrmFilePlayer window(std::move(w));
    window.show();
    QApplication::processEvents();
    window.ShowAns->Click();
    QApplication::processEvents();
    building(window.mmPlayer->FileName());

    std::printf("double-click on a bar of the solution row -> sound (period %d frames = %.2f ms; goal: heard\n"
                "  median <= 10 ms, as Play):\n",
                engine->periodFrames(), 1000.0 * engine->periodFrames() / engine->sampleRate());
    const TimeToSound::Times times = TimeToSound::measure(
        *engine, recorder, presses, [&] { window.mmPlayer->Stop(); },
        [&](int i) {
            const QRect cell = window.DisplayAns->CellRect(i % 7, 0);
            QTest::mouseDClick(window.DisplayAns, Qt::LeftButton, {}, cell.center());
            QApplication::processEvents();  // the aid runs once the grid has taken the press
        });
    if (times.stuck)
        std::printf("  the stream did not come to rest\n");
    TimeToSound::print("double-click -> first audible block", times.rendered);
    TimeToSound::print("double-click -> sound at the monitor", times.heard);
    if (times.missed)
        std::printf("  %d presses were not heard within 3 s\n", times.missed);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    SoundServer server(SoundServer::Kind::PulseAudio, SoundFixture::serverFolder(QStringLiteral("bench-listening")));
    if (const QString why = server.start(); !why.isEmpty()) {
        std::printf("bench_listening: no sound server: %s\n", qPrintable(why));
        return 1;
    }
    qputenv("PULSE_SERVER", server.address().toUtf8());
    try {
        doubleClickToSound(server, presses);
    } catch (const std::exception& e) {
        std::printf("bench_listening: %s\n", e.what());
        return 1;
    }
    return 0;
}
