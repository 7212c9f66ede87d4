#pragma once

#include "playback/MidiFile.h"

// One bar of a MIDI file as a song of its own, built in memory with the MIDI
// writer: what the file plays from the bar's start to its end, with the
// channels' programs and controllers as they stand at the start and the
// notes still sounding there struck again, so that the bar sounds whole.
// Bars are found through the file's time signatures and tempo map. Pitch
// bend and pressure are left out: the writer has no words for them.
class BarExcerpt {
public:
    // Bar `bar` from 0; with toEnd, from its start to the end of the file
    // (the last chord of a progression is held longer than a bar). Raises
    // std::runtime_error when the file has no such bar.
    static MidiFile cut(const MidiFile& file, int bar, bool toEnd = false);
    // The bytes of that song, a standard MIDI file.
    static QByteArray bytes(const MidiFile& file, int bar, bool toEnd = false);
};
