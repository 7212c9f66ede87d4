#pragma once

#include "playback/AudioBuffer.h"
#include "playback/MidiFile.h"

#include <QSet>
#include <QStringList>
#include <cstdint>
#include <vector>

// Compares a recording with the MIDI file it plays: where each chord begins,
// which pitch classes it sounds, and how loud the whole is.
namespace SoundCheck {

struct Chord {
    std::int64_t frame = 0;        // from the start of the file
    QSet<int> pitchClasses;        // of the notes that begin there
};

// The file's chords: its note-ons, those less than 30 ms apart taken as one.
std::vector<Chord> chordsOf(const MidiFile& file, int sampleRate);

// The frame where each chord begins in the audio, searching from `from`:
// the first frame above -50 dBFS for the first chord; for each later one,
// the sharpest rise of the spectrum near where the file's timing puts it.
std::vector<std::int64_t> onsets(const AudioBuffer& audio, const std::vector<Chord>& chords, std::int64_t from = 0);

// The `count` pitch classes (0 = C) with the most energy in [begin, end),
// strongest first.
std::vector<int> strongestPitchClasses(const AudioBuffer& audio, std::int64_t begin, std::int64_t end, int count);

// Everything wrong with the recording as a performance of the file from
// `from` on (empty when it matches): chord timing within `tolerance` of each
// bar's length, each chord's strongest pitch classes, the peak between
// -12 and -3 dBFS, no clipping.
QStringList compare(const AudioBuffer& recording, const MidiFile& file, std::int64_t from = 0,
                    double tolerance = 0.02);

} // namespace SoundCheck
