#pragma once

#include "answering/ChordTables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <set>
#include <vector>

// What the tests expect of the course, written down from the level table
// and the rules of harmony, independently of the generator.
namespace CourseRules {

using Progression = std::vector<QString>;

struct Level {
    const char* item;
    QStringList chords;     // exactly the chords its files use
    QStringList newChords;  // the chords the level brings in
};

// The level a menu item names, or nullptr.
const Level* level(const QString& item);

// May the second chord follow the first (a repeat included)?
bool mayFollow(const QString& from, const QString& to);
bool isCadence(const QString& penultimate, const QString& last);

// Every progression of eight bars over the chords that starts on I, keeps
// the rules above and never holds one chord for three bars.
std::vector<Progression> allProgressions(const QStringList& chords);

// Pitch classes of a chord symbol as the answer side spells it ("Bbdim",
// "F#m", "Cb"): root first, then third and fifth.
std::array<int, 3> pitchClassesOfSymbol(const QString& chordSymbol);
// The same for a function symbol in a key, through the chord-symbol table.
std::array<int, 3> pitchClasses(const QString& function, ChordTables::Key key);
bool isDiminished(const QString& function);
// The pitch classes of the chord set for four parts: the root doubled, the
// third instead in a diminished chord.
std::multiset<int> fourPartPitchClasses(const QString& function, ChordTables::Key key);

// Sharps (positive) or flats (negative) of the major key's signature.
int keySignature(ChordTables::Key key);

}
