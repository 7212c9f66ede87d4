/*
 * Checks a name against each rule in turn and returns the first one broken.
 */
#include "files/BareFileName.h"

QString BareFileName::problem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("it is empty");
    // Whole names only: "..a" passes.
    if (name == u"." || name == u"..")
        return QStringLiteral("it names a folder");
    // A backslash separates folders where question files are often written.
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("it holds a folder separator");
    // Catches line breaks, tabs and NUL, which would end a C path early.
    for (QChar ch : name)
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("it holds a control character");
    return {};
}
