#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The graded course: one menu item per level, the first file it loads, and
// the submenu item checked along with it.
struct LevelEntry {
    const char* item;     // menu item name, e.g. "Level14"
    const char* caption;  // menu caption as shown (UTF-8; degree sign included)
    int firstFile;        // the file the item loads
    int lastFile;         // the last file that belongs to the level
    const char* parent;   // "Level20", "Level21" or nullptr
};

namespace LevelTable {
std::span<const LevelEntry> levels();
const LevelEntry* find(const QString& item);
// The level that owns a file number 1..77, or nullptr.
const LevelEntry* forFile(int fileNumber);
// "Questions" and the two-digit number.
QString fileBase(int fileNumber);
// The items to check, in order, for the text of a file number as the
// next-file and Open commands see it (text comparison against thresholds).
QStringList itemsToCheck(const QString& fileNumberText);
// Whether the text of the FileName box names a file of the course's
// numbering: "Questions" and two digits at its start. A set of one's own
// ("Week3", "Class1_03") has no next file in the course.
bool inCourseNumbering(const QString& fileNameBox);
}
