#pragma once

#include "notation/ScoreModel.h"
#include "playback/MidiFile.h"

#include <QStringList>
#include <array>
#include <vector>

// Questions made in memory for the score's tests: the MIDI file written as
// the course writes it (a conductor track, a piano track, 480 ticks a
// quarter, 4/4), from notes given bar by bar.
namespace ScoreFixtures {

struct FixtureNote {
    int key;
    double start = 0;     // quarter notes into the bar
    double length = 4;    // quarter notes
    int channel = 0;
};
using FixtureBar = std::vector<FixtureNote>;

MidiFile midi(const std::vector<FixtureBar>& bars);
// Whole-note chords of four parts (bass first), the last held two bars.
MidiFile chorale(const std::vector<std::array<int, 4>>& chords);

QStringList symbols(const char* blankSeparated);

}
