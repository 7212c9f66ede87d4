#include "ServerFixture.h"

#include <QThread>

#include <atomic>
#include <thread>

// What the server stores of a student's check: once, whatever the client
// sends again; scored by the server; gone when the student is erased.
namespace {

class StoredChecksTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        class_ = newClass();
        const QList<Person> made = addStudents(class_, {QStringLiteral("Dee")});
        ASSERT_EQ(made.size(), 1);
        dee_ = made.front();
        teacher_ = addTeacher(class_, QStringLiteral("Mx T"));
    }

    QString count(const char* where) const
    {
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + where;
        return adminValue(sql.constData(), {dee_.login});
    }

    // Whether the backend `pid` waits for a lock another holds, or `done`
    // came first: polled until one of them is so.
    static bool blockedUnlessDone(PgConnection& watcher, const QByteArray& pid, const std::atomic<bool>& done)
    {
        for (int i = 0; i < 3000; ++i) {
            if (done)
                return false;
            const PgResult r = watcher.exec("SELECT cardinality(pg_blocking_pids($1::int)) > 0", {pid});
            if (r.text(0, 0) == QLatin1String("t"))
                return true;
            QThread::msleep(10);
        }
        ADD_FAILURE() << "backend " << pid.constData() << " neither finished nor waited";
        return false;
    }

    QString class_;
    Person dee_, teacher_;
};

TEST_F(StoredChecksTest, ACheckIsStoredOnceAndAgainIsADuplicate)
{
    auto dee = as(dee_);
    const QByteArray id = newId();
    const PgResult first = submit(*dee, id, std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,5,0}");
    ASSERT_TRUE(first.ok()) << first.message().toStdString();
    EXPECT_EQ(first.text(0, 0), QStringLiteral("inserted"));
    // Sent again, say after a lost answer, with other chords even.
    const PgResult again = submit(*dee, id, std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,1,1}");
    ASSERT_TRUE(again.ok()) << again.message().toStdString();
    EXPECT_EQ(again.text(0, 0), QStringLiteral("duplicate"));
    const PgResult mine = dee->exec("SELECT score, given::text, expected::text FROM vorelle.checks");
    ASSERT_EQ(mine.rows(), 1);
    EXPECT_EQ(mine.text(0, 0), QStringLiteral("5"));
    EXPECT_EQ(mine.text(0, 1), QStringLiteral("{1,4,5,1,2,5,5,0}"));
    // The view speaks the chords as the program writes them.
    const PgResult view = dee->exec("SELECT given::text FROM vorelle.check_results");
    EXPECT_EQ(view.text(0, 0), QStringLiteral("{I,IV,V,I,ii,V,V,\"\"}"));
    // The teacher of the class sees it.
    auto teacher = as(teacher_);
    EXPECT_EQ(teacher->exec("SELECT count(*) FROM vorelle.checks").text(0, 0), QStringLiteral("1"));
}

// The set's solution, not the client's, decides an assigned question; the
// first chord never counts; the Qualities mode compares qualities.
TEST_F(StoredChecksTest, TheScoreIsTheServersOwn)
{
    const qint64 assignment = assign(class_, "{1,4,5,1,2,5,1,1}");
    struct Case {
        char mode;
        QByteArray claimedExpected;
        QByteArray given;
        const char* score;
    };
    const Case cases[] = {
        // A client claiming its answer was the solution: 3 of the 7 are right.
        {'F', "{5,5,5,1,5,5,5,5}", "{5,5,5,1,5,5,5,5}", "3"},
        {'F', "{1,1,1,1,1,1,1,1}", "{12,4,5,1,2,5,1,1}", "7"},
        {'C', "{1,1,1,1,1,1,1,1}", "{1,4,5,1,2,5,0,0}", "5"},
        // I IV V I ii V I I as qualities: Maj Maj Maj Maj min Maj Maj Maj.
        {'Q', "{1,1,1,1,1,1,1,1}", "{15,13,13,13,14,13,13,14}", "6"},
    };
    auto dee = as(dee_);
    for (const Case& c : cases) {
        const QByteArray id = newId();
        const PgResult r = submit(*dee, id, assignment, c.claimedExpected, c.given, c.mode);
        ASSERT_EQ(r.text(0, 0), QStringLiteral("inserted")) << r.message().toStdString();
        const PgResult stored = dee->exec("SELECT score, expected::text FROM vorelle.checks WHERE id = $1", {id});
        EXPECT_EQ(stored.text(0, 0), QLatin1String(c.score)) << c.given.constData();
        EXPECT_EQ(stored.text(0, 1), QStringLiteral("{1,4,5,1,2,5,1,1}"));
    }
    // A question the set does not have.
    EXPECT_EQ(submit(*dee, newId(), assignment, "{1,1,1,1,1,1,1,1}", "{1,1,1,1,1,1,1,1}", 'F', "now", 2).sqlState(),
              QStringLiteral("22023"));
    // Before the assignment opened.
    const QByteArray early = dee->exec("SELECT (now() - interval '2 hours')::text").text(0, 0).toUtf8();
    EXPECT_EQ(submit(*dee, newId(), assignment, "{1,1,1,1,1,1,1,1}", "{1,1,1,1,1,1,1,1}", 'F', early).sqlState(),
              QStringLiteral("22023"));
}

