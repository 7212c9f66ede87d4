#include "ProgressFixture.h"
#include "app/SmallFileSystem.h"
#include "progress/ProgressQueries.h"
#include "progress/ProgressRecorder.h"
#include "progress/ProgressSchema.h"
#include "progress/SqlSteps.h"
#include "progress/UnsavedChecks.h"
#include "support/TestFifo.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QDeadlineTimer>
#include <QThread>
#include <QUuid>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// In UTC, so the stored text 2026-03-07T09:30:00Z is the same in whatever time zone the tests run.
const QDateTime kWhen(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);
const QString kPlayed = QStringLiteral("I IV V I vi ii V I");
// Differs from kPlayed at position 2, where IV is answered as ii, and at position 6, where ii is
// answered as IV.
const QString kTwoWrong = QStringLiteral("I ii V I vi IV V I");

// A reader's own connection to the file, as the progress window has.
class Reader {
public:
    // The counter gives each Reader a connection name of its own, since addDatabase() with a name
    // in use would replace the earlier connection. Opening a path that has no file yet creates a
    // database there, which the upgrade and newer-version tests rely on.
    explicit Reader(const QString& path)
        : name_(QStringLiteral("reader-%1").arg(++count_)), db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_))
    {
        db.setDatabaseName(path);
        db.open();
    }
    ~Reader()
    {
        db.close();
        // removeDatabase() wants no QSqlDatabase or QSqlQuery still using the connection, so the
        // member is replaced by an empty one first. For the same reason a query made on db must
        // end before its Reader does.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    int rows(const char* table) { return ProgressFixture::rows(db, QString::fromLatin1(table)); }
    QVariant value(const QString& sql) { return ProgressFixture::value(db, sql); }

private:
    static inline int count_ = 0;
    QString name_;

public:
    // Declared after name_ because members are initialised in the order of declaration, and db is
    // built with that name.
    QSqlDatabase db;
};

// A recorder whose notes the test collects.
struct Recording {
    explicit Recording(ProgressStore::Options store)
    {
        ProgressRecorder::Options o;
        o.store = std::move(store);
        o.context = &context;
        // The lambda keeps this object's address. The QObject member rules out copying and moving
        // a Recording, so the address holds as long as the recorder lives.
        o.note = [this](const QString& text) { notes << text; };
        recorder = std::make_unique<ProgressRecorder>(std::move(o));
    }
    QStringList deliveredNotes()
    {
        // Notes are tied to context and come in through the event loop, so the waiting events run
        // before the list is read. The list is never cleared: a later call returns the earlier
        // notes too, which lets a test see that no second one came.
        QCoreApplication::processEvents();
        return notes;
    }
    QObject context;
    QStringList notes;
    // Kept last: members are destroyed in reverse order, so the recorder makes its final try while
    // notes and context still exist.
    std::unique_ptr<ProgressRecorder> recorder;
};

// The program is started with the path of the record and either a number of checks or "loop". The
// macro is a string literal from the build, joined to the next one by the compiler.
QString writerPath() { return QStringLiteral(VORELLE_BIN_DIR "/progress_writer"); }

// Ends the recorder (its last try included) and counts the checks stored.
int checksAtTheEnd(Recording& r, const QString& path)
{
    r.recorder.reset();
    return Reader(path).rows("checks");
}

}

TEST(ProgressStore, ACheckStoresItsEightChordsOnce)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        // The inner block ends the recorder before a Reader opens the file, so the test sees what
        // stays on disk once the recorder is gone.
        Recording r(ProgressFixture::storeAt(path));
        CheckRecord check = ProgressFixture::check(kWhen, kPlayed, kTwoWrong, QStringLiteral("Questions07"), 4);
        check.session = CheckRecord::Session::Quiz;
        check.student = QStringLiteral("Ann, \"B\"");
        r.recorder->record(check);
        // The same question, kind and student, but answered all right and not for the first time.
        // It must add a row to checks and none to sessions.
        CheckRecord again = ProgressFixture::check(kWhen, kPlayed, kPlayed, QStringLiteral("Questions07"), 4, false);
        again.session = check.session;
        again.student = check.student;
        r.recorder->record(again);
        EXPECT_TRUE(r.recorder->flush());
        EXPECT_TRUE(r.deliveredNotes().isEmpty());
    }
    Reader db(path);
    EXPECT_EQ(db.rows("sessions"), 1);
    EXPECT_EQ(db.rows("checks"), 2);
    EXPECT_EQ(db.rows("chord_answers"), 16);
    EXPECT_EQ(db.value(QStringLiteral("SELECT student FROM sessions")).toString(), QStringLiteral("Ann, \"B\""));
    EXPECT_EQ(db.value(QStringLiteral("SELECT kind FROM sessions")).toString(), QStringLiteral("quiz"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT checked_at FROM checks WHERE id = 1")).toString(),
              QStringLiteral("2026-03-07T09:30:00Z"));
    // Eight chords, less the opening one, which is not scored, and less the wrong ones at
    // positions 2 and 6.
    EXPECT_EQ(db.value(QStringLiteral("SELECT right_chords FROM checks WHERE id = 1")).toInt(), 5);
    EXPECT_EQ(db.value(QStringLiteral("SELECT hearings FROM checks WHERE id = 1")).toInt(), 2);
    // The second check of the question is kept, and counts for nothing.
    EXPECT_EQ(db.value(QStringLiteral("SELECT first_check FROM checks WHERE id = 2")).toInt(), 0);
    // Seven from the first check and none from the second; if repeated checks counted, this would
    // be 14.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM chord_answers WHERE counted = 1")).toInt(), 7);
    EXPECT_EQ(db.value(QStringLiteral("SELECT answered FROM chord_answers WHERE check_id = 1 AND position = 2"))
                  .toString(),
              QStringLiteral("ii"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT correct FROM chord_answers WHERE check_id = 1 AND position = 2")).toInt(),
              0);
    // A chord's id is its check's id times 8, plus its position less 1. Check 1 therefore owns 8
    // to 15, and check 2 begins at 16.
    EXPECT_EQ(db.value(QStringLiteral("SELECT MIN(id) FROM chord_answers WHERE check_id = 2")).toInt(), 16);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA user_version")).toInt(), ProgressSchema::kVersion);
    // In delete mode the journal goes away after each transaction, so the record is a single file
    // between writes. WAL mode would use a second file beside it.
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
}

// A wrong quality, or a blank cell, names no single function: kept as
// answered, NULL as a function, and counted in the "other" column.
TEST(ProgressStore, AnAnswerNamingNoChordCountsAsOther)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        // Begins as an all-right check, of which only position 2, a played IV, is then changed.
        CheckRecord qualities = ProgressFixture::check(kWhen, kPlayed, kPlayed);
        qualities.answerMode = QStringLiteral("Qualities");
        ChordAnswer& second = qualities.chords[1];
        second.answered = QStringLiteral("min");
        // An empty Roman numeral here is what the table must hold as NULL; the text "min" is still
        // kept in answered.
        second.answeredRoman.clear();
        second.correct = false;
        // write() returns the error text, so an empty string means success. The same check goes in
        // twice, and both copies must be stored and counted.
        ASSERT_EQ(store.write({qualities, qualities}), QString());
    }
    Reader db(path);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM chord_answers WHERE answered = 'min' AND"
                                      " answered_roman IS NULL")).toInt(), 2);
    const ConfusionTable all = ProgressQueries(db.db).confusions(ProgressQueries::Period::AllTime, 0, {});
    // The first index is the played function and the second the answered one, with IV at 3 and V
    // at 4. Each of the two checks plays IV once, so the whole row for IV falls in the "other"
    // column.
    EXPECT_EQ(all.counts[3][ConfusionTable::kOther], 2);  // IV answered as "min"
    EXPECT_EQ(all.total(3), 2);
    EXPECT_EQ(all.right[3], 0);
}

