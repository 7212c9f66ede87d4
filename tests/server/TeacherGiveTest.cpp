/*
 * Follows given work from end to end. writeQuestions puts question files on disk, the dialog turns
 * one into a request, TeacherWindow::give sends it to the server, and a ClassSync signed in as Ann
 * fetches it into her sets folder; a check written to her local record then travels the other way.
 * The stalled-server test signals the server's processes by their ids, so the server has to run on
 * this machine under a user the test may signal.
 */
#include "ServerFixture.h"

#include "classroom/ClassSync.h"
#include "course/CourseGenerator.h"
#include "progress/ProgressSchema.h"
#include "progress/ProgressStore.h"
#include "questions/GridFile.h"
#include "teaching/NewAssignmentDialog.h"
#include "teaching/TeacherWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <csignal>

// Work given from the teacher's window reaches a student's sets folder
// through the student's own sync: a course file under a set name of its
// own, a teacher's file under its name, the same file given twice as one
// set; and a stalled server costs the window a few seconds, then is named.
namespace teacher_give {

// A question file of rows naming these MIDI files, each file written
// beside it holding "MThd" and `tag` and its name.
void writeQuestions(const QString& folder, const QString& fileName, const QStringList& midi,
                    const QByteArray& tag = {})
{
    // The table is sized to the list, one row for each MIDI name, and every row gets the same
    // eight chords.
    CellTable t = CourseGenerator::questionTable(int(midi.size()));
    for (int r = 0; r < midi.size(); ++r)
        CourseGenerator::setQuestion(t, r, midi[r], QStringList{"I", "IV", "V", "I", "ii", "V", "vi", "I"},
                                     QStringLiteral("C: a title"));
    GridFile::save(QDir(folder).filePath(fileName), t);
    for (const QString& m : midi) {
        QFile f(QDir(folder).filePath(m));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content carries the file's original name, so a test can tell which file arrived
        // after it was renamed. `tag` changes the content while the names stay the same.
        f.write("MThd" + tag + m.toUtf8());
    }
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    // A missing file reads as "(none)", which keeps it apart from an empty one in a failed
    // comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// A check made while `login` was signed in to the class.
CheckRecord check(const QString& file, int row, const QByteArray& login)
{
    // The check refers to its question by file name and row only; it carries no assignment.
    // classLogin ties it to the person who was signed in.
    CheckRecord r;
    r.classLogin = QString::fromUtf8(login);
    r.id = QUuid::createUuid();
    r.when = QDateTime::currentDateTimeUtc();
    r.localDay = CheckRecord::dayNumber(r.when);
    r.questionFile = file;
    r.fileHash = QStringLiteral("0123456789abcdef");
    r.row = row;
    r.level = 1;
    r.answerMode = QStringLiteral("Functions");
    const QStringList played{"I", "IV", "V", "I", "ii", "V", "vi", "I"};
    // All eight chords are answered as played, with the same progression that writeQuestions
    // stores, so the record agrees with its question.
    for (int i = 0; i < 8; ++i) {
        ChordAnswer& a = r.chords[size_t(i)];
        a.played = a.playedRoman = a.answered = a.answeredRoman = played.value(i);
        a.correct = true;
    }
    return r;
}

class TeacherGiveTest : public TwoClassesTest {
protected:
    void SetUp() override
    {
        TwoClassesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(dir_.isValid());
        record_ = dir_.filePath(QStringLiteral("statistics.sqlite"));
        // Only the path is set here; the folder is not created by the fixture.
        sets_ = dir_.filePath(QStringLiteral("ChordQuests"));
        // Set names are the server's, shared by every test: one of this test's own.
        tag_ = QUuid::createUuid().toString(QUuid::Id128).left(8);
    }

    std::unique_ptr<TeacherWindow> window()
    {
        auto w = std::make_unique<TeacherWindow>(
            PgConnection::Settings{{"service", "vorelle_test"}, {"user", teacherA_.login}}, teacherA_.password);
        return w;
    }

    // The window must already have read its classes, since currentClass() is used here; the tests
    // assert that it is not 0 first. Declare the dialog after the window, so that it is destroyed
    // before the window it was given.
    std::unique_ptr<NewAssignmentDialog> dialog(TeacherWindow& w, const QString& courseFolder)
    {
        const QDateTime now = QDateTime::currentDateTime();
        auto d = std::make_unique<NewAssignmentDialog>(
            std::vector<TeacherQueries::ClassInfo>{{w.currentClass(), classA_}},
            std::vector<TeacherQueries::SetInfo>{}, courseFolder, w.currentClass(), now.addSecs(-3600), &w);
        return d;
    }

    // Returned already started, signed in as Ann. The waits are shortened before start() so that
    // retries, 100 to 400 ms apart, fit well within a test's patience.
    std::unique_ptr<ClassSync> sync()
    {
        auto s = std::make_unique<ClassSync>(record_, sets_);
        s->tuning.backoffFirstMs = 100;
        s->tuning.backoffMostMs = 400;
        s->tuning.soonMs = 10;
        s->start({{"service", "vorelle_test"}, {"user", ann_.login}}, ann_.password);
        return s;
    }

    QTemporaryDir dir_;
    QString record_;
    QString sets_;
    QString tag_;
};

TEST_F(TeacherGiveTest, ACourseFileAndATeachersOwnReachTheStudentsSetsFolder)
{
    QTemporaryDir course;
    QTemporaryDir mine;
    writeQuestions(course.path(), QStringLiteral("Questions01.zav"), {"Q01_01.mid", "Q01_02.mid"});
    const QString own = QStringLiteral("Week3%1").arg(tag_);
    // The name of the .zav file becomes the set's name, so it carries the tag; the MIDI names may
    // hold a space because the set gives them new ones.
    writeQuestions(mine.path(), own + QStringLiteral(".zav"), {"first tune.mid", "second.mid"});
    writeQuestions(mine.path(), QStringLiteral("Week 3.zav"), {"third.mid"});

    auto w = window();
    ASSERT_NE(w->currentClass(), 0) << w->status->text().toStdString();
    auto d = dialog(*w, course.path());
    QString error;
    d->fromCourse->setChecked(true);
    auto r = d->request(&error);
    ASSERT_EQ(error, QString());
    EXPECT_EQ(r.setName, QStringLiteral("Course-Questions01"));
    // give() returns the error text, so an empty string means the work was given.
    ASSERT_EQ(w->give(r), QString());
    d->fromFile->setChecked(true);
    d->file->setText(QDir(mine.path()).filePath(own + QStringLiteral(".zav")));
    r = d->request(&error);
    ASSERT_EQ(error, QString());
    ASSERT_EQ(w->give(r), QString());
    // A name the student's program cannot write is refused before anything
    // is given, saying why.
    d->file->setText(QDir(mine.path()).filePath(QStringLiteral("Week 3.zav")));
    // The returned request is dropped on purpose: `r` keeps the last good one, which is used again
    // below with only its name changed.
    d->request(&error);
    EXPECT_TRUE(error.contains(QLatin1String("\"Week 3\""))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("may hold only"))) << error.toStdString();
    // And by the window's own path as well, and by the server.
    r.setName = QStringLiteral("Week 3");
    EXPECT_TRUE(w->give(r).contains(QLatin1String("may hold only"))) << w->give(r).toStdString();
    auto teacher = as(teacherA_);
    // Sent as a plain statement on the teacher's own connection, so neither the dialog nor the
    // window can be what refuses it. The set name is that of a course file without the Course-
    // prefix.
    const PgResult server = teacher->exec("SELECT vorelle.upload_set('Questions02', 'q', '{1}', '{{1,4,5,1,2,5,1,1}}',"
                                          " '{}', '{}')");
    EXPECT_FALSE(server.ok());
    EXPECT_TRUE(server.message().contains(QLatin1String("course file"))) << server.message().toStdString();

    auto s = sync();
    // Two entries alone are not enough: the checks below open the files, so each assignment must
    // name its question file too.
    ASSERT_TRUE(waitUntil([&] {
        const auto list = s->assignments();
        return list.size() == 2 && !list[0].questionFile.isEmpty() && !list[1].questionFile.isEmpty();
    })) << s->status().toStdString();
    const QDir sets(sets_);
    EXPECT_TRUE(sets.exists(QStringLiteral("Course-Questions01.zav")));
    // The new name comes from the set and the row, the content from the original: row 2 of the
    // course file was Q01_02.mid and arrives as Course-Questions01_02.mid.
    EXPECT_EQ(contents(sets.filePath(QStringLiteral("Course-Questions01_02.mid"))), QByteArray("MThdQ01_02.mid"));
    // Neither the original MIDI name nor the course file's bare name may turn up in the folder,
    // where they could be taken for the course's own files.
    EXPECT_FALSE(sets.exists(QStringLiteral("Q01_01.mid")));
    EXPECT_FALSE(sets.exists(QStringLiteral("Questions01.zav")));
    EXPECT_TRUE(sets.exists(own + QStringLiteral(".zav")));
    EXPECT_EQ(contents(sets.filePath(own + QStringLiteral("_01.mid"))), QByteArray("MThdfirst tune.mid"));
    EXPECT_EQ(contents(sets.filePath(own + QStringLiteral("_02.mid"))), QByteArray("MThdsecond.mid"));
    // The question file names the set's own MIDI files.
    CellTable written;
    GridFile::load(sets.filePath(own + QStringLiteral(".zav")), written);
    // cell() takes the column first: column 0 holds the MIDI name, and the second argument is the
    // row.
    EXPECT_EQ(written.cell(0, 0), own + QStringLiteral("_01.mid"));
    EXPECT_EQ(written.cell(0, 1), own + QStringLiteral("_02.mid"));
}

TEST_F(TeacherGiveTest, TheSameFileGivenTwiceIsOneSetAndTheNewestOpenAssignmentGetsTheChecks)
{
    QTemporaryDir mine;
    const QString name = QStringLiteral("Drill%1").arg(tag_);
    const QString file = QDir(mine.path()).filePath(name + QStringLiteral(".zav"));
    writeQuestions(mine.path(), name + QStringLiteral(".zav"), {"a.mid", "b.mid"});
    auto w = window();
    ASSERT_NE(w->currentClass(), 0) << w->status->text().toStdString();
    auto d = dialog(*w, {});
    d->fromFile->setChecked(true);
    d->file->setText(file);
    QString error;
    auto r = d->request(&error);
    ASSERT_EQ(error, QString());
    ASSERT_EQ(w->give(r), QString());
    // The second request differs from the first only in opening a minute later, so any second set
    // would come from giving the file again.
    r.opens = r.opens.addSecs(60);
    ASSERT_EQ(w->give(r), QString());
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.question_sets WHERE name = $1", {name.toUtf8()}),
              QStringLiteral("1"));
    // HAVING yields no row unless there are exactly two assignments, so the assertion below checks
    // their number as well as the id.
    const QString newest = adminValue("SELECT max(a.id) FROM vorelle.assignments a JOIN vorelle.question_sets s"
                                      " ON s.id = a.set_id WHERE s.name = $1 HAVING count(*) = 2",
                                      {name.toUtf8()});
    ASSERT_FALSE(newest.isEmpty());
    // Other content under the name is refused, and nothing given.
    writeQuestions(mine.path(), name + QStringLiteral(".zav"), {"a.mid", "b.mid"}, "changed ");
    // The request was made before the file was rewritten, and the refusal shows that give() reads
    // the file anew.
    const QString refused = w->give(r);
    EXPECT_TRUE(refused.contains(QLatin1String("a different set named"))) << refused.toStdString();
    EXPECT_EQ(adminValue("SELECT count(*) FROM vorelle.question_sets WHERE name = $1", {name.toUtf8()}),
              QStringLiteral("1"));

