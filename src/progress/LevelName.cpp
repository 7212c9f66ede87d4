/*
 * Turns a level's number or a course file's name into the name shown to the student, and a file's
 * name into the number the record keeps. A file name is tried as a second-course one first and
 * then as a first-course one. Both forms of named() give an empty string for a null entry, so a
 * failed lookup needs no check of its own before it is named.
 */
#include "LevelName.h"

#include <QCoreApplication>

#include "course/FiguredLevelTable.h"

#include "questions/LevelTable.h"

namespace {

QString named(const LevelEntry* level)
{
    if (!level)
        return {};
    const QString caption = QString::fromUtf8(level->caption).trimmed();
    if (level->parent && QLatin1String(level->parent) == QLatin1String("Level20"))
        //: a level's name under its menu, "Mixed Diatonic Chords > I, IV, V"
        return QCoreApplication::translate("LevelName", "Mixed Diatonic Chords > %1").arg(caption);
    return caption;
}

QString named(const FiguredLevel* level)
{
    if (!level)
        return {};
    //: a second-course level under its menu, "Second Course > The cadential six-four"
    return QCoreApplication::translate("LevelName", "Second Course > %1")
        .arg(QCoreApplication::translate("FiguredLevelTable", level->caption));
}

// "Figured12": 12.
int itemNumber(const FiguredLevel& level) { return QString::fromLatin1(level.item).mid(7).toInt(); }

const LevelEntry* firstCourseLevel(const QString& questionFile)
{
    // "Questions14" has 11 characters and its digits start at index 9, so it asks the table for
    // 14; a name of another length gives null.
    if (!LevelTable::inCourseNumbering(questionFile) || questionFile.size() != 11)
        return nullptr;
    return LevelTable::forFile(questionFile.mid(9).toInt());
}

const FiguredLevel* secondCourseLevel(const QString& questionFile)
{
    const auto n = FiguredLevelTable::fileNumberOf(questionFile);
    return n ? FiguredLevelTable::forFile(*n) : nullptr;
}

}

QString LevelName::of(int level)
{
    // 103 looks up "Figured3"; 100 itself still goes to the first-course table, since the test is
    // strictly greater.
    if (level > kSecondCourse)
        return named(FiguredLevelTable::find(QStringLiteral("Figured%1").arg(level - kSecondCourse)));
    return level > 0 ? named(LevelTable::find(QStringLiteral("Level%1").arg(level))) : QString();
}

QString LevelName::ofFile(const QString& questionFile)
{
    if (const FiguredLevel* level = secondCourseLevel(questionFile))
        return named(level);
    return named(firstCourseLevel(questionFile));
}

int LevelName::numberOfFile(const QString& questionFile)
{
    if (const FiguredLevel* level = secondCourseLevel(questionFile))
        return kSecondCourse + itemNumber(*level);
    const LevelEntry* level = firstCourseLevel(questionFile);
    return level ? QString::fromLatin1(level->item).mid(5).toInt() : 0;  // "Level14"
}