TEST(ProgressStore, ForeignKeysAreEnforced)
{
    TestFolder dir;
    ProgressStore store(ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite"))));
    ASSERT_EQ(store.open(), QString());
    // SQLite switches foreign keys on for each connection separately, so this has to be the
    // store's own connection; a Reader's would prove nothing. The new file has no check 1, and
    // that missing row is what must make the insert fail.
    QSqlQuery q(store.database());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO chord_answers (id, check_id, position, played, played_roman,"
                                       " answered, correct, counted) VALUES (8, 1, 1, 'I', 'I', 'I', 1, 1)")));
}

// Version 1 as it was first stored, with one check, brought up to date.
TEST(ProgressStore, UpgradesAVersionOneFile)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        // The old tables are spelled out instead of taken from ProgressSchema, so that a change of
        // the schema can't alter what an old file looks like. Here checks has no hearings column,
        // and there is no checks_by_day index.
        Reader v1(path);
        for (const char* sql : {
                 "CREATE TABLE sessions (id INTEGER PRIMARY KEY, kind VARCHAR(16) NOT NULL, student VARCHAR(255),"
                 " started_at VARCHAR(20) NOT NULL)",
                 "CREATE TABLE checks (id INTEGER PRIMARY KEY, session_id INTEGER NOT NULL REFERENCES sessions(id),"
                 " checked_at VARCHAR(20) NOT NULL, local_day INTEGER NOT NULL, question_file VARCHAR(255) NOT NULL,"
                 " file_hash VARCHAR(40) NOT NULL, question_row SMALLINT NOT NULL, level SMALLINT, music_key VARCHAR(4),"
                 " answer_mode VARCHAR(16) NOT NULL, first_check SMALLINT NOT NULL, right_chords SMALLINT NOT NULL,"
                 " scored_chords SMALLINT NOT NULL)",
                 "CREATE TABLE chord_answers (id INTEGER PRIMARY KEY, check_id INTEGER NOT NULL REFERENCES checks(id),"
                 " position SMALLINT NOT NULL, played VARCHAR(8) NOT NULL, played_roman VARCHAR(8) NOT NULL,"
                 " answered VARCHAR(8) NOT NULL, answered_roman VARCHAR(8), correct SMALLINT NOT NULL,"
                 " counted SMALLINT NOT NULL)",
                 "INSERT INTO sessions VALUES (1, 'practice', NULL, '2026-03-01T08:00:00Z')",
                 "INSERT INTO checks VALUES (1, 1, '2026-03-01T08:00:00Z', 20513, 'Questions01', 'abc', 3, 1, 'C',"
                 " 'Functions', 1, 6, 7)",
                 "INSERT INTO chord_answers VALUES (8, 1, 1, 'I', 'I', 'I', 'I', 1, 0), (9, 1, 2, 'V', 'V', 'IV', 'IV', 0, 1),"
                 " (10, 1, 3, 'I', 'I', 'I', 'I', 1, 1), (11, 1, 4, 'I', 'I', 'I', 'I', 1, 1),"
                 " (12, 1, 5, 'I', 'I', 'I', 'I', 1, 1), (13, 1, 6, 'I', 'I', 'I', 'I', 1, 1),"
                 " (14, 1, 7, 'I', 'I', 'I', 'I', 1, 1), (15, 1, 8, 'I', 'I', 'I', 'I', 1, 1)",
                 "PRAGMA user_version = 1"}) {
            // Made anew for each statement, so no query is left on the connection when v1 closes
            // it.
            QSqlQuery q(v1.db);
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
        }
    }
    {
        Recording r(ProgressFixture::storeAt(path));
        // No separate call upgrades the file: recording a check and flushing it must do so on the
        // way, before the new row goes in.
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        ASSERT_TRUE(r.recorder->flush()) << r.deliveredNotes().join(u'\n').toStdString();
    }
    Reader db(path);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA user_version")).toInt(), ProgressSchema::kVersion);
    EXPECT_EQ(db.rows("checks"), 2);
    // Nobody counted the hearings of the old check, so the added column is NULL there and not 0.
    // The new check has the fixture's 2.
    EXPECT_TRUE(db.value(QStringLiteral("SELECT hearings FROM checks WHERE id = 1")).isNull());
    EXPECT_EQ(db.value(QStringLiteral("SELECT hearings FROM checks WHERE id = 2")).toInt(), 2);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'checks_by_day'")).toInt(), 1);
    // The old answers still count: V answered as IV once, besides the two
    // right answers to V of the new check.
    const ConfusionTable all = ProgressQueries(db.db).confusions(ProgressQueries::Period::AllTime, 0, {});
    EXPECT_EQ(all.counts[4][3], 1);
    EXPECT_EQ(all.total(4), 3);
    EXPECT_EQ(all.right[4], 2);
}

TEST(ProgressStore, RefusesAFileOfANewerVersionAndKeepsIt)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        Reader future(path);
        // Setting the number alone makes a valid database without tables, so it is the version
        // that must stop the store here, not damage.
        QSqlQuery(future.db).exec(QStringLiteral("PRAGMA user_version = 99"));
    }
    Recording r(ProgressFixture::storeAt(path));
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_FALSE(r.recorder->flush());
    // The refused check stays with the recorder, as after other failures.
    EXPECT_EQ(r.recorder->unsaved(), 1);
    const QStringList notes = r.deliveredNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("newer version"))) << notes[0].toStdString();
    // A newer file is sound, so it must keep its name and not be set aside like a damaged one.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
}

// A file that is no database, and one whose pages were overwritten: each is
// kept under a dated name and a new record takes the answers.
TEST(ProgressStore, SetsADamagedFileAsideWithTheDate)
{
    struct Case {
        const char* name;
        bool realDatabase;  // damage a real record rather than write text
    };
    for (const Case c : {Case{"not a database", false}, Case{"malformed", true}}) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        const QString path = dir.path(QStringLiteral("statistics.sqlite"));
        if (c.realDatabase) {
            {
                ProgressStore store(ProgressFixture::storeAt(path));
                std::vector<CheckRecord> many;
                for (int i = 0; i < 200; ++i)
                    many.push_back(ProgressFixture::check(kWhen, kPlayed, kTwoWrong));
                ASSERT_EQ(store.write(many), QString());
            }
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(100);
            f.write(QByteArray(8000, '\xA5'));
        } else {
            dir.write(QStringLiteral("statistics.sqlite"), QByteArray(5000, 'x'));
        }
        const QByteArray damaged = dir.read(QStringLiteral("statistics.sqlite"));

        Recording r(ProgressFixture::storeAt(path));
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        EXPECT_TRUE(r.recorder->flush());
        const QStringList notes = r.deliveredNotes();
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(notes[0].contains(QStringLiteral("statistics.sqlite.damaged-2026-03-07"))) << notes[0].toStdString();
        EXPECT_EQ(dir.read(QStringLiteral("statistics.sqlite.damaged-2026-03-07")), damaged);
        EXPECT_EQ(checksAtTheEnd(r, path), 2);
    }
}

