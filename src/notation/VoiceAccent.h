#pragma once

#include "notation/ScoreOptions.h"

class MidiFile;

// A bar played from the score sounds the voices the score brings out
// louder: of the notes sounding where a note is struck, the lowest is the
// bass and the highest the soprano, as ScoreBuilder splits them. Only the
// velocities of their note-ons change; every other event, and every time,
// stays as it was. The drum channel has no voices.
class VoiceAccent {
public:
    static constexpr int kLouder = 28;  // added to the velocity, up to 127

    static MidiFile louder(const MidiFile& song, const ScoreOptions& options);
};
