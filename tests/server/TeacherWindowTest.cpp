/*
 * Fills a test server with two classes and then judges a TeacherWindow by its widgets, models and
 * return values. SetUp writes the students, one check each for Ann and Cy, and an assignment
 * before a test opens its window, because the window reads the server as it is built. The teacher
 * belongs to the first class alone, so Cy's work in the second must not show in the figures.
 * Windows from window() take their time from ms_: a test moves it by hand and then calls poll().
 */
#include "ServerFixture.h"

#include "progress/AccuracyPlot.h"
#include "progress/ConfusionHeatmap.h"
#include "teaching/ClassListener.h"
#include "teaching/LiveRefresh.h"
#include "teaching/NewAssignmentDialog.h"
#include "teaching/StudentRecord.h"
#include "teaching/TeacherWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The teacher's window offscreen, signed in as a class's teacher: its
// tables filled from the server, walked by keyboard, named for a screen
// reader, and read again after a student's check on the injected clock.
namespace {

constexpr const char* kWindowCadence = "{1,4,5,1,2,5,1,1}";

class TeacherWindowTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only, so it has to
        // be looked for here before the helpers use a server that may not be up.
        if (IsSkipped() || HasFatalFailure())
            return;
        classA_ = newClass();
        const QString classB = newClass();
        const QList<Person> a = addStudents(classA_, {QStringLiteral("Ann"), QStringLiteral("Ben")});
        const QList<Person> b = addStudents(classB, {QStringLiteral("Cy")});
        // at(0) needs a list that is not empty, so a failed insert has to end the set-up here.
        ASSERT_EQ(a.size(), 2);
        ASSERT_EQ(b.size(), 1);
        ann_ = a.at(0);
        cy_ = b.at(0);
        teacher_ = addTeacher(classA_, QStringLiteral("Ms A"));
        // Ben is left out and so stays the student with no accuracy, "none yet". Cy's answer
        // equals Ann's: if the classes were mixed, V answered as IV would read 2 of 4 instead of 1
        // of 2.
        for (const Person* p : {&ann_, &cy_}) {
            auto db = as(*p);
            ASSERT_TRUE(submit(*db, newId(), std::nullopt, kWindowCadence, "{1,4,4,1,2,5,1,1}").ok());
        }
        // Given after the checks, which do not count towards it: Ann has a check this week and
        // still shows 0 of 1 and "Not started".
        assignment_ = assign(classA_, kWindowCadence);
    }

    // The clock lambda reads ms_ through the captured fixture, so a write to ms_ moves the
    // window's time at once. The window must not outlive the fixture; held in a test's local
    // variable, it is destroyed first. With timer false the test has to call live->poll() itself.
    std::unique_ptr<TeacherWindow> window()
    {
        TeacherClocks clocks;
        clocks.ms = [this] { return ms_; };
        clocks.timer = false;
        auto w = std::make_unique<TeacherWindow>(
            PgConnection::Settings{{"service", "vorelle_test"}, {"user", teacher_.login}}, teacher_.password, nullptr,
            clocks);
        w->show();
        return w;
    }

    // Keeps the model's row order, so comparing with a list checks the order as well as the
    // contents. A model without rows gives an empty list.
    static QStringList column(const QAbstractItemModel* m, int c)
    {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data().toString();
        return out;
    }

    QString classA_;
    Person ann_, cy_, teacher_;
    qint64 assignment_ = 0;
    // Milliseconds on the injected clock. It is still 0 when window() runs, so the first read
    // counts as made at 0.
    qint64 ms_ = 0;
};