// setAside() is called directly while the day's name is already taken. It adds -2 instead of
// overwriting, and returns the name it used, so both files keep their contents.
TEST(ProgressStore, ASecondDamagedFileOfTheDayGetsANameOfItsOwn)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    dir.write(QStringLiteral("statistics.sqlite.damaged-2026-03-07"), "first");
    dir.write(QStringLiteral("statistics.sqlite"), "second");
    EXPECT_EQ(ProgressStore::setAside(path, QDate(2026, 3, 7)), path + QStringLiteral(".damaged-2026-03-07-2"));
    EXPECT_EQ(dir.read(QStringLiteral("statistics.sqlite.damaged-2026-03-07")), "first");
    EXPECT_EQ(dir.read(QStringLiteral("statistics.sqlite.damaged-2026-03-07-2")), "second");
}

// The link leads to an ordinary file, which a plain open would follow and change. The store must
// refuse the path with a note saying why, and leave the target's bytes alone.
TEST(ProgressStore, NeverWritesThroughALink)
{
    TestFolder dir;
    const QString target = dir.write(QStringLiteral("elsewhere"), "someone's file");
    ASSERT_TRUE(QFile::link(target, dir.path(QStringLiteral("statistics.sqlite"))));
    Recording r(ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite"))));
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_FALSE(r.recorder->flush());
    EXPECT_EQ(dir.read(QStringLiteral("elsewhere")), "someone's file");
    ASSERT_EQ(r.deliveredNotes().size(), 1);
    // The list can be read directly, because the call above has already run the waiting events.
    EXPECT_TRUE(r.notes[0].contains(QStringLiteral("not a regular file")));
}

TEST(ProgressStore, AMissingDriverIsToldOnceAndLosesNothingYet)
{
    TestFolder dir;
    ProgressStore::Options o = ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite")));
    // Qt has no driver of this name, so no connection can be opened. The three checks pile up,
    // while one note stands for all three failures.
    o.driver = QStringLiteral("QNOSUCHDRIVER");
    Recording r(o);
    for (int i = 0; i < 3; ++i) {
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        EXPECT_FALSE(r.recorder->flush());
    }
    EXPECT_EQ(r.recorder->unsaved(), 3);
    const QStringList notes = r.deliveredNotes();
    ASSERT_EQ(notes.size(), 1);
    // The note must name both the package that brings the driver and the path of the record, so
    // that the user can act on it.
    EXPECT_TRUE(notes[0].contains(QStringLiteral("libqt6sql6-sqlite"))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(dir.path(QStringLiteral("statistics.sqlite"))));
}

// Another program holds the write lock: the answers wait, and go in with
// the next check once it lets go.
TEST(ProgressStore, ALockedRecordKeepsTheAnswersUntilItIsFree)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    ProgressStore::Options o = ProgressFixture::storeAt(path);
    // A write may wait this long for the lock before it fails, so a short limit keeps the test
    // quick.
    o.busyTimeoutMs = 50;
    Recording r(o);
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    // Stored before the lock is taken, so the tables exist and the later failures come from the
    // lock alone.
    ASSERT_TRUE(r.recorder->flush());
    {
        Reader other(path);
        // The result is valid only if there was an error. An immediate transaction takes SQLite's
        // write lock at once, without a row having to be written.
        ASSERT_FALSE(SqlSteps::beginImmediate(other.db).isValid());
        for (int i = 0; i < 2; ++i) {
            r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
            EXPECT_FALSE(r.recorder->flush());
        }
        EXPECT_EQ(r.recorder->unsaved(), 2);
        // Frees the lock. The other connection wrote nothing, so the counts below come from the
        // recorder alone.
        SqlSteps::rollback(other.db);
    }
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_TRUE(r.recorder->flush());
    const QStringList notes = r.deliveredNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("locked"))) << notes[0].toStdString();
    Reader db(path);
    // One check before the lock, two that waited and one after it. The second failure in a row
    // raised no further note.
    EXPECT_EQ(db.rows("checks"), 4);
}

TEST(ProgressStore, AnswersLeftAtTheEndAreTriedOnceMore)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    ProgressStore::Options o = ProgressFixture::storeAt(path);
    o.busyTimeoutMs = 50;
    // Held by pointer so that the lock can be let go inside the block, before r is destroyed.
    // Closing the connection ends its open transaction.
    auto other = std::make_unique<Reader>(path);
    {
        Recording r(o);
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        ASSERT_TRUE(r.recorder->flush());
        ASSERT_FALSE(SqlSteps::beginImmediate(other->db).isValid());
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        EXPECT_FALSE(r.recorder->flush());
        other.reset();  // lets go before the program ends
    }
    Reader db(path);
    // The second check was still unsaved when the recorder was destroyed; without a last try at
    // that point there would be 1 row.
    EXPECT_EQ(db.rows("checks"), 2);
}

TEST(ProgressStore, TwoProgramsRecordingAtOnceLoseNothing)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    QProcess a;
    QProcess b;
    for (QProcess* p : {&a, &b}) {
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // Both are started before either is waited for, so their writes can overlap from the first
        // one on, when the file and its tables don't exist yet.
        p->start(writerPath(), {path, QStringLiteral("200")});
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    Reader db(path);
    // 200 checks from each program, eight chords to a check, and one session for each program.
    EXPECT_EQ(db.rows("checks"), 400);
    EXPECT_EQ(db.rows("chord_answers"), 3200);
    EXPECT_EQ(db.rows("sessions"), 2);
    // Whole-number division turns a chord's id back into its check's: 24 to 31 all give 3. If the
    // programs had worked out ids from a stale highest number, chords would be lost or sit under
    // the wrong check.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM checks c JOIN chord_answers a ON a.check_id = c.id"
                                      " WHERE a.id / 8 = c.id")).toInt(), 3200);
}

// A writer killed whatever it is doing: the record stays whole, every check
// with its eight answers, none twice, and every check it had reported
// stored is there. (The recorder writes what is queued when it wakes, so a
// batch handed in together may be stored over two transactions: that is
// no promise it makes.)
TEST(ProgressStore, AWriterKilledMidWriteLeavesTheRecordWhole)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    QList<int> acknowledged;
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        writer.start(writerPath(), {path, QStringLiteral("loop")});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray out;
        while (out.count('\n') < 2 && writer.waitForReadyRead(60000))
            out += writer.readAll();
        writer.kill();  // SIGKILL, whatever it is doing
        writer.waitForFinished();
        out += writer.readAll();
        const QList<QByteArray> totals = out.trimmed().split('\n');
        ASSERT_GE(totals.size(), 2);
        acknowledged << totals.last().toInt();
    }
    Reader db(path);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(ProgressFixture::brokenPromise(db.db), QString());
    QSqlQuery q(db.db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT question_row), MAX(question_row) FROM checks"
                                      " GROUP BY session_id ORDER BY session_id")));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(q.next());
        const int stored = q.value(0).toInt();
        EXPECT_GE(stored, acknowledged[round]) << "a check reported stored is missing";
        // The checks of a run are stored in order: the first ones, none skipped.
        EXPECT_EQ(q.value(1).toInt(), stored);
        EXPECT_EQ(q.value(2).toInt(), stored - 1);
    }
}

