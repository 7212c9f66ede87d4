#pragma once

#include "SoundServer.h"

#include <QByteArray>
#include <QString>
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
