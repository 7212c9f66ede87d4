#include "LevelName.h"

#include "questions/LevelTable.h"

namespace {

QString named(const LevelEntry* level)
{
    if (!level)
        return {};
    const QString caption = QString::fromUtf8(level->caption).trimmed();
    if (level->parent && QLatin1String(level->parent) == QLatin1String("Level20"))
        return QStringLiteral("Mixed Diatonic Chords > ") + caption;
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