// A full disk: the answers wait; once there is room again they are all stored.
TEST(ProgressStore, AFullDiskKeepsTheAnswersUntilThereIsRoom)
{
    // Outside the small file system the test only starts itself again within one; that second run
    // finds a mount point and goes on below.
    if (SmallFileSystem::mountPoint().isEmpty()) {
        SmallFileSystem::runCurrentTestInside(QStringLiteral("256k"));
        return;
    }
    const QString folder = SmallFileSystem::mountPoint() + QStringLiteral("/data");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/statistics.sqlite");
    Recording r(ProgressFixture::storeAt(path));
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    // Written while there is room, so the file and its tables exist and afterwards only space is
    // lacking.
    ASSERT_TRUE(r.recorder->flush());
    SmallFileSystem::fill(SmallFileSystem::mountPoint());
    // 40 checks bring 320 chord rows, so the file would have to grow.
    for (int i = 0; i < 40; ++i)
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kTwoWrong));
    EXPECT_FALSE(r.recorder->flush());
    // All 40 must still be waiting: if a write that ran out of space had kept some of them, the
    // next try would store those twice.
    EXPECT_EQ(r.recorder->unsaved(), 40);
    const QStringList notes = r.deliveredNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(path)) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("full"))) << notes[0].toStdString();

    // The space was taken up by this one file, so removing it makes room again.
    ASSERT_TRUE(QFile::remove(SmallFileSystem::mountPoint() + QStringLiteral("/filler")));
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_TRUE(r.recorder->flush());
    // Still the one note from the failure; success adds none.
    EXPECT_EQ(r.deliveredNotes().size(), 1);
    r.recorder.reset();
    Reader db(path);
    // One check before the disk was full, 40 that waited and one after.
    EXPECT_EQ(db.rows("checks"), 42);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// The record on a read-only mount (a folder mounted so, or a file system
// gone read-only after an error): the answers wait until it is writable.
TEST(ProgressStore, AReadOnlyRecordKeepsTheAnswersUntilItIsWritable)
{
    if (SmallFileSystem::mountPoint().isEmpty()) {
        SmallFileSystem::runCurrentTestInside(QStringLiteral("1m"));
        return;
    }
    const QString mount = SmallFileSystem::mountPoint();
    const QString data = mount + QStringLiteral("/data");
    const QString view = mount + QStringLiteral("/view");
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QDir().mkpath(view));
    {
        ProgressStore store(ProgressFixture::storeAt(data + QStringLiteral("/statistics.sqlite")));
        ASSERT_EQ(store.write({ProgressFixture::check(kWhen, kPlayed, kPlayed)}), QString());
    }
    auto mountView = [&](const QStringList& args) { return QProcess::execute(QStringLiteral("mount"), args); };
    ASSERT_EQ(mountView({QStringLiteral("--bind"), data, view}), 0);
    ASSERT_EQ(mountView({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), view}), 0);

    const QString path = view + QStringLiteral("/statistics.sqlite");
    Recording r(ProgressFixture::storeAt(path));
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_FALSE(r.recorder->flush());
    ASSERT_EQ(mountView({QStringLiteral("-o"), QStringLiteral("remount,bind,rw"), view}), 0);
    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_TRUE(r.recorder->flush());
    const QStringList notes = r.deliveredNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("readonly"))) << notes[0].toStdString();
    EXPECT_EQ(checksAtTheEnd(r, path), 3);
}

// Anything in the schema the program did not make is refused at open, as a
// damaged file is: a trigger could drop every new answer without a word, or
// turn the scores into anything it likes.
TEST(ProgressStore, ARecordWithAnythingPlantedInItsSchemaIsSetAside)
{
    struct Case {
        const char* name;
        const char* sql;
    } const cases[] = {
        {"trigger drop", "CREATE TRIGGER drop_answers BEFORE INSERT ON checks BEGIN SELECT RAISE(IGNORE); END"},
        {"trigger best", "CREATE TRIGGER best AFTER INSERT ON file_summary BEGIN"
                         " UPDATE file_summary SET right_chords = scored_chords; END"},
        {"view v", "CREATE VIEW v AS SELECT * FROM checks"},
        {"table extra", "CREATE TABLE extra (x)"},
        {"index checks_by_day", "DROP INDEX checks_by_day"},
        {"table checks", "ALTER TABLE checks ADD COLUMN planted DEFAULT 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        const QString path = dir.path(QStringLiteral("statistics.sqlite"));
        {
            ProgressStore store(ProgressFixture::storeAt(path));
            ASSERT_EQ(store.write({ProgressFixture::check(kWhen, kPlayed, kTwoWrong)}), QString());
        }
        {
            Reader planter(path);
            QSqlQuery q(planter.db);
            ASSERT_TRUE(q.exec(QString::fromLatin1(c.sql))) << q.lastError().text().toStdString();
        }
        const QByteArray planted = dir.read(QStringLiteral("statistics.sqlite"));
        Recording r(ProgressFixture::storeAt(path));
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kTwoWrong));
        EXPECT_TRUE(r.recorder->flush());
        const QStringList notes = r.deliveredNotes();
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(notes[0].contains(QStringLiteral("did not make"))) << notes[0].toStdString();
        EXPECT_TRUE(notes[0].contains(QLatin1String(c.name))) << notes[0].toStdString();
        EXPECT_EQ(dir.read(QStringLiteral("statistics.sqlite.damaged-2026-03-07")), planted);
        r.recorder.reset();
        Reader db(path);
        EXPECT_EQ(db.rows("checks"), 1);
        EXPECT_EQ(db.value(QStringLiteral("SELECT right_chords FROM file_summary")).toInt(), 5);
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')")).toInt(),
                  0);
    }
}

// The store's own connection runs defensive: no function of the schema's
// choosing, no writing of the schema or pages by other means than SQL.
TEST(ProgressStore, TheRecordIsOpenedDefensively)
{
    TestFolder dir;
    ProgressStore store(ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite"))));
    ASSERT_EQ(store.open(), QString());
    EXPECT_EQ(ProgressFixture::value(store.database(), QStringLiteral("PRAGMA trusted_schema")).toInt(), 0);
    QSqlQuery q(store.database());
    q.exec(QStringLiteral("PRAGMA writable_schema = ON"));
    EXPECT_FALSE(q.exec(QStringLiteral("UPDATE sqlite_schema SET sql = 'x' WHERE name = 'checks'")));
}

// A named pipe where SQLite opens the journal, made before the record was
// opened or between two writes: the recorder refuses it and goes on, the
// window's wait and the end are never held.
TEST(ProgressStore, ANamedPipeAtTheJournalsPlaceHoldsNothing)
{
    for (const bool afterOpen : {false, true}) {
        SCOPED_TRACE(afterOpen ? "after the first write" : "before the record was opened");
        TestFolder dir;
        const QString path = dir.path(QStringLiteral("statistics.sqlite"));
        if (!afterOpen) {
            ProgressStore store(ProgressFixture::storeAt(path));
            ASSERT_EQ(store.open(), QString());
        }
        Recording r(ProgressFixture::storeAt(path));
        if (afterOpen) {
            r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
            ASSERT_TRUE(r.recorder->flush());
        }
        std::optional<TestFifo> fifo;
        fifo.emplace(path + QStringLiteral("-journal"));
        r.recorder->record(ProgressFixture::check(kWhen.addSecs(1), kPlayed, kPlayed));
        EXPECT_FALSE(r.recorder->flush());
        EXPECT_FALSE(fifo->releasedAReader());
        const QStringList notes = r.deliveredNotes();
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(notes[0].contains(QStringLiteral("statistics.sqlite-journal is not a regular file")))
            << notes[0].toStdString();
        fifo.reset();
        r.recorder->record(ProgressFixture::check(kWhen.addSecs(2), kPlayed, kPlayed));
        EXPECT_TRUE(r.recorder->flush());
        EXPECT_EQ(checksAtTheEnd(r, path), afterOpen ? 3 : 2);
    }
}

// Checks handed in while a write is under way, and checks queued over
// several tries while another program holds the record: every one stored,
// none twice, in the order made.
TEST(ProgressStore, ChecksMadeWhileAWriteIsUnderWayOrTheRecordIsLockedAreAllStored)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    ProgressStore::Options o = ProgressFixture::storeAt(path);
    o.busyTimeoutMs = 50;
    // The first commit waits until the test has handed in more checks.
    std::mutex mutex;
    std::condition_variable cv;
    bool inCommit = false, release = false;
    o.beforeCommit = [&] {
        std::unique_lock lock(mutex);
        if (!inCommit) {
            inCommit = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        }
        return true;
    };
    Recording r(o);
    int row = 0;
    auto next = [&] {
        const int n = row++;
        return ProgressFixture::check(kWhen.addSecs(n), kPlayed, kTwoWrong, QStringLiteral("Q"), n);
    };
    for (int i = 0; i < 3; ++i)
        r.recorder->record(next());
    {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return inCommit; });
    }
    for (int i = 0; i < 4; ++i)
        r.recorder->record(next());
    EXPECT_FALSE(r.recorder->flushFor(0)) << "the first write is still under way";
    {
        const std::lock_guard lock(mutex);
        release = true;
    }
    cv.notify_all();
    ASSERT_TRUE(r.recorder->flush());

    {
        Reader other(path);
        ASSERT_FALSE(SqlSteps::beginImmediate(other.db).isValid());
        for (int batch = 0; batch < 3; ++batch) {
            for (int i = 0; i <= batch; ++i)
                r.recorder->record(next());
            EXPECT_FALSE(r.recorder->flush());
        }
        SqlSteps::rollback(other.db);
    }
    r.recorder->record(next());
    EXPECT_TRUE(r.recorder->flush());
    r.recorder.reset();
    Reader db(path);
    EXPECT_EQ(ProgressFixture::brokenPromise(db.db), QString());
    EXPECT_EQ(db.rows("checks"), row);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM checks WHERE id = question_row + 1")).toInt(), row);
}

