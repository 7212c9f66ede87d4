#include "ProgressFixture.h"
#include "progress/LevelName.h"
#include "progress/ProgressQueries.h"
#include "progress/SqlSteps.h"
#include "support/TestFiles.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const QString kAllRight = QStringLiteral("I V I V I V IV I");

QDateTime at(int day, int minute = 0) { return QDateTime(QDate(2026, 3, 2).addDays(day), QTime(9, minute)); }

// Every figure the window shows, as text, to compare two records by.
QStringList figures(QSqlDatabase db, qint64 today, const QList<qint64>& sessions)
{
    const ProgressQueries q(db);
    QStringList out;
    for (const auto& f : q.whereIAm())
        out << QStringLiteral("file %1 last %2 best %3 checked %4 day %5")
                   .arg(f.file)
                   .arg(f.lastScore, 0, 'f', 2)
                   .arg(f.bestScore, 0, 'f', 2)
                   .arg(f.checked)
                   .arg(f.lastDate.toString(Qt::ISODate));
    using P = ProgressQueries::Period;
    for (P p : {P::Session, P::Today, P::Week, P::AllTime}) {
        const ConfusionTable t = q.confusions(p, today, sessions);
        for (int played = 0; played < ConfusionTable::kChords; ++played) {
            for (int answered = 0; answered <= ConfusionTable::kOther; ++answered) {
                if (const int n = t.counts[size_t(played)][size_t(answered)])
                    out << QStringLiteral("%1: %2 as %3 %4").arg(ProgressQueries::periodName(p)).arg(played).arg(answered).arg(n);
            }
            if (t.total(played) > 0)
                out << QStringLiteral("%1: %2 right %3").arg(ProgressQueries::periodName(p)).arg(played).arg(t.right[size_t(played)]);
        }
    }
    for (int level : QList<int>{0} + q.levels())
        for (const auto& w : q.overTime(level))
            out << QStringLiteral("level %1 week %2: %3 of %4").arg(level).arg(w.monday.toString(Qt::ISODate)).arg(w.right).arg(w.scored);
    EXPECT_EQ(q.lastError(), QString());
    return out;
}

}

// "The last N": the newest N when there are more.
TEST(ProgressQueries, TheLastAnswersAreTheNewest)
{
    TestFolder dir;
    ProgressStore store(ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite"))));
    std::vector<CheckRecord> checks;
    // V answered as IV in the first ten checks, right in the last five.
    for (int i = 0; i < 15; ++i)
        checks.push_back(ProgressFixture::check(at(0, i), kAllRight,
                                                i < 10 ? QStringLiteral("I IV I IV I IV IV I") : kAllRight,
                                                QStringLiteral("Questions01"), i));
    ASSERT_EQ(store.write(checks), QString());
    const ProgressQueries q(store.database());

    const auto recent = q.recentAnswers(6, 1000);
    ASSERT_EQ(recent.at(QStringLiteral("V")).size(), 6u);
    // Three Vs a check: the newest six are the last two checks', all right.
    for (const auto& a : recent.at(QStringLiteral("V")))
        EXPECT_TRUE(a.correct);
    EXPECT_EQ(q.recentAnswers(7, 1000).at(QStringLiteral("V")).size(), 7u);
    EXPECT_FALSE(q.recentAnswers(16, 1000).at(QStringLiteral("V")).back().correct);
    // Only the newest `scan` chord answers are read: two checks' worth.
    EXPECT_EQ(q.recentAnswers(100, 14).at(QStringLiteral("V")).size(), 6u);

    const auto last = q.lastQuestions(3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].second, 14);
    EXPECT_EQ(last[1].second, 13);
    EXPECT_EQ(last[2].second, 12);
}

// Every figure counts the second to eighth chord of a question's first
// check only, and an older record upgraded to the summaries gives the very
// same figures as one recorded with them.
TEST(ProgressQueries, EveryFigureCountsOnlyScoredAnswersAlsoAfterAnUpgrade)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    const QString played = QStringLiteral("I V vi IV I V IV I");
    std::vector<CheckRecord> checks = {
        // Bar 1 wrong (never scored), bar 8 wrong: 6 of 7.
        ProgressFixture::check(at(0), played, QStringLiteral("V V vi IV I V IV V")),
        // The same question checked again, all wrong: counts for nothing.
        ProgressFixture::check(at(0, 1), played, QStringLiteral("ii ii ii ii ii ii ii ii"), QStringLiteral("Questions01"),
                               0, false),
        ProgressFixture::check(at(1), played, played, QStringLiteral("Questions02"), 3),
    };
    checks[2].level = 2;
    QList<qint64> sessions;
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        ASSERT_EQ(store.write(checks), QString());
        sessions = store.sessionIds();
    }
    const qint64 today = CheckRecord::dayNumber(at(1));
    QStringList fresh;
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        ASSERT_EQ(store.open(), QString());
        fresh = figures(store.database(), today, sessions);
        QSqlDatabase& db = store.database();
        // As a version 2 record was: the events alone.
        for (const char* sql : ProgressFixture::kBackToVersion4)
            ASSERT_FALSE(SqlSteps::exec(db, QString::fromLatin1(sql)).isValid()) << sql;
        for (const char* sql : {"DROP INDEX checks_by_client_id", "ALTER TABLE checks DROP COLUMN client_id",
                                "DROP TABLE chord_summary", "DROP TABLE file_summary", "DROP TABLE week_summary",
                                "PRAGMA user_version = 2"})
            ASSERT_FALSE(SqlSteps::exec(db, QString::fromLatin1(sql)).isValid()) << sql;
    }
    const QStringList expected = {
        QStringLiteral("file Questions02 last 100.00 best 100.00 checked 1 day 2026-03-03"),
        QStringLiteral("file Questions01 last 85.71 best 85.71 checked 1 day 2026-03-02"),
    };
    EXPECT_EQ(fresh.mid(0, 2), expected);
    // I: played at bars 5 and 8 of each first check (bar 1 never counts),
    // once answered as V.
    EXPECT_TRUE(fresh.contains(QStringLiteral("all time: 0 as 0 3"))) << fresh.join(u'\n').toStdString();
    EXPECT_TRUE(fresh.contains(QStringLiteral("all time: 0 as 4 1")));
    EXPECT_TRUE(fresh.contains(QStringLiteral("all time: 0 right 3")));
    EXPECT_TRUE(fresh.contains(QStringLiteral("the last 7 days: 0 as 4 1")));
    EXPECT_FALSE(fresh.join(u'\n').contains(QStringLiteral(" as 1 "))) << "the later check's ii answers count nowhere";
    EXPECT_TRUE(fresh.contains(QStringLiteral("level 0 week 2026-03-02: 13 of 14")));
    EXPECT_TRUE(fresh.contains(QStringLiteral("level 1 week 2026-03-02: 6 of 7")));
    EXPECT_TRUE(fresh.contains(QStringLiteral("level 2 week 2026-03-02: 7 of 7")));

    ProgressStore upgraded(ProgressFixture::storeAt(path));
    ASSERT_EQ(upgraded.open(), QString());
    EXPECT_EQ(figures(upgraded.database(), today, sessions), fresh);
}

