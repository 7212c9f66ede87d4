// A whole session at the keyboard alone: the real program on an X server of
// its own, driven by key presses sent through XTEST (no pointer, no action
// over the accessibility bus), and read over the accessibility bus as a
// screen reader reads it. Run by CTest under xvfb-run and
// scripts/start-atspi.sh; see CMakeLists.txt beside this file.

#include "AppWait.h"
#include "AtspiEvents.h"
#include "AtspiNode.h"
#include "ChildProcess.h"
#include "Keysyms.h"
#include "XSession.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Zav Chord Function & Names Identification");

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_A11Y_OUT "/") + name; }

// Skips (or, in CI, fails) when the accessibility bus is not there.
QString busProblem()
{
    QString reason = qEnvironmentVariable("VORELLE_ATSPI_UNAVAILABLE");
    if (reason.isEmpty() && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        reason = QStringLiteral("no session bus: run this test under scripts/start-atspi.sh");
    if (reason.isEmpty())
        AtspiNode::connect(&reason);
    return reason;
}

#define REQUIRE_BUS()                                                                                \
    do {                                                                                             \
        const QString reason = busProblem();                                                         \
        if (!reason.isEmpty()) {                                                                     \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                 \
                FAIL() << "the accessibility bus must run in CI: " << reason.toStdString();          \
            GTEST_SKIP() << reason.toStdString();                                                    \
        }                                                                                            \
    } while (false)

// The program at the keyboard: keys go in through XTEST, what it shows is
// read over the bus. Its boxes are read, then closed with Return, as a
// student at the keyboard closes them.
class KeyboardSession {
public:
    KeyboardSession(XSession& x, const QStringList& args, const QString& name, const QString& xdgFolder)
        : x_(x), events_({QStringLiteral("object:text-changed")}),
          proc_(QStringLiteral(VORELLE_BIN_DIR "/vorelle"), args, outputFile(name + QStringLiteral(".log")),
                {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                 {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
                 // A desktop of its own, with no PDF viewer registered.
                 {QStringLiteral("XDG_DATA_HOME"), xdgFolder + QStringLiteral("/data")},
                 {QStringLiteral("XDG_CONFIG_HOME"), xdgFolder + QStringLiteral("/config")},
                 {QStringLiteral("XDG_DATA_DIRS"), xdgFolder + QStringLiteral("/system")},
                 {QStringLiteral("XDG_CONFIG_DIRS"), xdgFolder + QStringLiteral("/system")},
                 {QStringLiteral("XDG_CURRENT_DESKTOP"), QString()}})
    {
    }

    std::string report()
    {
        proc_.running();
        return ("program " + proc_.describeEnd() + "; its output ends:\n" + proc_.logTail()).toStdString() +
               "\nboxes: " + boxes_.join(QStringLiteral(" | ")).toStdString();
    }

    // Waits until the test is satisfied, closing any box that comes up.
    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s)
    {
        return waitForProgram(proc_, events_, app_, [this] { closeBoxes(); }, done, limit);
    }

    // The main window found and given the keyboard, past any box.
    bool start()
    {
        if (!waitFor([&] { return !(window_ = mainWindow()).isNull() && mainX(); }, 60s))
            return false;
        // A note on a missing sound device comes soon after the window.
        std::this_thread::sleep_for(1500ms);
        closeBoxes();
        x_.focus(*mainX());
        return waitFor([&] { return !text(QStringLiteral("File Num.")).isEmpty(); });
    }

    void key(std::uint32_t keysym) { x_.typeKey(keysym); settle(); }
    void controlKey(std::uint32_t keysym) { x_.typeChord({Keysym::ControlL}, keysym); settle(); }
    void altKey(std::uint32_t keysym) { x_.typeChord({Keysym::AltL}, keysym); settle(); }

    // The text of the box named so ("Question Num.", "File Num.", "Score").
    QString text(const QString& boxName) const
    {
        const AtspiNode box = window_.find([&](const AtspiNode& n) { return n.isText() && n.name() == boxName; });
        return box.isNull() ? QStringLiteral("<no box %1>").arg(boxName) : box.text().trimmed();
    }

    QStringList answerRow() const
    {
        const AtspiNode table = window_.find([](const AtspiNode& n) { return n.isTable() && n.name() == "Answer"; });
        QStringList cells;
        for (int c = 0; c < table.columns(); ++c)
            cells << table.cell(0, c).name().trimmed();
        return cells;
    }

    const QStringList& boxes() const { return boxes_; }
    ChildProcess& process() { return proc_; }

    // Closes the main window as a window manager would and waits for the end.
    bool close()
    {
        const auto w = mainX();
        if (!w)
            return false;
        x_.requestClose(*w);
        return proc_.waitForExit(Clock::now() + 20s);
    }

private:
    // Lets the program take the key before the next one.
    void settle()
    {
        std::this_thread::sleep_for(150ms);
        events_.pump();
    }

    AtspiNode mainWindow() const
    {
        for (const AtspiNode& w : app_.children())
            if (w.isWindow() && w.name().startsWith(kTitle))
                return w;
        return {};
    }

    std::optional<XSession::WindowId> mainX()
    {
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.viewable && t.title.startsWith(kTitle))
                return t.id;
        return std::nullopt;
    }

    // Every box the program shows is read over the bus, then closed by
    // Return on the keyboard; the main window then has the keyboard again.
    void closeBoxes()
    {
        bool closed = false;
        for (const XSession::TopLevel& t : x_.topLevels()) {
            if (!t.viewable || t.title.startsWith(kTitle))
                continue;
            QStringList said;
            for (const AtspiNode& w : app_.children())
                if (w.isWindow() && w.showing() && !w.name().startsWith(kTitle))
                    w.walk([&](const AtspiNode& n) {
                        if (!n.name().isEmpty())
                            said << n.name();
                    });
            boxes_ << said.join(QStringLiteral(" / "));
            std::cout << "note: a box: " << boxes_.last().toStdString() << "\n";
            x_.focus(t.id);
            std::this_thread::sleep_for(200ms);
            x_.typeKey(Keysym::Return);
            const auto deadline = Clock::now() + 5s;
            while (Clock::now() < deadline && stillViewable(t.id))
                std::this_thread::sleep_for(20ms);
            closed = true;
        }
        if (closed)
            if (const auto w = mainX())
                x_.focus(*w);
    }

    bool stillViewable(XSession::WindowId id)
    {
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.id == id)
                return t.viewable;
        return false;
    }

    XSession& x_;
    AtspiEvents events_;
    ChildProcess proc_;
    AtspiNode app_;
    AtspiNode window_;
    QStringList boxes_;
};

}  // namespace

