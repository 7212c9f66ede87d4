// The teacher's window read over the accessibility bus as a screen reader
// reads it, and driven with keys alone (XTEST): the window of a teacher
// signed in on the tests' own class server (scripts/start-postgres.sh),
// opened by teacher_window_app on an X server of its own. Its tables are
// tables, with their column headers and every cell's text; every control
// has a name; the keyboard reaches each tab, the class picker, a student's
// record and the exports. Run by CTest under xvfb-run and
// scripts/start-atspi.sh; see CMakeLists.txt beside this file.

#include "AppWait.h"
#include "AtspiEvents.h"
#include "AtspiNode.h"
#include "ChildProcess.h"
#include "Keysyms.h"
#include "ServerFixture.h"
#include "XSession.h"
#include "support/TestFiles.h"

#include "teaching/AssignmentsModel.h"
#include "teaching/GradesModel.h"
#include "teaching/StudentsModel.h"
#include "teaching/TeacherQueries.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint32_t kUp = 0xff52;
constexpr std::uint32_t kDown = 0xff54;
constexpr std::uint32_t kShiftL = 0xffe1;
constexpr const char* kCadence = "{1,4,5,1,2,5,1,1}";
const QString kTitle = QStringLiteral("Vorelle: My Classes");

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_A11Y_OUT "/") + name; }

