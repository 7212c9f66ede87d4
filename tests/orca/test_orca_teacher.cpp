// The teacher's window heard through a real screen reader: Orca runs beside
// the window of a teacher signed in on the tests' own class server
// (scripts/start-postgres.sh), opened by teacher_window_app; the keyboard
// (XTEST) walks into the students table and along a row, and the test reads
// in Orca's debug log what Orca spoke: the table as a table, each cell with
// the header of its column. Everything Orca said is kept in
// orca-transcript-teacher.txt beside the test. Run by CTest under xvfb-run
// and scripts/start-orca.sh; see CMakeLists.txt beside this file.

#include "ChildProcess.h"
#include "Keysyms.h"
#include "OrcaLog.h"
#include "ServerFixture.h"
#include "XSession.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint32_t kDown = 0xff54;
constexpr const char* kCadence = "{1,4,5,1,2,5,1,1}";
const QString kTitle = QStringLiteral("Vorelle: My Classes");

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_ORCA_OUT "/") + name; }

QRegularExpression pattern(const QString& p) { return QRegularExpression(p, QRegularExpression::CaseInsensitiveOption); }

// Why Orca cannot be heard here, or an empty text when it can.
std::string orcaUnavailable()
{
    const QString reason = qEnvironmentVariable("VORELLE_ORCA_UNAVAILABLE");
    if (reason.isEmpty() && !qEnvironmentVariableIsEmpty("VORELLE_ORCA_LOG"))
        return {};
    return reason.isEmpty() ? "run this test under scripts/start-orca.sh" : reason.toStdString();
}

// A class of two: Ann with one check (a V taken for IV), Ben with none.
class TeacherHeardThroughOrca : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (const std::string why = orcaUnavailable(); !why.empty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "Orca must run in CI: " << why;
            GTEST_SKIP() << why;
        }
        const QString cls = newClass();
        const QList<Person> students = addStudents(cls, {QStringLiteral("Ann"), QStringLiteral("Ben")});
        ASSERT_EQ(students.size(), 2);
        teacher_ = addTeacher(cls, QStringLiteral("Ms A"));
        // A second class of the same teacher, for the class picker.
        other_ = newClass();
        adminValue("INSERT INTO vorelle.class_teachers (class_id, teacher_id)"
                   " SELECT c.id, p.id FROM vorelle.classes c, vorelle.people p"
                   " WHERE c.name = $1 AND p.login = $2 RETURNING teacher_id",
                   {other_.toUtf8(), teacher_.login});
        first_ = cls;
        auto ann = as(students.at(0));
        ASSERT_TRUE(submit(*ann, newId(), std::nullopt, kCadence, "{1,4,4,1,2,5,1,1}").ok());
    }

    // Presses a key and waits until Orca says what the pattern expects;
    // gives what it said (or, failing, everything it said meanwhile).
    bool press(const char* step, std::uint32_t keysym, const QString& expected, QString* said)
    {
        orca_->mark();
        x_.typeKey(keysym);
        return heard(step, expected, said);
    }

    bool heard(const char* step, const QString& expected, QString* said)
    {
        const QString match = orca_->waitFor(pattern(expected), Clock::now() + 10s);
        std::this_thread::sleep_for(300ms);
        const QStringList all = orca_->sinceMark();
        std::cout << "[" << step << "] Orca said: " << all.join(QStringLiteral(" | ")).toStdString() << "\n";
        *said = match.isEmpty() ? all.join(QStringLiteral(" | ")) : match;
        return !match.isEmpty();
    }

    std::string report()
    {
        if (!proc_)
            return {};
        proc_->running();
        return ("program " + proc_->describeEnd() + "; its output ends:\n" + proc_->logTail()).toStdString();
    }

    void TearDown() override
    {
        if (orca_) {
            QFile out(outputFile(QStringLiteral("orca-transcript-teacher.txt")));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(orca_->transcript().toUtf8() + '\n');
        }
        if (proc_)
            proc_->kill();
        ServerTest::TearDown();
    }

    Person teacher_;
    QString first_, other_;
    XSession x_;
    std::unique_ptr<OrcaLog> orca_;
    std::unique_ptr<ChildProcess> proc_;
};

}  // namespace

TEST_F(TeacherHeardThroughOrca, SpeaksTheStudentsTableAsATableEachCellWithItsColumnHeader)
{
    // Only what Orca says from here on.
    orca_ = std::make_unique<OrcaLog>(qEnvironmentVariable("VORELLE_ORCA_LOG"));
    orca_->read();
    orca_->mark();
    x_.watchMaps();
    proc_ = std::make_unique<ChildProcess>(
        QStringLiteral(VORELLE_TEACHER_APP), QStringList{QString::fromUtf8(teacher_.login)},
        outputFile(QStringLiteral("teacher-orca.log")),
        std::vector<std::pair<QString, QString>>{
            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
            {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
            {QStringLiteral("VORELLE_TEACHER_PASSWORD"), QString::fromUtf8(teacher_.password)}});
    const auto w = x_.waitForMap([](const QString& t) { return t == kTitle; }, Clock::now() + 60s);
    ASSERT_TRUE(w.has_value()) << "the teacher's window never came up\n" << report();
    x_.focus(*w);
    QString said;
    ASSERT_TRUE(heard("window", QStringLiteral("My Classes"), &said)) << said.toStdString() << "\n" << report();

    // Tab into the students table: Orca says its name and that it is a
    // table, with its size.
    bool inTable = false;
    for (int i = 0; i < 6 && !inTable; ++i)
        inTable = press("Tab", Keysym::Tab, QStringLiteral("\\btable with 2 rows 5 columns\\b"), &said);
    ASSERT_TRUE(inTable) << said.toStdString();
    EXPECT_TRUE(orca_->sinceMark().contains(QStringLiteral("Students of the class.")))
        << orca_->sinceMark().join(QStringLiteral(" | ")).toStdString();

    // Along Ann's row: a cell of another column is said with that
    // column's header.
    EXPECT_TRUE(press("Right", Keysym::Right, QStringLiteral("^1\\.?$|\\bChecks this week\\b.*\\b1\\b"), &said))
        << said.toStdString();
    EXPECT_TRUE(press("Right", Keysym::Right, QStringLiteral("\\bAccuracy column header 86%"), &said)) << said.toStdString();
    EXPECT_TRUE(press("Right", Keysym::Right, QStringLiteral("\\bAssignments done column header 0 of 0\\b"), &said))
        << said.toStdString();
    // Down to Ben: his row; then back a column, said with its header.
    EXPECT_TRUE(press("Down", kDown, QStringLiteral("\\bBen\\b|\\b0 of 0\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(press("Left", Keysym::Left, QStringLiteral("\\bAccuracy column header none yet\\b"), &said))
        << said.toStdString();

    // The class picker by its letter, said with the class chosen; then Down:
    // the other class is said, with its number of students.
    orca_->mark();
    x_.typeChord({Keysym::AltL}, std::uint32_t('c'));
    EXPECT_TRUE(heard("Alt+C", QStringLiteral("^") + QRegularExpression::escape(first_) + QStringLiteral("\\.?$"), &said))
        << said.toStdString();
    EXPECT_TRUE(press("Down", kDown, QRegularExpression::escape(other_) + QStringLiteral(", students: 0"), &said))
        << said.toStdString();
}
