/*
 * Checks, without a server, the decisions made around sending checks: how long to wait after a
 * failure, how a local check becomes what the server takes, how several become one set of
 * parameters, and what a failed call means for them. A ServerCheck::Local goes through
 * ServerCheck::from, which gives nothing if the check cannot be sent, and SubmitBatch::params
 * turns the results into array texts. SubmitBatch::outcome then sorts the end of a call into
 * stored, lost, refused or account refused.
 */
#include "classroom/ServerCheck.h"
#include "classroom/SubmitBatch.h"
#include "classroom/SyncBackoff.h"

#include <gtest/gtest.h>

namespace {

TEST(SyncBackoffTest, DoublesUpToItsCapAndStartsAgainAfterSuccess)
{
    SyncBackoff b(2000, 60000);
    // With no random source given, the waits are exact. After 32000 the double would be 64000, so
    // the cap of 60000 holds from there on.
    const int want[] = {2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (int w : want)
        EXPECT_EQ(b.failed(), w);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(b.failed(), 60000);  // no overflow after many failures
    b.succeeded();
    EXPECT_EQ(b.failures(), 0);
    EXPECT_EQ(b.failed(), 2000);
}

TEST(SyncBackoffTest, TheRandomPartTakesAtMostAQuarterOff)
{
    // The backoff calls the lambda at each failure and r is captured by reference, so setting r
    // before a call decides that call's random part.
    double r = 0.0;
    SyncBackoff b(4000, 100000, [&r] { return r; });
    EXPECT_EQ(b.failed(), 4000);
    r = 0.999999;
    EXPECT_EQ(b.failed(), 6000);  // 8000, a quarter off
    // The doubling goes on from the full wait, not from the shortened one returned: the second
    // failure gave 6000, yet this one starts from 16000 and loses 16000 x 0.25 x 0.5 = 2000.
    r = 0.5;
    EXPECT_EQ(b.failed(), 14000);  // 16000 less an eighth
}

// A check that can be sent, provided the mode is a known one: every played chord has a code. The
// answers are left empty, so a test fills in or spoils just the fields it is about.
ServerCheck::Local plain(const QString& mode)
{
    ServerCheck::Local l;
    l.localId = 7;
    l.clientId = QStringLiteral("0190a8e2-7c4f-7abc-9def-0123456789ab");
    l.row = 2;
    l.checkedAt = QStringLiteral("2027-01-03T10:00:00Z");
    l.answerMode = mode;
    const char* played[] = {"I", "IV", "V", "I", "ii", "V", "vi", "I"};
    for (int i = 0; i < 8; ++i)
        l.playedRoman[size_t(i)] = QLatin1String(played[i]);
    return l;
}

TEST(ServerCheckTest, ChordsBecomeTheServersCodes)
{
    ServerCheck::Local f = plain(QStringLiteral("Functions"));
    const char* answered[] = {"I", "IV", "V", "", "ii", "V7", "vi", "I"};  // a blank, a figured answer
    for (int i = 0; i < 8; ++i)
        f.answeredRoman[size_t(i)] = QLatin1String(answered[i]);
    auto c = ServerCheck::from(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, 'F');
    // The local row counts from 0 and the server's question from 1, so row 2 is question 3.
    EXPECT_EQ(c->question, 3);
    EXPECT_EQ(c->expected, QByteArray("{1,4,5,1,2,5,6,1}"));
    // An answer without a code of its own, here "V7", is sent as 0 just like a blank, and the
    // check still goes. It can't match a played chord, as those must all have codes.
    EXPECT_EQ(c->given, QByteArray("{1,4,5,0,2,0,6,1}"));
    EXPECT_FALSE(c->assignment);

    // The Qualities mode sends the qualities answered.
    ServerCheck::Local q = plain(QStringLiteral("Qualities"));
    // The last answer is a function name, which is no quality, so it becomes 0 like the blank
    // before it. Maj, min and dim become 13, 14 and 15.
    const char* qualities[] = {"Maj", "Maj", "Maj", "min", "min", "dim", "", "I"};
    for (int i = 0; i < 8; ++i) {
        q.answered[size_t(i)] = QLatin1String(qualities[i]);
        q.answeredRoman[size_t(i)] = QStringLiteral("V");  // not what this mode sends
    }
    q.assignment = 42;
    c = ServerCheck::from(q);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, 'Q');
    EXPECT_EQ(c->given, QByteArray("{13,13,13,14,14,15,0,0}"));
    EXPECT_EQ(c->assignment, 42);

    ServerCheck::Local s = plain(QStringLiteral("Chord Symbols"));
    s.answeredRoman[1] = QStringLiteral("IV");
    c = ServerCheck::from(s);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, 'C');
    EXPECT_EQ(c->given, QByteArray("{0,4,0,0,0,0,0,0}"));
}