// Why the bus cannot be read here, or an empty text.
QString busProblem()
{
    QString reason = qEnvironmentVariable("VORELLE_ATSPI_UNAVAILABLE");
    if (reason.isEmpty() && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        reason = QStringLiteral("no session bus: run this test under scripts/start-atspi.sh");
    if (reason.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        reason = QStringLiteral("no X display: run this test under xvfb-run");
    if (reason.isEmpty())
        AtspiNode::connect(&reason);
    return reason;
}

// A class of two students (Ann with one check, a V taken for IV; Ben
// with none) and an assignment Ann has done, beside another class of one
// student (Cy); their teacher teaches both.
class TeacherOverTheBus : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (const QString why = busProblem(); !why.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "the accessibility bus must run in CI: " << why.toStdString();
            GTEST_SKIP() << why.toStdString();
        }
        classA_ = newClass();
        classB_ = newClass();
        const QList<Person> a = addStudents(classA_, {QStringLiteral("Ann"), QStringLiteral("Ben")});
        const QList<Person> b = addStudents(classB_, {QStringLiteral("Cy")});
        ASSERT_EQ(a.size(), 2);
        ASSERT_EQ(b.size(), 1);
        teacher_ = addTeacher(classA_, QStringLiteral("Ms A"));
        adminValue("INSERT INTO vorelle.class_teachers (class_id, teacher_id)"
                   " SELECT c.id, p.id FROM vorelle.classes c, vorelle.people p"
                   " WHERE c.name = $1 AND p.login = $2 RETURNING teacher_id",
                   {classB_.toUtf8(), teacher_.login});
        const qint64 assignment = assign(classA_, kCadence);
        {
            auto ann = as(a.at(0));
            ASSERT_TRUE(submit(*ann, newId(), std::nullopt, kCadence, "{1,4,4,1,2,5,1,1}").ok());
            ASSERT_TRUE(submit(*ann, newId(), assignment, kCadence, kCadence).ok());
            auto cy = as(b.at(0));
            ASSERT_TRUE(submit(*cy, newId(), std::nullopt, kCadence, kCadence).ok());
        }
        ASSERT_TRUE(QDir().mkpath(home_.path(QStringLiteral("Documents"))));
        const QString app = QStringLiteral(VORELLE_TEACHER_APP);
        x_.watchMaps();
        proc_ = std::make_unique<ChildProcess>(
            app, QStringList{QString::fromUtf8(teacher_.login)},
            outputFile(QStringLiteral("teacher-a11y-%1.log"))
                .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())),
            std::vector<std::pair<QString, QString>>{
                {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
                {QStringLiteral("VORELLE_TEACHER_PASSWORD"), QString::fromUtf8(teacher_.password)},
                // A desktop of its own: the exports' folder, Qt's own file dialog.
                {QStringLiteral("HOME"), home_.path()},
                {QStringLiteral("XDG_CONFIG_HOME"), home_.path(QStringLiteral("config"))},
                {QStringLiteral("XDG_DATA_HOME"), home_.path(QStringLiteral("data"))},
                {QStringLiteral("XDG_CURRENT_DESKTOP"), QString()},
                {QStringLiteral("QT_QPA_PLATFORMTHEME"), QString()}});
        ASSERT_TRUE(waitFor([&] { return !(window_ = window(kTitle)).isNull(); }, 60s))
            << "no window (a frame) of that title on the bus\n"
            << report();
        const auto xw = x_.waitForMap([](const QString& t) { return t == kTitle; }, Clock::now() + 20s);
        ASSERT_TRUE(xw.has_value()) << report();
        xWindow_ = *xw;
        x_.focus(xWindow_);
        ASSERT_TRUE(waitFor([&] { return !focus().isNull(); })) << "nothing has the keyboard\n" << report();
    }

    void TearDown() override
    {
        if (proc_)
            proc_->kill();
        ServerTest::TearDown();
    }

    std::string report()
    {
        if (!proc_)
            return "the window's program never started";
        proc_->running();
        QStringList seen;
        for (const AtspiNode& w : app_.children())
            seen << w.roleName() + QStringLiteral(" \"") + w.name() + QStringLiteral("\"");
        return ("program " + proc_->describeEnd() + "; on the bus: " + (app_.isNull() ? QStringLiteral("nothing") : seen.join(u',')) +
                "; its output ends:\n" + proc_->logTail())
            .toStdString();
    }

    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 15s)
    {
        return waitForProgram(*proc_, events_, app_, [] {}, done, limit);
    }

    AtspiNode window(const QString& title) const
    {
        for (const AtspiNode& w : app_.children())
            if (w.isWindow() && w.name() == title && w.showing())
                return w;
        return {};
    }

    AtspiNode table(const AtspiNode& in, const QString& name) const
    {
        return in.find([&](const AtspiNode& n) { return n.isTable() && n.name() == name; });
    }
    AtspiNode studentsTable() const { return table(window_, QStringLiteral("Students of the class")); }

    // What has the keyboard: the innermost focused object that shows. The
    // current tab of a tab bar and the current cell of a table say they
    // are focused whether or not the keyboard is there: they count only
    // while their bar or table has the keyboard.
    AtspiNode focus() const
    {
        AtspiNode last;
        const std::function<void(const AtspiNode&, bool)> visit = [&](const AtspiNode& n, bool containerFocused) {
            const QString role = n.roleName();
            const bool f = n.focused() && n.showing();
            const bool item = role == QLatin1String("page tab") || role == QLatin1String("table cell");
            if (f && (!item || containerFocused))
                last = n;
            for (const AtspiNode& c : n.children())
                visit(c, f && (role == QLatin1String("page tab list") || role == QLatin1String("table")));
        };
        for (const AtspiNode& w : app_.children())
            if (w.showing())
                visit(w, false);
        return last;
    }
    std::string focusText() const
    {
        const AtspiNode f = focus();
        return (f.roleName() + QStringLiteral(" \"") + f.name() + QStringLiteral("\"")).toStdString();
    }

    // Gives a window just shown the keyboard, as a window manager would.
    void focusNewWindow(const QString& title)
    {
        if (const auto w = x_.waitForMap([&](const QString& t) { return t == title; }, Clock::now() + 10s))
            x_.focus(*w);
        settle();
    }

    void key(std::uint32_t keysym, bool shift = false)
    {
        x_.typeKey(keysym, shift);
        settle();
    }
    void alt(char letter)
    {
        x_.typeChord({Keysym::AltL}, std::uint32_t(letter));
        settle();
    }
    void settle()
    {
        std::this_thread::sleep_for(150ms);
        events_.pump();
    }

    // Presses Tab until the test accepts what has the keyboard; false after
    // a round of the whole window.
    bool tabTo(const std::function<bool(const AtspiNode&)>& accept)
    {
        for (int i = 0; i < 20; ++i) {
            if (waitFor([&] { return accept(focus()); }, 1s))
                return true;
            key(Keysym::Tab);
        }
        return false;
    }

    // The teacher's own reading of the chosen class, as the window shows it.
    template <typename Model, typename Rows>
    static QStringList cells(const Rows& rows)
    {
        Model m;
        m.setRows(rows);
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columnCount(); ++c)
            {
                // What a screen reader is given: the cell's words for it, or
                // else its text.
                const QString said = m.index(r, c).data(Qt::AccessibleTextRole).toString();
                out << (said.isEmpty() ? m.index(r, c).data().toString() : said);
            }
        return out;
    }
    template <typename Model>
    static QStringList headers()
    {
        Model m;
        QStringList out;
        for (int c = 0; c < m.columnCount(); ++c)
            out << m.headerData(c, Qt::Horizontal).toString();
        return out;
    }

    // A table over the bus: its column headers, and its cells' names row
    // by row. (Qt's bridge gives no cell its headers of its own; a screen
    // reader takes a cell's from its table, as here.)
    static QStringList readTable(const AtspiNode& t, const QStringList& expectedHeaders)
    {
        EXPECT_EQ(t.roleName(), QStringLiteral("table")) << t.name().toStdString();
        EXPECT_EQ(t.columns(), expectedHeaders.size()) << t.name().toStdString();
        for (int c = 0; c < t.columns(); ++c) {
            const AtspiNode h = t.columnHeader(c);
            EXPECT_EQ(h.roleName(), QStringLiteral("table column header")) << t.name().toStdString() << " column " << c;
            EXPECT_EQ(h.name(), expectedHeaders.value(c)) << t.name().toStdString() << " column " << c;
            EXPECT_FALSE(h.name().isEmpty()) << t.name().toStdString() << " column " << c;
        }
        QStringList out;
        for (int r = 0; r < t.rows(); ++r)
            for (int c = 0; c < t.columns(); ++c)
                out << t.cell(r, c).name();
        return out;
    }

    std::unique_ptr<TeacherQueries> teacherQueries()
    {
        teacherDb_ = as(teacher_);
        return std::make_unique<TeacherQueries>(*teacherDb_);
    }

    qint64 classId(const QString& name)
    {
        return adminValue("SELECT id FROM vorelle.classes WHERE name = $1", {name.toUtf8()}).toLongLong();
    }

    QString classA_, classB_;
    Person teacher_;
    TestFolder home_;
    XSession x_;
    AtspiEvents events_{{QStringLiteral("object:state-changed:focused")}};
    std::unique_ptr<ChildProcess> proc_;
    AtspiNode app_;
    AtspiNode window_;
    XSession::WindowId xWindow_ = 0;
    std::unique_ptr<PgConnection> teacherDb_;
};

}  // namespace


