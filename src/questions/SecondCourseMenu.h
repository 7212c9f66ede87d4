#pragma once

#include <QtGlobal>

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;

// The second course in the Levels menu: a submenu after the first course's
// items, one radio item a level, named and captioned as FiguredLevelTable
// names them. The submenu's own item is marked along with its levels, as
// "Mixed Diatonic Chords" is with its own.
namespace SecondCourseMenu {

inline constexpr const char* kName = "SecondCourse";
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("SecondCourseMenu", "Second Course");

// Adds the submenu at the end of `levels`; `addItem` makes each level's
// item in it, in the course's order.
using AddItem = std::function<void(QMenu* submenu, const QString& item, const QString& caption)>;
QMenu* add(QMenu* levels, const AddItem& addItem);

// The items to check, in order, for the text of the FileName box: the
// level of a second-course file ("Figured 07"), then the submenu's item.
// Empty for anything else, the first course's files included.
QStringList itemsToCheck(const QString& fileNameBox);

}
