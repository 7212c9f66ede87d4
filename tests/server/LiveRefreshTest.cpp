#include "teaching/LiveRefresh.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The refresh schedule on a stepped clock: soon after a notification, at
// most once a second, and at least once a minute.
namespace {

TEST(LiveRefresh, NotificationsAreReadAtMostOnceASecondAndNothingHeardOnceAMinute)
{
    qint64 now = 0;
    LiveRefresh live([&now] { return now; }, false);
    QSignalSpy spy(&live, &LiveRefresh::refresh);
    struct Step {
        qint64 at;
        bool notify;
        int refreshes;  // so far, after the step
    };
    const Step steps[] = {
        {300, true, 0},     // within a second of the start's read
        {600, true, 0},
        {999, false, 0},
        {1000, false, 1},   // the two notifications, once
        {1200, true, 1},
        {2000, false, 2},
        {2500, false, 2},   // nothing pending
        {61999, false, 2},
        {62000, false, 3},  // a minute since the last read
        {62001, true, 3},
        {63001, false, 4},
    };
    for (const Step& s : steps) {
        now = s.at;
        s.notify ? live.notified() : live.poll();
        EXPECT_EQ(spy.size(), s.refreshes) << "at " << s.at;
    }
    // A read made elsewhere counts as the last read.
    now = 64500;
    live.refreshed();
    now = 65000;
    live.notified();
    EXPECT_EQ(spy.size(), 4);
    now = 65500;
    live.poll();
    EXPECT_EQ(spy.size(), 5);
}

} // namespace
