#include "questions/SecondCourseMenu.h"

#include "course/FiguredLevelTable.h"

#include <QCoreApplication>
#include <QMenu>

QMenu* SecondCourseMenu::add(QMenu* levels, const AddItem& addItem)
{
    QMenu* submenu = levels->addMenu(QCoreApplication::translate("SecondCourseMenu", kCaption));
    submenu->setObjectName(QLatin1String(kName));
    for (const FiguredLevel& level : FiguredLevelTable::levels())
        addItem(submenu, QString::fromLatin1(level.item), QCoreApplication::translate("FiguredLevelTable", level.caption));
    return submenu;
}

QStringList SecondCourseMenu::itemsToCheck(const QString& fileNameBox)
{
    const auto number = FiguredLevelTable::fileNumberOf(fileNameBox);
    if (!number)
        return {};
    return {QString::fromLatin1(FiguredLevelTable::forFile(*number)->item), QLatin1String(kName)};
}
