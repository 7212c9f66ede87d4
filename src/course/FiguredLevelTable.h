#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The second course: figured harmony (inversions, six-fours, sevenths,
// applied dominants), one level after another as a teacher takes them.
// Its files sit in the question folder beside the first course's, named
// "Figured NN.zav" with their MIDI files "Figured NN_MM.mid": the space
// keeps them apart from the first course's QuestionsNN/QNN_MM and from
// every name a teacher's set may take (letters, digits, "-" and "_").
struct FiguredLevel {
    const char* item;        // menu item name, "Figured1"
    const char* caption;     // menu caption and the title's text after the key
    int firstFile;           // the file the level starts with
    int lastFile;            // its last file
    bool minor;              // its questions are in minor keys
    const char* chords;      // the symbols its files use, separated by blanks
    const char* newChords;   // the symbols it brings in, which every question holds one of
};

namespace FiguredLevelTable {
std::span<const FiguredLevel> levels();
const FiguredLevel* find(const QString& item);
// The level that owns a file number 1..fileCount(), or nullptr.
const FiguredLevel* forFile(int fileNumber);
int fileCount();
// "Figured 07"
QString fileBase(int fileNumber);
// "Figured 07.zav", "Figured 07_13.mid" (question from 1)
QString questionFile(int fileNumber);
QString midiFile(int fileNumber, int question);
// The number of a file base or question file name ("Figured 07",
// "Figured 07.zav"), or none for anything else.
std::optional<int> fileNumberOf(const QString& name);
// The file after this one in the course, or none after the last.
std::optional<int> nextFile(int fileNumber);
QStringList chords(const FiguredLevel& level);
QStringList newChords(const FiguredLevel& level);
}