TEST_F(TeacherWindowTest, TablesAreFilledFromTheServerAndNamedForAScreenReader)
{
    auto w = window();
    ASSERT_EQ(w->classPicker->count(), 1) << w->status->text().toStdString();
    EXPECT_EQ(w->classPicker->currentText(), classA_);
    const QAbstractItemModel* students = w->students->model();
    EXPECT_EQ(column(students, 0), (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben")}));
    EXPECT_EQ(students->index(0, 1).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(students->index(0, 2).data().toString(), QStringLiteral("86%"));
    EXPECT_EQ(students->index(1, 2).data().toString(), QStringLiteral("none yet"));
    EXPECT_EQ(students->index(0, 3).data().toString(), QStringLiteral("0 of 1"));
    EXPECT_EQ(students->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Checks this week"));
    // The class's heatmap: Ann's V answered as IV, Cy's not at all.
    EXPECT_NE(w->classLargest->text().indexOf(QLatin1String("V answered as IV: 1 of 2")), -1)
        << w->classLargest->text().toStdString();
    ASSERT_EQ(w->assignments->model()->rowCount(), 1);
    // Making a row current is enough to fill the grades table, with one row for each student in
    // the class, Ann and Ben.
    w->assignments->setCurrentIndex(w->assignments->model()->index(0, 0));
    EXPECT_EQ(column(w->grades->model(), 4),
              (QStringList{QStringLiteral("Not started"), QStringLiteral("Not started")}));

    for (QTableView* t : {w->students, w->assignments, w->grades}) {
        EXPECT_FALSE(t->accessibleName().isEmpty()) << t->objectName().toStdString();
        EXPECT_FALSE(t->horizontalHeader()->isHidden());
        for (int c = 0; c < t->model()->columnCount(); ++c)
            EXPECT_FALSE(t->model()->headerData(c, Qt::Horizontal).toString().isEmpty());
    }
    EXPECT_FALSE(w->classHeatmap->accessibleName().isEmpty());
}

TEST_F(TeacherWindowTest, EnterOnAStudentOpensTheirRecordAndTabLeavesTheTable)
{
    auto w = window();
    ASSERT_EQ(w->students->model()->rowCount(), 2);
    // Key focus needs an active window, and offscreen nobody clicks on one.
    QApplication::setActiveWindow(w.get());
    w->students->setFocus();
    // Starts on Ben's row so that Up has somewhere to go; the record opened must be that of the
    // row reached by key.
    w->students->setCurrentIndex(w->students->model()->index(1, 0));
    QTest::keyClick(w->students, Qt::Key_Up);
    EXPECT_EQ(w->students->currentIndex().row(), 0);
    QTest::keyClick(w->students, Qt::Key_Return);
    ASSERT_TRUE(w->record->isVisible());
    EXPECT_EQ(w->record->windowTitle(), QStringLiteral("Ann: record"));
    const QAbstractItemModel* chords = w->record->chords->model();
    // Rows count from 0, so row 4 is the fifth degree.
    EXPECT_EQ(chords->index(4, 0).data().toString(), QStringLiteral("V"));
    EXPECT_EQ(chords->index(4, 2).data().toString(), QStringLiteral("50% of 2"));
    EXPECT_EQ(w->record->plot->points().size(), 1u);
    EXPECT_FALSE(w->record->chords->accessibleName().isEmpty());
    w->record->close();

    // Tab goes on from the table to its button, not from cell to cell.
    QApplication::setActiveWindow(w.get());
    w->students->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->students);
    QTest::keyClick(w->students, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("OpenRecord"));
    // The tabs by their mnemonics.
    QTest::keyClick(w.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w->tabs->currentIndex(), 2);
}

TEST_F(TeacherWindowTest, ANotifiedCheckIsReadAfterASecondAndNoSooner)
{
    auto w = window();
    // Asserted first, since without a listening connection the wait below could only run out.
    ASSERT_TRUE(w->listener->listening()) << w->status->text().toStdString();
    EXPECT_EQ(w->students->model()->index(0, 1).data().toString(), QStringLiteral("1"));
    QSignalSpy heard(w->listener, &ClassListener::notified);
    QSignalSpy read(w->live, &LiveRefresh::refresh);
    // Only 400 ms after the read at 0, so the notification may arrive but the table has to keep
    // the old count of 1.
    ms_ = 400;
    {
        auto db = as(ann_);
        ASSERT_TRUE(submit(*db, newId(), std::nullopt, kWindowCadence, kWindowCadence).ok());
    }
    // wait() runs the event loop that delivers the notification. Its ten seconds are real time and
    // leave ms_ alone.
    ASSERT_TRUE(heard.wait(10000));
    EXPECT_EQ(read.size(), 0);  // within a second of the last read
    EXPECT_EQ(w->students->model()->index(0, 1).data().toString(), QStringLiteral("1"));
    // Exactly 1000 ms after the read at 0 is already enough. The new count is in the table when
    // poll() returns, so no further wait is needed.
    ms_ = 1000;
    w->live->poll();
    EXPECT_EQ(read.size(), 1);
    EXPECT_EQ(w->students->model()->index(0, 1).data().toString(), QStringLiteral("2"));
    // Nothing heard: the next read comes a minute after the last.
    ms_ = 60999;
    w->live->poll();
    EXPECT_EQ(read.size(), 1);
    ms_ = 61000;
    w->live->poll();
    EXPECT_EQ(read.size(), 2);
}

// The settings cannot weaken the server's check: "disable" still gets
// verify-full (and the server takes nothing but TLS).
TEST_F(TeacherWindowTest, TheWindowAlwaysVerifiesTheServer)
{
    TeacherClocks clocks;
    clocks.timer = false;
    TeacherWindow w(PgConnection::Settings{{"service", "vorelle_test"}, {"user", teacher_.login}, {"sslmode", "disable"}},
                    teacher_.password, nullptr, clocks);
    // The server refuses a connection without TLS, so a class in the picker shows that "disable"
    // was not followed.
    EXPECT_EQ(w.classPicker->count(), 1) << w.status->text().toStdString();
    TeacherWindow other(PgConnection::Settings{{"service", "vorelle_test"}, {"user", teacher_.login},
                                               {"sslrootcert", (ServerEnvironment::folder() + QStringLiteral("/other-ca.crt")).toUtf8()}},
                        teacher_.password, nullptr, clocks);
    // With a root certificate that does not vouch for the server, the connection has to end before
    // any class is read, and the status carries the TLS error.
    EXPECT_EQ(other.classPicker->count(), 0);
    EXPECT_TRUE(other.status->text().contains(QLatin1String("certificate verify failed"))) << other.status->text().toStdString();
}

TEST_F(TeacherWindowTest, AStudentsLoginShowsNoClass)
{
    TeacherClocks clocks;
    clocks.timer = false;
    TeacherWindow w(PgConnection::Settings{{"service", "vorelle_test"}, {"user", ann_.login}}, ann_.password, nullptr,
                    clocks);
    // The login and password are the student's own; what is refused is the teacher's view, and the
    // status has to say so.
    EXPECT_EQ(w.classPicker->count(), 0);
    EXPECT_EQ(w.students->model()->rowCount(), 0);
    EXPECT_TRUE(w.status->text().contains(QLatin1String("no teacher's rights"))) << w.status->text().toStdString();
}

TEST_F(TeacherWindowTest, TheExportsWriteTheChosenClassAndAssignment)
{
    auto w = window();
    QTemporaryDir dir;
    // Both exports return an empty string on success and a message on failure.
    EXPECT_EQ(w->exportClass(dir.filePath(QStringLiteral("class.csv"))), QString());
    QFile cls(dir.filePath(QStringLiteral("class.csv")));
    ASSERT_TRUE(cls.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = cls.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.at(1).contains(",Ann,1,1,6,86,0,1,")) << lines.at(1).toStdString();
    // No assignment is chosen yet, so there are no grades to write and a message must come back.
    EXPECT_FALSE(w->exportGrades(dir.filePath(QStringLiteral("none.csv"))).isEmpty());
    w->tabs->setCurrentIndex(2);
    w->assignments->setCurrentIndex(w->assignments->model()->index(0, 0));
    EXPECT_EQ(w->exportGrades(dir.filePath(QStringLiteral("grades.csv"))), QString());
    QFile grades(dir.filePath(QStringLiteral("grades.csv")));
    ASSERT_TRUE(grades.open(QIODevice::ReadOnly));
    // Once for each of the two students; the file has it in lower case, the table with a capital.
    EXPECT_EQ(grades.readAll().count("not started"), 2);
}

// New Assignment: each source the dialog offers, its refusal of a due
// time before the opening, and a chosen question file put on the server
// and given to the class in one step.
TEST_F(TeacherWindowTest, NewAssignmentGivesAChosenFileToTheClass)
{
    auto w = window();
    QTemporaryDir course;
    QFile zav(course.filePath(QStringLiteral("Questions01.zav")));
    ASSERT_TRUE(zav.open(QIODevice::WriteOnly));
    zav.write("Quendaroth Improved Grid File\r\nDo < NOT > mess with this!!!\r\n10\r\n1\r\n");
    zav.close();
    // A fixed moment, so the opening and due times do not depend on the day the test runs.
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-02T08:00:00Z"), Qt::ISODate).toLocalTime();
    NewAssignmentDialog dialog({{w->currentClass(), classA_}},
                               {{77, QStringLiteral("Cadences"), 1, now}, {78, QStringLiteral("50%2 off"), 3, now}},
                               course.path(), w->currentClass(), now, w.get());
    // A set's name shows as its uploader typed it, whatever it holds.
    const QString day = QLocale().toString(now.date(), QLocale::ShortFormat);
    ASSERT_EQ(dialog.serverSets->count(), 2);
    EXPECT_EQ(dialog.serverSets->itemText(0), QStringLiteral("Cadences (1 question, %1)").arg(day));
    // arg() replaces the lowest-numbered marker, here %1, so the %2 in this expected name
    // survives. A label that put the name in first and the count after it would turn "50%2 off"
    // into "503 off".
    EXPECT_EQ(dialog.serverSets->itemText(1), QStringLiteral("50%2 off (3 questions, %1)").arg(day));
    QString error;
    // The dialog starts on the server's sets with the first one chosen, hence id 77.
    auto r = dialog.request(&error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(r.setId, std::optional<qint64>(77));
    EXPECT_EQ(r.classId, w->currentClass());
    EXPECT_EQ(r.opens, now);
    EXPECT_GT(r.due, r.opens);
    dialog.fromCourse->setChecked(true);
    r = dialog.request(&error);
    // A request for a file carries no set id. Its set name is the file's base name with "Course-"
    // in front.
    EXPECT_FALSE(r.setId);
    EXPECT_EQ(r.file, course.filePath(QStringLiteral("Questions01.zav")));
    EXPECT_EQ(r.setName, QStringLiteral("Course-Questions01"));
    // One minute before the opening, which is still at now.
    dialog.due->setDateTime(now.addSecs(-60));
    dialog.request(&error);
    EXPECT_FALSE(error.isEmpty());

    // A file of the teacher's own, with its MIDI file beside it.
    QTemporaryDir mine;
    QFile own(mine.filePath(QStringLiteral("Homework.zav")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    QByteArray grid = "Quendaroth Improved Grid File\r\nDo < NOT > mess with this!!!\r\n10\r\n1\r\nHomework_01.mid\r\n\r\n";
    // The same cadence as kWindowCadence, written as chord names.
    for (const char* chord : {"I", "IV", "V", "I", "ii", "V", "I", "I"})
        grid += QByteArray(chord) + "\r\n\r\n";
    grid += "C Maj\r\n\r\n\r\n\r\nyes it is a long file in text format.\r\nTamper with it and lose it!!!\r\n";
    own.write(grid);
    own.close();
    QFile midi(mine.filePath(QStringLiteral("Homework_01.mid")));
    ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
    midi.write("MThd\0\0\0\x06");
    midi.close();
    dialog.fromFile->setChecked(true);
    dialog.file->setText(own.fileName());
    dialog.due->setDateTime(now.addDays(7));
    // error still holds the message about the due time; a request that succeeds has to empty it.
    r = dialog.request(&error);
    ASSERT_EQ(error, QString());
    EXPECT_EQ(w->give(r), QString());
    // No refresh() comes between, so give() itself has to read the tables again.
    ASSERT_EQ(w->assignments->model()->rowCount(), 2);
    EXPECT_EQ(column(w->assignments->model(), 0).count(QStringLiteral("Homework")), 1);
    // A file the server cannot score is refused, and nothing is given.
    dialog.file->setText(course.filePath(QStringLiteral("Missing.zav")));
    r = dialog.request(&error);
    EXPECT_FALSE(w->give(r).isEmpty());
    // Reads the server anew; without this an unchanged table would not show that nothing was
    // stored.
    w->refresh();
    EXPECT_EQ(w->assignments->model()->rowCount(), 2);
}

} // namespace
