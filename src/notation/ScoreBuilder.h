#pragma once

#include "notation/ScoreModel.h"

#include <QString>
#include <QStringList>
#include <vector>

class MidiFile;

// Reads a question's MIDI file into the score's model: one bar for each of
// the solution's chords (at most eight), every note in the bar where it
// starts, held no longer than its bar. A note that starts after the last
// bar or on the drum channel is not drawn, nor any past the 256th of a bar.
// Where notes are struck, the notes sounding then (struck with them or
// still held) split into voices by pitch as the course writes them: of
// four, bass, tenor, alto, soprano from the bottom up; of any other
// number, the lowest the bass and the highest the soprano, those between
// alto on the treble staff and tenor on the bass staff. Each note goes on
// the staff its pitch belongs to.
class ScoreBuilder {
public:
    // `wrongBars` counts from 0; numbers outside the bars are ignored.
    static Score::Model build(const MidiFile& midi, const QString& title, const QStringList& solution,
                              const std::vector<int>& wrongBars = {});
};
