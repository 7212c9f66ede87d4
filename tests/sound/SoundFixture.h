#pragma once

#include "SoundServer.h"

#include "XSession.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace SoundFixture {

// Four one-second piano chords, C F G Am in four voices (120 bpm, half
// notes), a standard MIDI file.
QByteArray progression();
// The same with one chord changed or moved, for the checker's own tests.
QByteArray progressionWithThirdChord(const int (&keys)[4], int delayTicks = 0);

// Where the tests keep their sound servers' folders.
QString serverFolder(const QString& name);

// True under CI, where the test's server must start.
bool inCi();

// Polls the condition, letting queued calls run, until it holds (true) or
// the time is up (false).
bool waitFor(const std::function<bool()>& done, std::chrono::steady_clock::duration within);

// Plays a pass and returns what is wrong with it, again (up to three passes
// in all) while the pass found faults and the output ran dry during it: the
// server then played silence and the chords came late because the machine
// held the output up, which says nothing of the program's timing. The last
// pass's faults; `passes`, when given, counts the passes played.
QStringList checkedPass(const std::function<QStringList()>& pass, const std::function<int()>& underflows,
                        int* passes = nullptr);

// The program's main window, by its title (Qt on X may add the
// application's name after a dash).
bool isMainWindowTitle(const QString& title);
// The middle of the Play button of the main window on the screen: the
// client area starts below the menu bar (the band above the silver form)
// and is laid out at the design size, scaled with the window.
QPoint playButton(XSession& x, XSession::WindowId window);

// The name of the program's stream on the sound server.
inline const QString StreamName = QStringLiteral("Progressions");
// -50 dBFS: anything louder at the monitor is the program's sound.
constexpr float Audible = 0.003f;

} // namespace SoundFixture

// Starts the server or ends the test: a failure in CI for PulseAudio, which
// the CI machine always has; a skip with the reason elsewhere, and for
// PipeWire wherever it cannot start.
#define VORELLE_START_SOUND_SERVER(server)                                                              \
    do {                                                                                               \
        const QString why_ = (server).start();                                                         \
        if (!why_.isEmpty()) {                                                                         \
            if (SoundFixture::inCi() && (server).kind() == SoundServer::Kind::PulseAudio)              \
                FAIL() << "the sound server did not start in CI: " << why_.toStdString();              \
            GTEST_SKIP() << SoundServer::name((server).kind()) << " cannot start here: "              \
                         << why_.toStdString();                                                        \
        }                                                                                              \
    } while (false)
