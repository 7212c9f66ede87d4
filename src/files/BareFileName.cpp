/*
 * Tests a name against a fixed order of refusals and returns the clause for the first that
 * applies, or an empty text.
 */
#include "files/BareFileName.h"

#include <QCoreApplication>

QString BareFileName::problem(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("BareFileName", "it is empty");
    // Only these exact names are refused here; "..a" passes this test.
    if (name == u"." || name == u"..")
        return QCoreApplication::translate("BareFileName", "it names a folder");
    // A backslash separates folders where question files are often written.
    if (name.contains(u'/') || name.contains(u'\\'))
        return QCoreApplication::translate("BareFileName", "it holds a folder separator");
    for (QChar ch : name)
        if (ch.category() == QChar::Other_Control)
            return QCoreApplication::translate("BareFileName", "it holds a control character");
    return {};
}