// Answers the record would not take at the end (locked, refused as written
// by a newer version) are kept in the private file, and the next run
// stores them first, once.
TEST(ProgressStore, AnswersNotStoredAtTheEndAreStoredByTheNextRun)
{
    enum class Block { Locked, Newer };
    for (const Block block : {Block::Locked, Block::Newer}) {
        SCOPED_TRACE(block == Block::Locked ? "locked" : "newer version");
        TestFolder dir;
        const QString path = dir.path(QStringLiteral("statistics.sqlite"));
        const QString unsaved = dir.path(QStringLiteral("unsaved-answers.json"));
        ProgressRecorder::Options o;
        o.store = ProgressFixture::storeAt(path);
        o.store.busyTimeoutMs = 50;
        o.lastTryLockWaitMs = 50;
        o.unsavedPath = unsaved;
        {
            ProgressRecorder first(o);
            first.record(ProgressFixture::check(kWhen, kPlayed, kPlayed, QStringLiteral("Q"), 0));
            ASSERT_TRUE(first.flush());
        }
        auto other = std::make_unique<Reader>(path);
        if (block == Block::Locked)
            ASSERT_FALSE(SqlSteps::beginImmediate(other->db).isValid());
        else
            QSqlQuery(other->db).exec(QStringLiteral("PRAGMA user_version = 99"));
        {
            ProgressRecorder second(o);
            for (int row = 1; row <= 3; ++row)
                second.record(ProgressFixture::check(kWhen.addSecs(row), kPlayed, kTwoWrong, QStringLiteral("Q"), row));
            EXPECT_FALSE(second.flush());
        }
        ASSERT_TRUE(QFile::exists(unsaved)) << "the answers are kept beyond the run";
        QString error;
        EXPECT_EQ(UnsavedChecks::load(unsaved, &error).size(), 3u);
        EXPECT_EQ(error, QString());
        if (block == Block::Locked)
            SqlSteps::rollback(other->db);
        else
            QSqlQuery(other->db).exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::kVersion));
        other.reset();
        {
            ProgressRecorder third(o);
            third.record(ProgressFixture::check(kWhen.addSecs(4), kPlayed, kPlayed, QStringLiteral("Q"), 4));
            EXPECT_TRUE(third.flush());
        }
        EXPECT_FALSE(QFile::exists(unsaved));
        Reader db(path);
        EXPECT_EQ(ProgressFixture::brokenPromise(db.db), QString());
        EXPECT_EQ(db.rows("checks"), 5);
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM checks WHERE id = question_row + 1")).toInt(), 5);
    }
}

namespace {

// Where a worker's commit waits until the test opens it.
struct CommitGate {
    std::mutex mutex;
    std::condition_variable cv;
    bool held = false, open = false;

    // For beforeCommit: the worker holds a share of the gate while it lives.
    static std::function<bool()> at(std::shared_ptr<CommitGate> gate)
    {
        return [gate] {
            std::unique_lock lock(gate->mutex);
            gate->held = true;
            gate->cv.notify_all();
            gate->cv.wait(lock, [&] { return gate->open; });
            return true;
        };
    }
    void waitHeld()
    {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return held; });
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        cv.notify_all();
    }
};

// Whether the threads left behind let go of `gate` (within a minute, only
// so that a broken end fails rather than hangs).
template <class Gate>
bool lettingGo(const std::shared_ptr<Gate>& gate)
{
    QDeadlineTimer failsafe(60000);
    while (gate.use_count() > 1 && !failsafe.hasExpired())
        QThread::yieldCurrentThread();
    return gate.use_count() == 1;
}

}

// A worker held past the end's wait (here in the middle of its write): the
// end does not wait for it, the answers in hand are kept for the next run,
// the held write is never committed as well, and the worker left behind
// tells nothing (the window it would tell may be gone: the sanitizer build
// sees the freed object touched).
TEST(ProgressStore, TheEndNeverWaitsForAHeldWorker)
{
    for (const bool contextOutlives : {true, false}) {
        SCOPED_TRACE(contextOutlives ? "the window stays" : "the window is gone");
        TestFolder dir;
        const QString path = dir.path(QStringLiteral("statistics.sqlite"));
        const QString unsaved = dir.path(QStringLiteral("unsaved-answers.json"));
        auto gate = std::make_shared<CommitGate>();
        auto notes = std::make_shared<QStringList>();
        auto context = std::make_unique<QObject>();
        ProgressRecorder::Options o;
        o.store = ProgressFixture::storeAt(path);
        o.store.beforeCommit = CommitGate::at(gate);
        o.unsavedPath = unsaved;
        o.endWaitMs = 0;
        o.context = context.get();
        o.note = [notes](const QString& text) { *notes << text; };
        {
            ProgressRecorder recorder(std::move(o));
            recorder.record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
            gate->waitHeld();
            EXPECT_FALSE(recorder.flushFor(0));
        }
        if (!contextOutlives)
            context.reset();
        gate->release();
        // The worker left behind rolls its batch back and ends (and lets go of
        // the gate); the record it made holds no check.
        ASSERT_TRUE(lettingGo(gate)) << "the worker left behind never ended";
        QString error;
        EXPECT_EQ(UnsavedChecks::load(unsaved, &error).size(), 1u);
        QCoreApplication::processEvents();
        EXPECT_TRUE(notes->isEmpty()) << notes->join(u'\n').toStdString();
        Reader db(path);
        EXPECT_EQ(db.rows("checks"), 0);
    }
}