// The tables as a screen reader reads them: the table role, the column
// headers as headers (each cell standing under its own), every cell's text
// as the teacher's own reading of the server gives it; the heatmap and
// every control named.
TEST_F(TeacherOverTheBus, ItsTablesAreReadAsTablesWithHeadersAndEveryControlIsNamed)
{
    const auto queries = teacherQueries();
    const qint64 a = classId(classA_);
    const QDateTime week = TeacherQueries::weekStart(QDateTime::currentDateTime());

    const QStringList students = readTable(studentsTable(), headers<StudentsModel>());
    EXPECT_EQ(students, cells<StudentsModel>(queries->students(a, week)));
    ASSERT_EQ(students.size(), 10);
    EXPECT_EQ(students.mid(0, 3), (QStringList{"Ann", "2", "93%"}));
    EXPECT_EQ(students.mid(5, 3), (QStringList{"Ben", "0", "none yet"}));
    EXPECT_EQ(headers<StudentsModel>().join(u'|'), QStringLiteral("Student|Checks this week|Accuracy|Assignments done|Last seen"));

    const AtspiNode assignments = table(window_, QStringLiteral("Assignments of the class"));
    const auto given = queries->assignments(a);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(readTable(assignments, headers<AssignmentsModel>()), cells<AssignmentsModel>(given));

    // The grades of the assignment chosen in its table from the keyboard.
    alt('a');
    ASSERT_TRUE(tabTo([](const AtspiNode& n) {
        return n.roleName() == QLatin1String("table cell") || n.name() == QLatin1String("Assignments of the class");
    })) << focusText();
    const AtspiNode grades = table(window_, QStringLiteral("Grades of the assignment"));
    ASSERT_TRUE(waitFor([&] { return grades.rows() == 2; })) << grades.rows();
    const QStringList read = readTable(grades, headers<GradesModel>());
    EXPECT_EQ(read, cells<GradesModel>(queries->grades(given.front().id)));
    EXPECT_EQ(read.value(0), QStringLiteral("Ann"));
    EXPECT_EQ(read.value(5), QStringLiteral("Ben"));
    EXPECT_EQ(read.value(8), QStringLiteral("not answered yet"));

    // The class's heatmap: a table with a name and a description, its
    // cells said in words.
    const AtspiNode heatmap = table(window_, QStringLiteral("The class's confusions"));
    ASSERT_FALSE(heatmap.isNull());
    EXPECT_FALSE(heatmap.description().isEmpty());
    EXPECT_EQ(heatmap.cell(4, 3).name(), QStringLiteral("V answered as IV, 1 of 4, too few answers to tell"));
    EXPECT_EQ(heatmap.columnHeader(3).name(), QStringLiteral("IV"));

    // Every control has a name; the class picker says the class chosen and
    // is labelled by its label.
    const QStringList controls{"push button", "combo box", "page tab", "page tab list", "table", "table cell",
                               "table column header", "list item", "check box", "radio button", "text",
                               "spin button", "label", "toggle button", "slider", "menu item"};
    int seen = 0;
    window_.walk([&](const AtspiNode& n) {
        if (!controls.contains(n.roleName()))
            return;
        ++seen;
        EXPECT_FALSE(n.name().trimmed().isEmpty()) << "a " << n.roleName().toStdString() << " without a name, in "
                                                    << n.description().toStdString();
    });
    EXPECT_GT(seen, 20);
    const AtspiNode picker = window_.find([](const AtspiNode& n) { return n.roleName() == QLatin1String("combo box"); });
    EXPECT_EQ(picker.name(), classA_);
    EXPECT_EQ(picker.labelledBy(), QStringList{QStringLiteral("Class:")});
    EXPECT_EQ(picker.description(), classA_);
    for (const char* button : {"Export Class Results...", "Open Record", "New Assignment...", "Export Grades...", "Close"})
        EXPECT_FALSE(window_.find([&](const AtspiNode& n) { return n.isPushButton() && n.name() == QLatin1String(button); }).isNull())
            << button;
}