    auto s = sync();
    ASSERT_TRUE(waitUntil([&] {
        const auto list = s->assignments();
        return list.size() == 2 && list[0].questionFile == name && list[1].questionFile == name;
    })) << s->status().toStdString();
    EXPECT_FALSE(s->status().contains(QLatin1String("two of the class's sets"))) << s->status().toStdString();
    // The content lacks "changed ", so the student has the first version and the refused one left
    // no trace.
    EXPECT_EQ(contents(QDir(sets_).filePath(name + QStringLiteral("_02.mid"))), QByteArray("MThdb.mid"));
    {
        // The block closes the store before the sync is told to look, so the record is written and
        // released by then.
        ProgressStore::Options o;
        o.path = record_;
        ProgressStore store(o);
        ASSERT_EQ(store.write({check(name, 0, ann_.login)}), QString());
    }
    s->checkRecorded();
    ASSERT_TRUE(waitUntil([&] {
        return adminValue("SELECT count(*) FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id"
                          " WHERE p.login = $1",
                          {ann_.login}) == QLatin1String("1");
    })) << s->status().toStdString();
    // The check named only the set's file, which fits both assignments; the row on the server must
    // carry the id of the one given last.
    EXPECT_EQ(adminValue("SELECT c.assignment_id FROM vorelle.checks c JOIN vorelle.people p ON p.id = c.student_id"
                         " WHERE p.login = $1",
                         {ann_.login}),
              newest);
}