// The folder of the kept answers held as well (the worker's file system
// does not answer): the end keeps them from a thread of its own, after the
// worker's last write of the file, and never waits for it beyond its limit.
TEST(ProgressStore, TheEndNeverWaitsToKeepTheAnswers)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    const QString unsaved = dir.path(QStringLiteral("unsaved-answers.json"));
    struct Gates : CommitGate {
        bool inKeep = false, keepOpen = false, keptHere = false, failsafe = false;
        std::thread::id here = std::this_thread::get_id();
    };
    auto gates = std::make_shared<Gates>();
    ProgressRecorder::Options o;
    o.store = ProgressFixture::storeAt(path);
    o.store.beforeCommit = CommitGate::at(gates);
    o.beforeKeep = [gates] {
        std::unique_lock lock(gates->mutex);
        gates->inKeep = true;
        gates->cv.notify_all();
        if (std::this_thread::get_id() == gates->here) {
            gates->keptHere = true;
            return;
        }
        // Only so that a broken end fails rather than hangs.
        gates->failsafe = !gates->cv.wait_for(lock, std::chrono::seconds(60), [&] { return gates->keepOpen; });
    };
    o.unsavedPath = unsaved;
    o.endWaitMs = 0;
    o.lastKeepWaitMs = 0;
    {
        ProgressRecorder recorder(std::move(o));
        recorder.record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        gates->waitHeld();
    }
    {
        // The end has returned; its keeping waits in the held folder.
        std::unique_lock lock(gates->mutex);
        gates->cv.wait(lock, [&] { return gates->inKeep; });
        EXPECT_FALSE(gates->keptHere) << "the end's own thread wrote the file";
        EXPECT_FALSE(QFile::exists(unsaved));
        gates->keepOpen = true;
    }
    gates->release();
    ASSERT_TRUE(lettingGo(gates)) << "the threads left behind never ended";
    EXPECT_FALSE(gates->failsafe) << "the end waited for the held folder";
    QString error;
    EXPECT_EQ(UnsavedChecks::load(unsaved, &error).size(), 1u);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(Reader(path).rows("checks"), 0);
}

namespace {

// The notes of a run of one check, its answers kept in `unsaved`; a
// folder where the record should be when it is not to be stored.
QStringList notesOfOneCheck(const QString& path, const QString& unsaved, bool storable)
{
    if (!storable) {
        EXPECT_TRUE(QDir().mkpath(path));
    }
    ProgressRecorder::Options o;
    o.store = ProgressFixture::storeAt(path);
    o.unsavedPath = unsaved;
    QObject context;
    QStringList notes;
    o.context = &context;
    o.note = [&](const QString& text) { notes << text; };
    {
        ProgressRecorder recorder(o);
        recorder.record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        EXPECT_EQ(recorder.flush(), storable);
        EXPECT_EQ(recorder.unsaved(), storable ? 0 : 1);
    }
    QCoreApplication::processEvents();
    return notes;
}

}

// A file of kept answers that cannot be read is set aside, never replaced
// by the answers of this run.
TEST(ProgressStore, AnUnreadableFileOfKeptAnswersIsSetAside)
{
    TestFolder dir;
    const QString unsaved = dir.write(QStringLiteral("unsaved-answers.json"), "{\"version\": 1, \"checks\": [{}]}");
    const QStringList notes = notesOfOneCheck(dir.path(QStringLiteral("statistics.sqlite")), unsaved, true);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("answer 1 of it cannot be read"))) << notes[0].toStdString();
    EXPECT_FALSE(QFile::exists(unsaved));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("unsaved-answers.json.damaged-*")}).size(), 1);
}

namespace {

// What the record counts, events and summaries.
QStringList figuresOf(const QString& path)
{
    Reader db(path);
    QStringList out;
    for (const char* sql : {"SELECT COUNT(*) FROM checks", "SELECT COUNT(*) FROM chord_answers",
                            "SELECT SUM(answers) || '/' || SUM(right_answers) FROM chord_summary",
                            "SELECT SUM(checks) || '/' || SUM(right_chords) FROM file_summary",
                            "SELECT SUM(right_chords) || '/' || SUM(scored_chords) FROM week_summary"})
        out << QString::fromLatin1(sql) + QStringLiteral(": ") + db.value(QString::fromLatin1(sql)).toString();
    return out;
}

}

// A batch stored, and then kept for the next run as well (the end gave up
// on a commit that went on to finish; the program killed before the kept
// file was removed): the next run stores only what is new.
TEST(ProgressStore, ACheckStoredAlreadyIsNeverStoredAgain)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    const QString unsaved = dir.path(QStringLiteral("unsaved-answers.json"));
    std::vector<CheckRecord> checks;
    for (int row = 0; row < 3; ++row)
        checks.push_back(ProgressFixture::check(kWhen.addSecs(row), kPlayed, kTwoWrong, QStringLiteral("Q"), row));
    checks[2].first = false;
    for (CheckRecord& c : checks)
        c.id = QUuid::createUuid();
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        ASSERT_EQ(store.write(checks), QString());
        ASSERT_EQ(store.write(checks), QString()) << "the same batch again counts as stored";
    }
    checks.push_back(ProgressFixture::check(kWhen.addSecs(3), kPlayed, kPlayed, QStringLiteral("Q"), 3));
    ASSERT_EQ(UnsavedChecks::save(unsaved, checks), QString());
    {
        ProgressRecorder::Options o;
        o.store = ProgressFixture::storeAt(path);
        o.unsavedPath = unsaved;
        ProgressRecorder next(o);
        EXPECT_TRUE(next.flush());
    }
    EXPECT_FALSE(QFile::exists(unsaved));
    const QString once = dir.path(QStringLiteral("once.sqlite"));
    ASSERT_EQ(ProgressStore(ProgressFixture::storeAt(once)).write(checks), QString());
    EXPECT_EQ(figuresOf(path), figuresOf(once));
    Reader db(path);
    EXPECT_EQ(ProgressFixture::brokenPromise(db.db), QString());
    EXPECT_EQ(db.rows("checks"), 4);
    EXPECT_EQ(db.value(QStringLiteral("SELECT client_id FROM checks WHERE question_row = 1")).toString(),
              checks[1].id.toString(QUuid::WithoutBraces));
}

// A version 3 record (no ids) keeps its checks and figures when upgraded:
// each check gets an id of its own, and the schema is the program's.
TEST(ProgressStore, UpgradesAVersionThreeFile)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        std::vector<CheckRecord> checks;
        for (int row = 0; row < 5; ++row)
            checks.push_back(ProgressFixture::check(kWhen.addSecs(row), kPlayed, row % 2 ? kTwoWrong : kPlayed,
                                                    QStringLiteral("Q"), row));
        ASSERT_EQ(store.write(checks), QString());
    }
    {
        // As version 3 was: the same tables without the ids.
        Reader v3(path);
        for (const char* sql : ProgressFixture::kBackToVersion4)
            ASSERT_FALSE(SqlSteps::exec(v3.db, QString::fromLatin1(sql)).isValid()) << sql;
        for (const char* sql : {"DROP INDEX checks_by_client_id", "ALTER TABLE checks DROP COLUMN client_id",
                                "PRAGMA user_version = 3"})
            ASSERT_FALSE(SqlSteps::exec(v3.db, QString::fromLatin1(sql)).isValid()) << sql;
    }
    const QStringList before = figuresOf(path);
    {
        Recording r(ProgressFixture::storeAt(path));
        ASSERT_TRUE(r.recorder->flush());
        EXPECT_EQ(r.recorder->path(), path);
    }
    ProgressStore upgraded(ProgressFixture::storeAt(path));
    ASSERT_EQ(upgraded.open(), QString());
    EXPECT_EQ(upgraded.takeNotice(), QString()) << "nothing is set aside";
    EXPECT_EQ(figuresOf(path), before);
    Reader db(path);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA user_version")).toInt(), ProgressSchema::kVersion);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(DISTINCT client_id) FROM checks")).toInt(), 5);
    ASSERT_EQ(upgraded.write({ProgressFixture::check(kWhen.addSecs(9), kPlayed, kPlayed, QStringLiteral("Q"), 9)}),
              QString());
    EXPECT_EQ(db.rows("checks"), 6);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}), QStringList());
}

