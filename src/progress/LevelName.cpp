#include "LevelName.h"

#include <QCoreApplication>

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

}

QString LevelName::of(int level)
{
    return level > 0 ? named(LevelTable::find(QStringLiteral("Level%1").arg(level))) : QString();
}

QString LevelName::ofFile(const QString& questionFile)
{
    if (!LevelTable::inCourseNumbering(questionFile) || questionFile.size() != 11)
        return {};
    return named(LevelTable::forFile(questionFile.mid(9).toInt()));
}