// Each check here differs from a sendable one in a single field, so that field alone causes the
// refusal. A figured or applied chord that was played refuses the whole check, since the solution
// could not be written in codes, whereas a figured answer only becomes 0.
TEST(ServerCheckTest, WhatTheServerCannotHoldStaysLocal)
{
    ServerCheck::Local figured = plain(QStringLiteral("Functions"));
    figured.playedRoman[3] = QStringLiteral("V6");
    EXPECT_FALSE(ServerCheck::from(figured));
    ServerCheck::Local applied = plain(QStringLiteral("Functions"));
    applied.playedRoman[5] = QStringLiteral("V7/V");
    EXPECT_FALSE(ServerCheck::from(applied));
    ServerCheck::Local quality = plain(QStringLiteral("Functions"));
    quality.playedRoman[0] = QStringLiteral("Maj");  // a code, but no function
    EXPECT_FALSE(ServerCheck::from(quality));
    ServerCheck::Local mode = plain(QStringLiteral("Figures"));
    EXPECT_FALSE(ServerCheck::from(mode));
    ServerCheck::Local id = plain(QStringLiteral("Functions"));
    id.clientId = QStringLiteral("not an id");
    EXPECT_FALSE(ServerCheck::from(id));
}

TEST(ServerCheckTest, AnOlderRecordsIdsAreUuidsToo)
{
    ServerCheck::Local l = plain(QStringLiteral("Functions"));
    // 32 hex digits without hyphens are accepted and regrouped as 8-4-4-4-12.
    l.clientId = QStringLiteral("0123456789abcdef0123456789abcdef");
    const auto c = ServerCheck::from(l);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, QByteArray("01234567-89ab-cdef-0123-456789abcdef"));
}

TEST(SubmitBatchTest, ArraysCarryEveryCheckInOrder)
{
    ServerCheck a = *ServerCheck::from(plain(QStringLiteral("Functions")));
    ServerCheck b = a;
    b.id = "0190a8e2-7c4f-7abc-9def-0123456789ac";
    b.assignment = 9;
    b.mode = 'Q';
    const PgParams p = SubmitBatch::params({a, b}, "1.0.0");
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(*p[0], QByteArray("{\"0190a8e2-7c4f-7abc-9def-0123456789ab\",\"0190a8e2-7c4f-7abc-9def-0123456789ac\"}"));
    // Position i in each array belongs to the same check, so a check without an assignment must
    // still hold its place. NULL stands unquoted because PostgreSQL reads a quoted "NULL" as a
    // text.
    EXPECT_EQ(*p[1], QByteArray("{NULL,\"9\"}"));
    EXPECT_EQ(*p[4], QByteArray("{\"F\",\"Q\"}"));
    // Each chord list is quoted as one text element, which keeps its inner commas from splitting
    // it into more elements.
    EXPECT_EQ(*p[5], QByteArray("{\"{1,4,5,1,2,5,6,1}\",\"{1,4,5,1,2,5,6,1}\"}"));
    EXPECT_EQ(*p[7], QByteArray("1.0.0"));
}

TEST(SubmitBatchTest, AnEndTellsWhetherToMarkRetryOrStop)
{
    using O = SubmitBatch::Outcome;
    struct Case {
        bool ok;
        const char* state;
        bool connected;
        bool assignment;
        O want;
    };
    // State 42501 has two meanings, told apart by whether the check names an assignment: with one,
    // only that check is refused; without one, the account is.
    const Case cases[] = {
        {true, "", true, false, O::Stored},
        {false, "", false, false, O::Lost},           // the connection went
        {false, "57P01", false, true, O::Lost},       // the server shut down
        {false, "57P01", true, true, O::Lost},
        {false, "40001", true, true, O::Lost},
        {false, "53300", true, true, O::Lost},        // too many connections
        {false, "22023", true, false, O::Refused},    // a future time, a malformed array
        {false, "42501", true, true, O::Refused},     // another class's assignment
        {false, "42501", true, false, O::AccountRefused},  // not a student of the server
        {false, "28P01", true, false, O::AccountRefused},
        {false, "42883", true, false, O::AccountRefused},  // no such function: another schema
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubmitBatch::outcome(c.ok, QLatin1String(c.state), c.connected, c.assignment), c.want) << c.state;
}

} // namespace