// A version 4 record, made before the class server: every check it holds
// was made with no one signed in, so it stays on this computer (nothing
// tells which student of a shared computer made it), none on an assignment;
// its schema is then the program's own.
TEST(ProgressStore, UpgradesAVersionFourFileWithEveryCheckKeptHere)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        std::vector<CheckRecord> checks;
        for (int row = 0; row < 3; ++row)
            checks.push_back(ProgressFixture::check(kWhen.addSecs(row), kPlayed, kPlayed, QStringLiteral("Q"), row));
        ASSERT_EQ(store.write(checks), QString());
    }
    {
        Reader v4(path);
        for (const char* sql : ProgressFixture::kBackToVersion4)
            ASSERT_FALSE(SqlSteps::exec(v4.db, QString::fromLatin1(sql)).isValid()) << sql;
    }
    ProgressStore upgraded(ProgressFixture::storeAt(path));
    ASSERT_EQ(upgraded.open(), QString());
    EXPECT_EQ(upgraded.takeNotice(), QString()) << "nothing is set aside";
    Reader db(path);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA user_version")).toInt(), ProgressSchema::kVersion);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM checks WHERE sync_state = %1 AND sent_at IS NULL"
                                      " AND class_login IS NULL AND assignment_id IS NULL")
                           .arg(int(ProgressSchema::LocalOnly)))
                  .toInt(),
              3);
    EXPECT_EQ(db.rows("assignments"), 0);
}

// A check waits to be sent only when made under a class login, and keeps
// that login; one made with no one signed in stays on this computer.
TEST(ProgressStore, AChecksClassLoginDecidesWhetherItWaits)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        ProgressStore store(ProgressFixture::storeAt(path));
        std::vector<CheckRecord> checks;
        for (int row = 0; row < 3; ++row)
            checks.push_back(ProgressFixture::check(kWhen.addSecs(row), kPlayed, kPlayed, QStringLiteral("Q"), row));
        checks[1].classLogin = QStringLiteral("s7kq2mzp4xw9a");
        ASSERT_EQ(store.write(checks), QString());
    }
    Reader db(path);
    EXPECT_EQ(db.value(QStringLiteral("SELECT group_concat(question_row || ':' || sync_state || ':'"
                                      " || COALESCE(class_login, '-'), ' ') FROM (SELECT * FROM checks ORDER BY id)"))
                  .toString(),
              QStringLiteral("0:%1:- 1:%2:s7kq2mzp4xw9a 2:%1:-")
                  .arg(int(ProgressSchema::LocalOnly))
                  .arg(int(ProgressSchema::Pending)));
}

// A check on an assigned set's question file is recorded with the newest
// assignment of it open by then; a check on another file, or before the
// assignment opened, with none.
TEST(ProgressStore, ACheckOnAnAssignedSetKeepsItsAssignment)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    ProgressStore store(ProgressFixture::storeAt(path));
    ASSERT_EQ(store.open(), QString());
    const QString opens = kWhen.toUTC().toString(Qt::ISODate);
    for (const QString& sql :
         {QStringLiteral("INSERT INTO assignments VALUES (7, '4B', 'Canons', 'Canons', '%1', '2099-01-01T00:00:00Z', 'best', 2)"),
          QStringLiteral("INSERT INTO assignments VALUES (9, '4B', 'Canons', 'Canons', '%1', '2099-01-01T00:00:00Z', 'best', 2)"),
          QStringLiteral("INSERT INTO assignments VALUES (11, '4B', 'Later', 'Canons', '2098-01-01T00:00:00Z', '2099-01-01T00:00:00Z', 'best', 2)")})
        ASSERT_FALSE(SqlSteps::exec(store.database(), sql.arg(opens)).isValid());
    CheckRecord on = ProgressFixture::check(kWhen.addSecs(60), kPlayed, kPlayed, QStringLiteral("Canons"), 0);
    CheckRecord before = ProgressFixture::check(kWhen.addSecs(-60), kPlayed, kPlayed, QStringLiteral("Canons"), 1);
    CheckRecord other = ProgressFixture::check(kWhen.addSecs(60), kPlayed, kPlayed, QStringLiteral("Q"), 0);
    ASSERT_EQ(store.write({on, before, other}), QString());
    Reader db(path);
    auto assignmentOf = [&](const CheckRecord& r) {
        return db.value(QStringLiteral("SELECT COALESCE(assignment_id, 0) FROM checks WHERE question_file = '%1'"
                                       " AND question_row = %2")
                            .arg(r.questionFile)
                            .arg(r.row))
            .toInt();
    };
    EXPECT_EQ(assignmentOf(on), 9);
    EXPECT_EQ(assignmentOf(before), 0);
    EXPECT_EQ(assignmentOf(other), 0);
}

// A file of kept answers that can be neither read nor renamed aside (every
// name for it taken) is left as it is: this run keeps its answers in
// memory, and says so.
TEST(ProgressStore, AnUnreadableFileThatCannotBeSetAsideIsNeverReplaced)
{
    TestFolder dir;
    const QByteArray unreadable = "{\"version\": 1, \"checks\": [{}]}";
    const QString unsaved = dir.write(QStringLiteral("unsaved-answers.json"), unreadable);
    // For today and tomorrow, should the run cross midnight.
    for (const QDate day : {QDate::currentDate(), QDate::currentDate().addDays(1)}) {
        const QString base = QStringLiteral("unsaved-answers.json.damaged-") + day.toString(Qt::ISODate);
        for (int n = 1; n <= 100; ++n)
            dir.write(n == 1 ? base : base + QStringLiteral("-%1").arg(n), "taken");
    }
    const QStringList notes = notesOfOneCheck(dir.path(QStringLiteral("statistics.sqlite")), unsaved, false);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("left as it is"))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("kept only until the program ends"))) << notes[0].toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("unsaved-answers.json")), unreadable);
}

// A second copy of the program for the same student cannot keep its
// answers beyond its run (the first holds the file of kept answers): its
// note promises no more than that.
TEST(ProgressStore, ASecondCopyPromisesOnlyToKeepAnswersUntilItEnds)
{
    TestFolder dir;
    const QString unsaved = dir.path(QStringLiteral("unsaved-answers.json"));
    ProgressRecorder::Options first;
    first.store = ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite")));
    first.unsavedPath = unsaved;
    ProgressRecorder a(first);
    ASSERT_TRUE(a.flush()) << "the first copy holds the file of kept answers";

    const QStringList notes = notesOfOneCheck(dir.path(QStringLiteral("elsewhere.sqlite")), unsaved, false);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("kept until the program ends"))) << notes[0].toStdString();
    EXPECT_FALSE(notes[0].contains(QStringLiteral("stored when it can be written again"))) << notes[0].toStdString();
    EXPECT_FALSE(QFile::exists(unsaved)) << "the second copy never wrote the first copy's file";
}

// A record someone ran ANALYZE on holds the planner's statistics: no code,
// so it is opened and written as ever, not set aside.
TEST(ProgressStore, ARecordWithStatisticsIsNoForeignRecord)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    {
        Recording r(ProgressFixture::storeAt(path));
        r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
        ASSERT_TRUE(r.recorder->flush());
    }
    {
        Reader other(path);
        ASSERT_FALSE(SqlSteps::exec(other.db, QStringLiteral("ANALYZE")).isValid());
        ASSERT_EQ(other.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'sqlite_stat1'")).toInt(), 1);
    }
    Recording r(ProgressFixture::storeAt(path));
    r.recorder->record(ProgressFixture::check(kWhen.addSecs(1), kPlayed, kTwoWrong));
    EXPECT_TRUE(r.recorder->flush()) << r.deliveredNotes().join(u'\n').toStdString();
    EXPECT_TRUE(r.deliveredNotes().isEmpty()) << r.deliveredNotes().join(u'\n').toStdString();
    EXPECT_EQ(checksAtTheEnd(r, path), 2);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}), QStringList());
}