// Over time with all levels: one point a week, whatever the levels in it.
TEST(ProgressQueries, AllLevelsGiveOnePointAWeek)
{
    TestFolder dir;
    ProgressStore store(ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite"))));
    std::vector<CheckRecord> checks;
    for (int day : {0, 2, 8}) {
        for (int level : {1, 3, 5}) {
            CheckRecord c = ProgressFixture::check(at(day, level), kAllRight, kAllRight);
            c.level = level;
            checks.push_back(c);
        }
    }
    ASSERT_EQ(store.write(checks), QString());
    const ProgressQueries q(store.database());
    const auto all = q.overTime(0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].monday, QDate(2026, 3, 2));
    EXPECT_EQ(all[0].scored, 6 * 7);
    EXPECT_EQ(all[0].level, 5);
    EXPECT_EQ(all[1].monday, QDate(2026, 3, 9));
    EXPECT_EQ(all[1].scored, 3 * 7);
    const auto one = q.overTime(3);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].scored, 2 * 7);
    EXPECT_EQ(one[0].level, 3);
    EXPECT_EQ(q.levels(), QList<int>({1, 3, 5}));
}

TEST(LevelName, NamesALevelAsTheLevelsMenuDoes)
{
    EXPECT_EQ(LevelName::of(1), QStringLiteral("I, V"));
    EXPECT_EQ(LevelName::of(10), QStringLiteral("I, IV, V, vi"));
    EXPECT_EQ(LevelName::of(19), QString::fromUtf8("I, ii, iii, IV, V, vi, vii°"));
    EXPECT_EQ(LevelName::of(30), QStringLiteral("Mixed Diatonic Chords > Questions45"));
    EXPECT_EQ(LevelName::of(22), QStringLiteral("Major + Borrowed i"));
    EXPECT_EQ(LevelName::of(0), QString());
    EXPECT_EQ(LevelName::of(20), QString());  // a submenu, never a level
    EXPECT_EQ(LevelName::ofFile(QStringLiteral("Questions44")), QString::fromUtf8("I, ii, iii, IV, V, vi, vii°"));
    EXPECT_EQ(LevelName::ofFile(QStringLiteral("Questions58")), QStringLiteral("Major + Borrowed iv"));
    EXPECT_EQ(LevelName::ofFile(QStringLiteral("WeakSpots")), QString());
    EXPECT_EQ(LevelName::ofFile(QStringLiteral("Questions99")), QString());
}

// The record's level number of a course file, and its name back, for both
// courses: the first course's numbers as the Levels menu's items, the
// second's after them all.
TEST(LevelName, NumbersAndNamesTheFilesOfBothCourses)
{
    const struct {
        const char* file;
        int number;
        const char* name;
    } cases[] = {
        {"Questions01", 1, "I, V"},
        {"Questions44", 19, "I, ii, iii, IV, V, vi, vii\u00B0"},
        {"Questions45", 30, "Mixed Diatonic Chords > Questions45"},
        {"Questions77", 29, "Major + Borrowed i, ii\u00B0, iv, VI"},
        {"Figured 01", 101, "Second Course > First inversions: I6, IV6, V6"},
        {"Figured 03", 101, "Second Course > First inversions: I6, IV6, V6"},
        {"Figured 13", 105, "Second Course > Inversions of V7: V65, V43, V42"},
        {"Figured 47", 115, "Second Course > Everything mixed, minor keys"},
        {"Figured 48", 0, ""},
        {"Figured 1", 0, ""},
        {"Figured01", 0, ""},
        {"Questions78", 0, ""},
        {"Questions7", 0, ""},
        {"WeakSpots", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        SCOPED_TRACE(c.file);
        EXPECT_EQ(LevelName::numberOfFile(file), c.number);
        if (c.name) {
            EXPECT_EQ(LevelName::ofFile(file), QString::fromUtf8(c.name));
            EXPECT_EQ(LevelName::of(c.number), QString::fromUtf8(c.name));
        }
    }
    EXPECT_EQ(LevelName::of(LevelName::kSecondCourse), QString());
    EXPECT_EQ(LevelName::of(116), QString());
}
