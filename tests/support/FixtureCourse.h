#pragma once

#include <QString>
#include <QStringList>

// Small installation folders for window tests: question files in the
// program's format and short MIDI files they name.
namespace FixtureCourse {

struct Question {
    QString midi;          // column 0
    QStringList chords;    // columns 1..8
    QString title;         // column 9
};

// A standard MIDI file of `bars` 4/4 bars of a held C major chord at the
// given tempo (format 0, 480 ticks a quarter).
QByteArray midiFile(int bars = 2, int bpm = 120);

// Writes ChordQuests/<base>.zav with the questions, and every MIDI file it
// names (unless skipMidi).
void writeQuestionFile(const QString& installFolder, const QString& base, const QList<Question>& questions,
                       bool skipMidi = false);

// n questions whose solution is I V I V I V I V (or the given chords), key
// of the title "C  Maj  I, V", MIDI files "<base>-<row>.mid".
QList<Question> simpleQuestions(const QString& base, int n,
                                const QStringList& chords = {"I", "V", "I", "V", "I", "V", "IV", "I"},
                                const QString& title = QStringLiteral("C  Maj  I, IV, V"));

// Question files 01..last, each of `perFile` questions.
void writeCourse(const QString& installFolder, int last = 77, int perFile = 3);

}