// A check written to the file and read back is the same check.
TEST(ProgressStore, KeptAnswersReadBackAsTheyWere)
{
    CheckRecord c = ProgressFixture::check(kWhen.addMSecs(250), kPlayed, kTwoWrong, QStringLiteral("Questions07"), 4);
    c.session = CheckRecord::Session::Quiz;
    c.student = QStringLiteral("Ann \"B\", é");
    c.chords[3].answeredRoman.clear();
    c.first = false;
    c.id = QUuid::createUuid();
    CheckRecord signedIn = c;
    signedIn.classLogin = QStringLiteral("s7kq2mzp4xw9a");
    QString error;
    const std::vector<CheckRecord> back = UnsavedChecks::decode(UnsavedChecks::encode({signedIn, c}), &error);
    ASSERT_EQ(error, QString());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].classLogin, signedIn.classLogin);
    const CheckRecord& b = back[1];
    EXPECT_EQ(b.classLogin, QString());
    EXPECT_EQ(b.id, c.id);
    EXPECT_EQ(b.when, c.when);
    EXPECT_EQ(b.localDay, c.localDay);
    EXPECT_EQ(b.session, c.session);
    EXPECT_EQ(b.student, c.student);
    EXPECT_EQ(b.questionFile, c.questionFile);
    EXPECT_EQ(b.row, c.row);
    EXPECT_EQ(b.first, c.first);
    for (int i = 0; i < CheckRecord::kChords; ++i) {
        EXPECT_EQ(b.chords[size_t(i)].answered, c.chords[size_t(i)].answered);
        EXPECT_EQ(b.chords[size_t(i)].answeredRoman, c.chords[size_t(i)].answeredRoman);
        EXPECT_EQ(b.chords[size_t(i)].correct, c.chords[size_t(i)].correct);
    }
}

// A file kept by an earlier version has no ids: each check is named by
// what it holds, the same at every reading, so that it is stored once.
TEST(ProgressStore, KeptAnswersWithoutIdsAreNamedTheSameAtEveryReading)
{
    CheckRecord a = ProgressFixture::check(kWhen, kPlayed, kTwoWrong, QStringLiteral("Q"), 1);
    CheckRecord b = ProgressFixture::check(kWhen.addSecs(1), kPlayed, kTwoWrong, QStringLiteral("Q"), 1);
    const QByteArray file = UnsavedChecks::encode({a, b});
    ASSERT_FALSE(file.contains("\"id\"")) << file.toStdString();
    QString error;
    const std::vector<CheckRecord> first = UnsavedChecks::decode(file, &error);
    const std::vector<CheckRecord> second = UnsavedChecks::decode(file, &error);
    ASSERT_EQ(error, QString());
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_FALSE(first[0].id.isNull());
    EXPECT_NE(first[0].id, first[1].id);
    EXPECT_EQ(first[0].id, second[0].id);
    EXPECT_EQ(first[1].id, second[1].id);
    // An id that is none is no file of ours.
    QByteArray bad = UnsavedChecks::encode({a});
    bad.replace("{\"answerMode\"", "{\"id\":\"x\",\"answerMode\"");
    ASSERT_TRUE(bad.contains("\"id\":\"x\"")) << bad.toStdString();
    EXPECT_TRUE(UnsavedChecks::decode(bad, &error).empty());
    EXPECT_NE(error, QString());
}

// A page overwritten while the window has the record open: the window's
// read finds it damaged, the file is set aside as at open, and the
// recorder's next write goes to the new record, not the one set aside.
TEST(ProgressStore, DamageFoundByAReadSetsTheFileAside)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    Recording r(ProgressFixture::storeAt(path));
    for (int i = 0; i < 200; ++i)
        r.recorder->record(ProgressFixture::check(kWhen.addSecs(i), kPlayed, kTwoWrong));
    ASSERT_TRUE(r.recorder->flush());
    ProgressStore reader(ProgressFixture::storeAt(path));
    ASSERT_EQ(reader.open(), QString());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096 * 3);
        f.write(QByteArray(4096 * 4, '\xA5'));
    }
    // As after a failed query of the window's.
    EXPECT_TRUE(reader.setAsideIfDamaged());
    EXPECT_TRUE(reader.takeNotice().contains(QStringLiteral("statistics.sqlite.damaged-2026-03-07")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".damaged-2026-03-07")));
    EXPECT_FALSE(reader.setAsideIfDamaged()) << "the new record is whole";

    r.recorder->record(ProgressFixture::check(kWhen, kPlayed, kPlayed));
    EXPECT_TRUE(r.recorder->flush()) << r.deliveredNotes().join(u'\n').toStdString();
    EXPECT_EQ(checksAtTheEnd(r, path), 1);
}

// Two copies of the program for one student: only the first stores the
// answers kept from the last run, however their writes interleave.
TEST(ProgressStore, TwoCopiesNeverStoreTheKeptAnswersTwice)
{
    TestFolder dir;
    const QString path = dir.path(QStringLiteral("statistics.sqlite"));
    const QString unsaved = dir.path(QStringLiteral("unsaved-answers.json"));
    ASSERT_EQ(UnsavedChecks::save(unsaved, {ProgressFixture::check(kWhen, kPlayed, kPlayed, QStringLiteral("Q"), 0),
                                            ProgressFixture::check(kWhen.addSecs(1), kPlayed, kPlayed,
                                                                   QStringLiteral("Q"), 1)}),
              QString());
    // The first copy's first write waits, kept answers and all, while the
    // second copy tries to store its own (and finds the record locked).
    struct Gate {
        std::mutex mutex;
        std::condition_variable cv;
        bool held = false, open = false;
    } gate;
    ProgressRecorder::Options first;
    first.store = ProgressFixture::storeAt(path);
    first.unsavedPath = unsaved;
    first.store.beforeCommit = [&gate] {
        std::unique_lock lock(gate.mutex);
        gate.held = true;
        gate.cv.notify_all();
        gate.cv.wait(lock, [&] { return gate.open; });
        return true;
    };
    ProgressRecorder::Options second;
    second.store = ProgressFixture::storeAt(path);
    second.store.busyTimeoutMs = 50;
    second.unsavedPath = unsaved;
    {
        ProgressRecorder a(first);
        a.record(ProgressFixture::check(kWhen.addSecs(2), kPlayed, kPlayed, QStringLiteral("Q"), 2));
        {
            std::unique_lock lock(gate.mutex);
            gate.cv.wait(lock, [&] { return gate.held; });
        }
        ProgressRecorder b(second);
        b.record(ProgressFixture::check(kWhen.addSecs(3), kPlayed, kPlayed, QStringLiteral("Q"), 3));
        EXPECT_FALSE(b.flush()) << "the first copy holds the record";
        {
            const std::lock_guard lock(gate.mutex);
            gate.open = true;
        }
        gate.cv.notify_all();
        EXPECT_TRUE(a.flush());
        b.record(ProgressFixture::check(kWhen.addSecs(4), kPlayed, kPlayed, QStringLiteral("Q"), 4));
        EXPECT_TRUE(b.flush());
    }
    Reader db(path);
    EXPECT_EQ(ProgressFixture::brokenPromise(db.db), QString());
    EXPECT_EQ(db.rows("checks"), 5);
    EXPECT_FALSE(QFile::exists(unsaved));
}
