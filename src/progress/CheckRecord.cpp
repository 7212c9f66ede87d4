/*
 * Turns a session kind and a moment into plain values for a progress record.
 */
#include "CheckRecord.h"

QString CheckRecord::sessionName(Session s)
{
    switch (s) {
    case Session::Quiz:
        return QStringLiteral("quiz");
    case Session::WeakSpots:
        return QStringLiteral("weak-spots");
    case Session::Practice:
        break;
    }
    return QStringLiteral("practice");
}

qint64 CheckRecord::dayNumber(const QDateTime& when)
{
    // 23:30 UTC on 1 January 1970 gives 1 where local time is an hour ahead.
    return QDate(1970, 1, 1).daysTo(when.toLocalTime().date());
}