// "Now" is now in whichever zone the client writes it or the session runs.
TEST_F(StoredChecksTest, NowInAnyTimeZoneIsNotTheFuture)
{
    for (const char* zone : {"Pacific/Kiritimati", "America/Los_Angeles", "UTC"}) {
        auto dee = as(dee_, {{"options", QByteArray("-c TimeZone=") + zone}});
        const QByteArray now = dee->exec("SELECT now()::text").text(0, 0).toUtf8();
        const QByteArray local =
            dee->exec("SELECT to_char(now() AT TIME ZONE 'Asia/Kathmandu', 'YYYY-MM-DD HH24:MI:SS.US') || '+05:45'")
                .text(0, 0)
                .toUtf8();
        for (const QByteArray& when : {now, local}) {
            const PgResult r = submit(*dee, newId(), std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,1,1}", 'F', when);
            EXPECT_EQ(r.text(0, 0), QStringLiteral("inserted")) << zone << " " << when.constData() << ": "
                                                                << r.message().toStdString();
        }
    }
}

TEST_F(StoredChecksTest, ErasingRemovesEveryRowOfTheStudent)
{
    const qint64 assignment = assign(class_, "{1,4,5,1,2,5,1,1}");
    auto dee = as(dee_);
    ASSERT_TRUE(submit(*dee, newId(), std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,1,1}").ok());
    ASSERT_TRUE(submit(*dee, newId(), assignment, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,1,1}").ok());
    dee.reset();
    ASSERT_EQ(count("vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id WHERE p.login = $1"),
              QStringLiteral("2"));
    QString out;
    QString err;
    ASSERT_EQ(command({QStringLiteral("erase-student"), QString::fromUtf8(dee_.login)}, &out, &err), 0)
        << err.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("2 checks"))) << out.toStdString();
    EXPECT_EQ(count("vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id WHERE p.login = $1"),
              QStringLiteral("0"));
    EXPECT_EQ(count("vorelle.class_members m JOIN vorelle.people p ON p.id = m.student_id WHERE p.login = $1"),
              QStringLiteral("0"));
    EXPECT_EQ(count("vorelle.people WHERE login = $1 AND (display_name <> '' OR erased_at IS NULL)"),
              QStringLiteral("0"));
    EXPECT_EQ(count("pg_roles WHERE rolname = $1"), QStringLiteral("0"));
    // The login cannot come back, and the student cannot be erased twice.
    const PgConnection gone({{"service", "vorelle_test"}, {"user", dee_.login}, {"password", dee_.password}});
    EXPECT_FALSE(gone.ok());
    EXPECT_EQ(command({QStringLiteral("erase-student"), QString::fromUtf8(dee_.login)}), 1);
    EXPECT_EQ(command({QStringLiteral("export-student"), QString::fromUtf8(dee_.login)}), 1);
}

