#pragma once

#include "course/LevelPlanner.h"
#include "playback/MidiWriter.h"
#include "questions/CellTable.h"
#include "sets/FiguredSetPlanner.h"

#include <QString>
#include <utility>
#include <vector>

class CourseRandom;

// A teacher's question set in memory: the question table as the program
// reads it and the MIDI file of every question, named after the set.
struct SetContent {
    CellTable table;
    std::vector<std::pair<QString, MidiWriter>> midiFiles;  // file name, its MIDI
    // MIDI files as they came, for a set fetched whole from elsewhere.
    std::vector<std::pair<QString, QByteArray>> midiBytes;

    // Each question voiced as the course voices its own, at a tempo drawn
    // from tempoLow..tempoHigh, its title naming its key and chordList.
    static SetContent build(const QString& name, const std::vector<PlannedQuestion>& questions,
                            const QString& chordList, int tempoLow, int tempoHigh, CourseRandom& random);
    // The same for questions of figured chords, each played in its four
    // parts with its key's signature and mode.
    static SetContent build(const QString& name, const std::vector<FiguredSetQuestion>& questions,
                            const QString& chordList, int tempoLow, int tempoHigh, CourseRandom& random);

    // "A min  i, i6, V7": the key and mode in the first six characters, as
    // the program reads them, then the chords; a major key as the course
    // writes it.
    static QString title(ChordTables::Key key, Tonality::Mode mode, const QString& chordList);
};
