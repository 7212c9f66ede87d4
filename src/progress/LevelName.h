#pragma once

#include <QString>

// A level as the Levels menu names it, by its chords ("I, IV, V"); the
// items of the submenu Mixed Diatonic Chords with the submenu's name
// before them. The record keeps a level as its item's number (Level14: 14).
namespace LevelName {

// Empty for 0 or a number no item has.
QString of(int level);
// The level of a course file "QuestionsNN"; empty for a set of one's own.
QString ofFile(const QString& questionFile);

}