// The keyboard alone: Tab goes round every part of the window, Alt and a
// letter reach the class picker (whose arrows choose the class) and each
// tab, Enter on a student opens their record (its own tabs by their
// letters, Escape closes it), and the exports are written from their keys.
TEST_F(TeacherOverTheBus, KeysAloneReachEveryTabTheClassPickerARecordAndTheExports)
{
    // Round the window with Tab.
    QStringList reached;
    for (int i = 0; i < 12; ++i) {
        const AtspiNode f = focus();
        reached << f.roleName() + u':' + f.name();
        key(Keysym::Tab);
    }
    const auto has = [&](const QString& prefix) {
        return std::any_of(reached.begin(), reached.end(), [&](const QString& r) { return r.startsWith(prefix); });
    };
    const std::string round = reached.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(has(QStringLiteral("combo box:"))) << round;
    EXPECT_TRUE(has(QStringLiteral("push button:Export Class Results"))) << round;
    EXPECT_TRUE(has(QStringLiteral("page tab:Students"))) << round;
    EXPECT_TRUE(has(QStringLiteral("table cell:")) || has(QStringLiteral("table:Students of the class"))) << round;
    EXPECT_TRUE(has(QStringLiteral("push button:Open Record"))) << round;
    EXPECT_TRUE(has(QStringLiteral("push button:Close"))) << round;

    // The class picker by its letter; Down chooses the other class.
    alt('c');
    ASSERT_TRUE(waitFor([&] { return focus().roleName() == QLatin1String("combo box"); })) << focusText();
    key(kDown);
    EXPECT_TRUE(waitFor([&] { return studentsTable().rows() == 1 && studentsTable().cell(0, 0).name() == "Cy"; }))
        << studentsTable().rows();
    EXPECT_EQ(focus().name(), classB_);
    // The class chosen is the picker's description too, which a screen
    // reader says with its label.
    EXPECT_EQ(focus().description(), classB_);
    key(kUp);
    EXPECT_TRUE(waitFor([&] { return studentsTable().rows() == 2; })) << studentsTable().rows();

    // Each tab by its letter.
    const auto tabShows = [&](const QString& tableName) {
        return waitFor([&] { return table(window_, tableName).showing(); });
    };
    alt('f');
    EXPECT_TRUE(tabShows(QStringLiteral("The class's confusions")));
    alt('a');
    EXPECT_TRUE(tabShows(QStringLiteral("Assignments of the class")));
    alt('s');
    EXPECT_TRUE(tabShows(QStringLiteral("Students of the class")));

    // Into the students table, down to Ben and up to Ann, and Enter.
    ASSERT_TRUE(tabTo([](const AtspiNode& n) { return n.roleName() == QLatin1String("table cell"); })) << focusText();
    key(kDown);
    EXPECT_TRUE(waitFor([&] { return focus().name() == QLatin1String("Ben"); })) << focusText();
    key(kUp);
    EXPECT_TRUE(waitFor([&] { return focus().name() == QLatin1String("Ann"); })) << focusText();
    key(Keysym::Return);
    AtspiNode record;
    ASSERT_TRUE(waitFor([&] { return !(record = window(QStringLiteral("Ann: record"))).isNull(); })) << report();
    // (No window manager here gives the new window the keyboard.)
    const auto recordX = x_.waitForMap([](const QString& t) { return t == QLatin1String("Ann: record"); },
                                       Clock::now() + 10s);
    ASSERT_TRUE(recordX.has_value());
    x_.focus(*recordX);
    const AtspiNode chords = table(record, QStringLiteral("Accuracy chord by chord"));
    ASSERT_TRUE(waitFor([&] { return chords.showing(); }));
    EXPECT_EQ(chords.columnHeader(0).name(), QStringLiteral("Chord played"));
    EXPECT_EQ(chords.columnHeader(2).name(), QStringLiteral("All time"));
    int v = -1;
    for (int r = 0; r < chords.rows(); ++r)
        if (chords.cell(r, 0).name() == QLatin1String("V"))
            v = r;
    ASSERT_GE(v, 0);
    EXPECT_EQ(chords.cell(v, 2).name(), QStringLiteral("75% of 4"));
    // The record's tabs by their letters: the heatmap and the plot, named
    // and described.
    alt('f');
    EXPECT_TRUE(waitFor([&] {
        const AtspiNode h = table(record, QStringLiteral("Confusions"));
        return h.showing() && !h.description().isEmpty();
    }));
    alt('o');
    EXPECT_TRUE(waitFor([&] {
        const AtspiNode plot = record.find([](const AtspiNode& n) { return n.name() == QLatin1String("Accuracy per week"); });
        return plot.showing() && !plot.description().isEmpty();
    }));
    key(Keysym::Escape);
    EXPECT_TRUE(waitFor([&] { return window(QStringLiteral("Ann: record")).isNull(); }));
    x_.focus(xWindow_);

    // The class's results by Alt+X, written where the dialog suggests.
    alt('x');
    ASSERT_TRUE(waitFor([&] { return !window(QStringLiteral("Export Class Results")).isNull(); })) << report();
    focusNewWindow(QStringLiteral("Export Class Results"));
    key(Keysym::Return);
    const QString classFile = home_.path(QStringLiteral("Documents/vorelle-class.csv"));
    EXPECT_TRUE(waitFor([&] { return QFile::exists(classFile); })) << report();
    EXPECT_TRUE(home_.read(QStringLiteral("Documents/vorelle-class.csv")).contains(",Ann,"));
    EXPECT_TRUE(waitFor([&] {
        return !window_.find([](const AtspiNode& n) { return n.name().startsWith(QLatin1String("Written to ")); }).isNull();
    }));
    x_.focus(xWindow_);

    // The grades of the assignment chosen from the keyboard, by Alt+G.
    alt('a');
    ASSERT_TRUE(tabTo([](const AtspiNode& n) {
        return n.roleName() == QLatin1String("table cell") || n.name() == QLatin1String("Assignments of the class");
    })) << focusText();
    alt('g');
    ASSERT_TRUE(waitFor([&] { return !window(QStringLiteral("Export Grades")).isNull(); })) << report();
    focusNewWindow(QStringLiteral("Export Grades"));
    key(Keysym::Return);
    const QString gradesFile = home_.path(QStringLiteral("Documents/vorelle-grades.csv"));
    EXPECT_TRUE(waitFor([&] { return QFile::exists(gradesFile); })) << report();
    EXPECT_TRUE(home_.read(QStringLiteral("Documents/vorelle-grades.csv")).contains("Ann"));
}
