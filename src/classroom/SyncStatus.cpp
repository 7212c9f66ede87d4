/*
 * Builds the one line of text about the class server from a State that the caller fills in. text()
 * takes the line counted() makes and puts the notice after it, and when() gives the times in it.
 * The only state kept is the clock, which serves to tell today from earlier days. Nothing here
 * asks the server or the record, so the line is as fresh as the State passed in.
 */
#include "classroom/SyncStatus.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString waitingText(int n)
{
    return n == 1 ? QCoreApplication::translate("SyncStatus", "1 result waiting") : QCoreApplication::translate("SyncStatus", "%1 results waiting").arg(n);
}

QString olderText(int n)
{
    return n == 1 ? QCoreApplication::translate("SyncStatus", "1 older than 7 days") : QCoreApplication::translate("SyncStatus", "%1 older than 7 days").arg(n);
}

}

SyncStatus::SyncStatus(std::function<QDateTime()> now)
    : now_(now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); })
{
}

QString SyncStatus::when(const QDateTime& utc) const
{
    const QDateTime local = utc.toLocalTime();
    const QLocale locale = QLocale::system();
    const QString time = locale.toString(local.time(), QStringLiteral("HH:mm"));
    // Both days are taken in local time, since the UTC date can differ: 23:30 UTC yesterday is
    // 01:30 today at UTC+2, and shows as "01:30" alone.
    if (local.date() == now_().toLocalTime().date())
        return time;
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' + time;
}

QString SyncStatus::text(const State& s) const
{
    const QString line = counted(s);
    return s.notice.isEmpty() ? line : line + QStringLiteral("; ") + s.notice;
}

QString SyncStatus::counted(const State& s) const
{
    QString line;
    // With nothing waiting, a refusal comes first, then the last sending, then an unreachable
    // server: being offline is not mentioned once results have been sent.
    if (s.waiting == 0) {
        if (s.link == Link::Refused)
            line = QCoreApplication::translate("SyncStatus", "the class server refused: %1").arg(s.problem);
        else if (s.lastSent.isValid())
            line = QCoreApplication::translate("SyncStatus", "sent to the class %1").arg(when(s.lastSent));
        else if (s.link == Link::Offline)
            line = QCoreApplication::translate("SyncStatus", "class server not reached (%1)").arg(s.problem);
        else
            line = QCoreApplication::translate("SyncStatus", "no results to send to the class");
        return line;
    }
    const int n = s.waiting;
    switch (s.link) {
    case Link::Offline:
        line = n == 1 ? QCoreApplication::translate("SyncStatus", "1 result waiting (offline)") : QCoreApplication::translate("SyncStatus", "%1 results waiting (offline)").arg(n);
        break;
    case Link::Refused:
        line = n == 1 ? QCoreApplication::translate("SyncStatus", "1 result waiting; the class server refused: %1").arg(s.problem)
                      : QCoreApplication::translate("SyncStatus", "%1 results waiting; the class server refused: %2").arg(n).arg(s.problem);
        break;
    case Link::Online:
    case Link::Unknown:
        line = waitingText(n);
        if (s.lastSent.isValid())
            line += QStringLiteral("; ") + QCoreApplication::translate("SyncStatus", "sent to the class %1").arg(when(s.lastSent));
        break;
    }
    // Added whatever the link is: 3 waiting, 1 of them old, offline, gives "3 results waiting
    // (offline); 1 older than 7 days".
    if (s.olderThanWeek > 0)
        line += QStringLiteral("; ") + olderText(s.olderThanWeek);
    return line;
}