// The teacher's backends held (SIGSTOP): a refresh gives up after the
// statements' time limit and the window says the server did not answer;
// once they run again, the next refresh connects anew and reads.
TEST_F(TeacherGiveTest, ARefreshWithTheServerStalledReturnsAndSaysSo)
{
    auto w = window();
    ASSERT_NE(w->currentClass(), 0) << w->status->text().toStdString();
    // Asked over the administrator's connection, which is not among those to be stopped. The
    // window may hold more than one connection, hence a list of process ids.
    const QString pids = adminValue("SELECT string_agg(pid::text, ',') FROM pg_stat_activity WHERE usename = $1",
                                    {teacherA_.login});
    ASSERT_FALSE(pids.isEmpty());
    const QStringList held = pids.split(u',');
    for (const QString& pid : held)
        ASSERT_EQ(::kill(pid.toInt(), SIGSTOP), 0);
    w->refresh();
    // The text is copied now and judged only after the processes run again, so a failed
    // expectation cannot leave them stopped.
    const QString stalled = w->status->text();
    for (const QString& pid : held)
        ::kill(pid.toInt(), SIGCONT);
    EXPECT_TRUE(stalled.contains(QLatin1String("did not answer"))) << stalled.toStdString();
    // The same window is used again, which shows that the failed refresh did not leave it with a
    // dead connection.
    w->refresh();
    EXPECT_FALSE(w->status->text().contains(QLatin1String("did not answer"))) << w->status->text().toStdString();
    EXPECT_TRUE(w->status->text().startsWith(QLatin1String("Read from the class server")))
        << w->status->text().toStdString();
}

} // namespace teacher_give