TEST(KeyboardSession, TwoQuestionsNextAndBackEraseNextFileAndHelpWithKeysAlone)
{
    REQUIRE_BUS();
    TestFolder xdg;
    XSession x;
    KeyboardSession s(x, {}, QStringLiteral("keyboard-session"), xdg.path());
    ASSERT_TRUE(s.start()) << "the window never came up with a question\n" << s.report();
    ASSERT_EQ(s.text("File Num."), "Questions01") << s.report();
    ASSERT_EQ(s.text("Question Num."), "1");

    // Two questions answered: P plays, seven chords (I and V by their
    // digits), Return checks.
    for (int question = 1; question <= 2; ++question) {
        s.key(Keysym::P);
        for (int chord = 0; chord < 8; ++chord)
            s.key(Keysym::digit(chord % 2 ? 5 : 1));
        EXPECT_TRUE(s.waitFor([&] { return s.answerRow() == QStringList({"I", "V", "I", "V", "I", "V", "I", "V"}); }))
            << s.answerRow().join(',').toStdString();
        s.key(Keysym::Return);
        EXPECT_TRUE(s.waitFor([&] { return s.text("Score").endsWith('%'); })) << s.text("Score").toStdString();
        if (question == 1) {
            s.key(Keysym::PageDown);
            EXPECT_TRUE(s.waitFor([&] { return s.text("Question Num.") == "2"; })) << s.report();
        }
    }

    // Back and on again.
    s.key(Keysym::PageUp);
    EXPECT_TRUE(s.waitFor([&] { return s.text("Question Num.") == "1"; })) << s.report();
    s.key(Keysym::PageDown);
    EXPECT_TRUE(s.waitFor([&] { return s.text("Question Num.") == "2"; })) << s.report();

    // Two chords, then Delete erases the answer.
    s.key(Keysym::digit(1));
    s.key(Keysym::digit(4));
    EXPECT_TRUE(s.waitFor([&] { return s.answerRow().mid(0, 2) == QStringList({"I", "IV"}); }));
    s.key(Keysym::Delete);
    EXPECT_TRUE(s.waitFor([&] { return s.answerRow() == QStringList(8, QString()); }))
        << s.answerRow().join(',').toStdString();

    // The next question file.
    s.controlKey(Keysym::Right);
    EXPECT_TRUE(s.waitFor([&] { return s.text("File Num.") == "Questions02"; })) << s.report();
    EXPECT_EQ(s.text("Question Num."), "1");

    // Help with no PDF viewer: a box that names the document.
    const qsizetype before = s.boxes().size();
    s.key(Keysym::F1);
    EXPECT_TRUE(s.waitFor([&] { return s.boxes().size() > before; })) << "F1 showed nothing\n" << s.report();
    const QString help = s.boxes().size() > before ? s.boxes().at(before) : QString();
    EXPECT_TRUE(help.contains(QStringLiteral(VORELLE_BIN_DIR "/Zav_Music/Chord Help.pdf"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("Install a PDF viewer"))) << help.toStdString();

    // The keys go on working once the box is closed.
    s.key(Keysym::PageDown);
    EXPECT_TRUE(s.waitFor([&] { return s.text("Question Num.") == "2"; })) << s.report();

    // Alt+H, then A: the open menu's letter, Help > About, not the
    // listening aid A (which would ask for the check first).
    const qsizetype beforeAbout = s.boxes().size();
    s.altKey(Keysym::H);
    s.key(Keysym::A);
    EXPECT_TRUE(s.waitFor([&] { return s.boxes().size() > beforeAbout; })) << "Alt+H, A showed nothing\n" << s.report();
    const QString about = s.boxes().size() > beforeAbout ? s.boxes().at(beforeAbout) : QString();
    EXPECT_TRUE(about.contains(QStringLiteral("Ear training for harmony"))) << about.toStdString();
    s.key(Keysym::PageUp);
    EXPECT_TRUE(s.waitFor([&] { return s.text("Question Num.") == "1"; })) << s.report();

    EXPECT_TRUE(s.close()) << s.report();
    EXPECT_TRUE(s.process().exitedNormallyWithZero()) << s.report();
}

TEST(KeyboardSession, ASetFromAnotherFolderNamedOnTheCommandLinePlaysItsMidiFilesBesideIt)
{
    REQUIRE_BUS();
    TestFolder scratch;
    // A teacher's set in a class folder, which the student's own sets and
    // the course know nothing of.
    // The folder first: the command refuses a folder that does not exist.
    ASSERT_TRUE(QDir().mkpath(scratch.path(QStringLiteral("class"))));
    QProcess teacher;
    teacher.start(QStringLiteral(VORELLE_BIN_DIR "/vorelle-questions"),
                  {"--name", "Class1", "--key", "C Maj", "--chords", "I,IV,V", "--count", "3", "--seed", "5",
                   "--folder", scratch.path(QStringLiteral("class"))});
    ASSERT_TRUE(teacher.waitForFinished(60000));
    ASSERT_EQ(teacher.exitCode(), 0) << teacher.readAllStandardError().toStdString();
    const QString set = scratch.path(QStringLiteral("class/ChordQuests/Class1.zav"));
    ASSERT_TRUE(QFileInfo(set).isFile());

    XSession x;
    KeyboardSession s(x, {set}, QStringLiteral("keyboard-set"), scratch.path(QStringLiteral("xdg")));
    ASSERT_TRUE(s.start()) << s.report();
    EXPECT_TRUE(s.waitFor([&] { return s.text("File Num.") == "Class1"; })) << s.report();
    s.key(Keysym::P);
    EXPECT_TRUE(s.waitFor([&] { return s.text("Ques. Hearings") == "1"; })) << s.report();
    for (const QString& box : s.boxes())
        EXPECT_FALSE(box.contains(QStringLiteral("Cannot open"))) << box.toStdString();
    // Its end has no next file in the course: said once, and it stays.
    s.controlKey(Keysym::Right);
    EXPECT_TRUE(s.waitFor([&] {
        return !s.boxes().isEmpty() && s.boxes().last().contains(QStringLiteral("no next question file"));
    })) << s.report();
    EXPECT_EQ(s.text("File Num."), "Class1");
    EXPECT_TRUE(s.close()) << s.report();
}