// A check sent while the student is being erased waits for the erasure,
// and is then refused: nothing of the student is left.
TEST_F(StoredChecksTest, ACheckSentDuringAnErasureIsRefused)
{
    auto dee = as(dee_);
    ASSERT_TRUE(submit(*dee, newId(), std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,1,1}").ok());
    const QByteArray pid = dee->exec("SELECT pg_backend_pid()").text(0, 0).toUtf8();
    auto erasing = admin();
    ASSERT_TRUE(erasing->exec("BEGIN").ok());
    const PgResult erased = erasing->exec("SELECT vorelle.admin_erase_student($1)", {dee_.login});
    ASSERT_TRUE(erased.ok()) << erased.message().toStdString();
    EXPECT_EQ(erased.text(0, 0), QStringLiteral("1"));

    std::atomic<bool> done = false;
    PgResult sent;
    std::thread sender([&] {
        sent = submit(*dee, newId(), std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,5,5}");
        done = true;
    });
    auto watcher = admin();
    const bool waited = blockedUnlessDone(*watcher, pid, done);
    ASSERT_TRUE(erasing->exec("COMMIT").ok());
    sender.join();
    EXPECT_TRUE(waited) << "the check did not wait for the erasure";
    EXPECT_FALSE(sent.ok()) << sent.text(0, 0).toStdString();
    EXPECT_EQ(sent.sqlState(), QStringLiteral("42501")) << sent.message().toStdString();
    EXPECT_EQ(count("vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id WHERE p.login = $1"),
              QStringLiteral("0"));
    EXPECT_EQ(count("vorelle.chord_counts c JOIN vorelle.people p ON p.id = c.student_id WHERE p.login = $1"),
              QStringLiteral("0"));
}

// A check being stored when the erasure begins is waited for, and erased
// with the others.
TEST_F(StoredChecksTest, AnErasureWaitsForACheckBeingStored)
{
    auto dee = as(dee_);
    ASSERT_TRUE(submit(*dee, newId(), std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,1,1}").ok());
    ASSERT_TRUE(dee->exec("BEGIN").ok());
    const PgResult sent = submit(*dee, newId(), std::nullopt, "{1,4,5,1,2,5,1,1}", "{1,4,5,1,2,5,5,5}");
    ASSERT_TRUE(sent.ok()) << sent.message().toStdString();

    auto erasing = admin();
    const QByteArray pid = erasing->exec("SELECT pg_backend_pid()").text(0, 0).toUtf8();
    std::atomic<bool> done = false;
    PgResult erased;
    std::thread eraser([&] {
        erased = erasing->exec("SELECT vorelle.admin_erase_student($1)", {dee_.login});
        done = true;
    });
    auto watcher = admin();
    const bool waited = blockedUnlessDone(*watcher, pid, done);
    ASSERT_TRUE(dee->exec("COMMIT").ok());
    eraser.join();
    EXPECT_TRUE(waited) << "the erasure did not wait for the check";
    ASSERT_TRUE(erased.ok()) << erased.message().toStdString();
    EXPECT_EQ(erased.text(0, 0), QStringLiteral("2"));
    EXPECT_EQ(count("vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id WHERE p.login = $1"),
              QStringLiteral("0"));
    EXPECT_EQ(count("vorelle.chord_counts c JOIN vorelle.people p ON p.id = c.student_id WHERE p.login = $1"),
              QStringLiteral("0"));
}

// The Qualities mode names one of three qualities, not the chord: its
// checks are the student's practice, and give an assignment no marks.
TEST_F(StoredChecksTest, AQualitiesCheckIsPracticeNotAnAnswerToTheAssignment)
{
    const qint64 assignment = assign(class_, "{1,4,5,1,2,5,1,1}");
    const QByteArray a = QByteArray::number(assignment);
    const auto grade = [&] {
        return adminValue("SELECT g.questions_done || '/' || g.score FROM vorelle.assignment_grades g"
                          " JOIN vorelle.people p ON p.id = g.student_id WHERE p.login = $1 AND g.assignment_id = $2",
                          {dee_.login, a});
    };
    EXPECT_EQ(grade(), QStringLiteral("0/0"));
    auto dee = as(dee_);
    // Every quality right: all seven would count.
    const QByteArray qualities = newId();
    const PgResult q = submit(*dee, qualities, assignment, "{1,1,1,1,1,1,1,1}", "{13,13,13,13,14,13,13,13}", 'Q');
    ASSERT_EQ(q.text(0, 0), QStringLiteral("inserted")) << q.message().toStdString();
    EXPECT_EQ(grade(), QStringLiteral("0/0"));
    const PgResult stored =
        dee->exec("SELECT coalesce(assignment_id::text, 'practice'), score FROM vorelle.checks WHERE id = $1", {qualities});
    EXPECT_EQ(stored.text(0, 0), QStringLiteral("practice"));
    EXPECT_EQ(stored.text(0, 1), QStringLiteral("7"));
    // The Functions mode answers the assignment.
    const PgResult f = submit(*dee, newId(), assignment, "{1,1,1,1,1,1,1,1}", "{1,4,5,1,2,5,5,1}", 'F');
    ASSERT_EQ(f.text(0, 0), QStringLiteral("inserted")) << f.message().toStdString();
    EXPECT_EQ(grade(), QStringLiteral("1/6"));
}

} // namespace
