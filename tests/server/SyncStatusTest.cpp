/*
 * Checks the status line a student reads about results waiting or sent, given a link state, counts
 * and the time of the last sending. SyncStatus takes its clock as a function, so the tests fix
 * "now", and ZoneTest runs each test in several time zones. Expected times are worked out in the
 * zone under test, never written as fixed local hours.
 */
#include "classroom/SyncStatus.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

const QDateTime kNow = QDateTime(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC);

SyncStatus::State state(SyncStatus::Link link, int waiting, int older = 0, QDateTime lastSent = {}, QString problem = {})
{
    SyncStatus::State s;
    s.link = link;
    s.waiting = waiting;
    s.olderThanWeek = older;
    s.lastSent = lastSent;
    s.problem = problem;
    return s;
}

// The time as the student's clock shows it, whatever zone the test runs in.
QString hhmm(const QDateTime& utc) { return QLocale::system().toString(utc.toLocalTime().time(), QStringLiteral("HH:mm")); }

class ZoneTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // tzset makes the C library read TZ again; without it, local times could still follow the
        // zone set before. TearDown calls it for the same reason, so that later tests don't keep
        // this zone.
        old_ = qgetenv("TZ");
        qputenv("TZ", GetParam());
        tzset();
    }
    void TearDown() override
    {
        qputenv("TZ", old_);
        tzset();
    }
    QByteArray old_;
};

TEST_P(ZoneTest, TheLineSaysWhatWaitsAndWhenResultsWereSent)
{
    const SyncStatus status([] { return kNow; });
    // 11:40 UTC falls on the same local day as noon UTC in all the zones run, for example 20:40
    // and 21:00 in Tokyo, so the expected texts carry a time and no date.
    const QDateTime sent = kNow.addSecs(-20 * 60);
    using L = SyncStatus::Link;
    struct Case {
        SyncStatus::State s;
        QString want;
    };
    // Built inside the test body because hhmm needs the zone that SetUp sets; as test parameters,
    // these texts would be made before it. Offline lines leave out the last sending even when it
    // is known, and a refusal with nothing waiting drops the count.
    const Case cases[] = {
        {state(L::Online, 0, 0, sent), QStringLiteral("sent to the class %1").arg(hhmm(sent))},
        {state(L::Offline, 1, 0, sent), QStringLiteral("1 result waiting (offline)")},
        {state(L::Offline, 3), QStringLiteral("3 results waiting (offline)")},
        {state(L::Offline, 3, 2), QStringLiteral("3 results waiting (offline); 2 older than 7 days")},
        {state(L::Offline, 5, 1), QStringLiteral("5 results waiting (offline); 1 older than 7 days")},
        {state(L::Refused, 2, 0, {}, QStringLiteral("password authentication failed for user \"sab\"")),
         QStringLiteral("2 results waiting; the class server refused: password authentication failed for user \"sab\"")},
        {state(L::Refused, 0, 0, {}, QStringLiteral("no")), QStringLiteral("the class server refused: no")},
        {state(L::Online, 4, 0, sent), QStringLiteral("4 results waiting; sent to the class %1").arg(hhmm(sent))},
        {state(L::Online, 0), QStringLiteral("no results to send to the class")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(status.text(c.s), c.want) << c.want.toStdString();

    // A notice comes after the usual line, joined by a semicolon, and does not replace it.
    SyncStatus::State noticed = state(L::Online, 0, 0, sent);
    noticed.notice = QStringLiteral("a result was refused: a check answered in the future");
    EXPECT_EQ(status.text(noticed),
              QStringLiteral("sent to the class %1; a result was refused: a check answered in the future").arg(hhmm(sent)));
}

// "Today" is the student's own day: 23:30 UTC and 00:30 UTC the next day
// are one day in Tokyo and two in London.
TEST_P(ZoneTest, AnotherDaysSendingNamesItsDate)
{
    const QDateTime now(QDate(2027, 1, 4), QTime(0, 30), Qt::UTC);
    const QDateTime sent(QDate(2027, 1, 3), QTime(23, 30), Qt::UTC);
    const SyncStatus status([now] { return now; });
    // Worked out from the zone rather than listed for each: Los Angeles has 15:30 and 16:30 on 3
    // January and Tokyo 08:30 and 09:30 on the 4th, so only the UTC run expects a date.
    const bool sameDay = now.toLocalTime().date() == sent.toLocalTime().date();
    const QString shown = status.when(sent);
    EXPECT_EQ(shown.contains(QLocale::system().toString(sent.toLocalTime().date(), QLocale::ShortFormat)), !sameDay)
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(hhmm(sent))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneTest, ::testing::Values("UTC", "Asia/Tokyo", "America/Los_Angeles"));

} // namespace
