#pragma once

#include <QString>

// A level as the Levels menu names it, by its chords ("I, IV, V"); the
// items of the submenu Mixed Diatonic Chords with the submenu's name
// before them. The record keeps a level as its item's number (Level14: 14);
// a level of the second course as kSecondCourse plus its item's number
// (Figured3: 103), apart from every first-course number and after them, so
// that the highest level practised is the one furthest on.
namespace LevelName {

inline constexpr int kSecondCourse = 100;

// Empty for 0 or a number no item has.
QString of(int level);
// The level of a course file "QuestionsNN" or "Figured NN"; empty for a
// set of one's own.
QString ofFile(const QString& questionFile);
// The number the record keeps for a course file's level, or 0.
int numberOfFile(const QString& questionFile);

}
