// The real program heard through a real screen reader, as a blind student
// works it: Orca runs beside the program (scripts/start-orca.sh), the
// question is answered with keys alone (XTEST, as from the keyboard), and
// after each step the test reads in Orca's debug log what Orca spoke: the
// chord entered, the chord taken back, the score and the wrong bars after
// Check Answer, a bar of the score (Show the Music), the next question's
// key, leaving the answer row with
// Ctrl+Tab; then a figured question of its own file, its figures and
// applied chord said as wholes and a wrong inversion said as one. Everything
// Orca said is kept in orca-transcript.txt (and -figured.txt) beside the
// test. Run by CTest under xvfb-run; see
// CMakeLists.txt beside this file.

#include "ChildProcess.h"
#include "Keysyms.h"
#include "OrcaLog.h"
#include "XSession.h"

#include "support/FixtureCourse.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Zav Chord Function & Names Identification");


QString outputFile(const QString& name) { return QStringLiteral(VORELLE_ORCA_OUT "/") + name; }

QRegularExpression pattern(const QString& p)
{
    return QRegularExpression(p, QRegularExpression::CaseInsensitiveOption);
}

class Listening {
public:
    Listening(XSession& x, ChildProcess& proc, OrcaLog& orca)
        : x_(x), proc_(proc), orca_(orca)
    {
    }

    // Presses a key and waits until Orca says what the pattern expects;
    // returns what it said (or, failing, everything it said meanwhile).
    bool press(const char* step, std::uint32_t keysym, bool shift, const QString& expected, QString* said)
    {
        orca_.mark();
        x_.typeKey(keysym, shift);
        return heard(step, expected, said);
    }

    bool heard(const char* step, const QString& expected, QString* said)
    {
        const QString match = orca_.waitFor(pattern(expected), Clock::now() + 10s);
        // A short while more, so that what Orca adds is in the excerpt.
        std::this_thread::sleep_for(300ms);
        const QStringList all = orca_.sinceMark();
        std::cout << "[" << step << "] Orca said: " << all.join(QStringLiteral(" | ")).toStdString() << "\n";
        *said = match.isEmpty() ? all.join(QStringLiteral(" | ")) : match;
        return !match.isEmpty();
    }

    std::string report()
    {
        proc_.running();
        return ("program " + proc_.describeEnd() + "; its output ends:\n" + proc_.logTail()).toStdString();
    }

private:
    XSession& x_;
    ChildProcess& proc_;
    OrcaLog& orca_;
};

// Why Orca cannot be heard here, or an empty text when it can.
std::string orcaUnavailable()
{
    const QString reason = qEnvironmentVariable("VORELLE_ORCA_UNAVAILABLE");
    if (reason.isEmpty() && !qEnvironmentVariableIsEmpty("VORELLE_ORCA_LOG"))
        return {};
    return reason.isEmpty() ? "run this test under scripts/start-orca.sh" : reason.toStdString();
}

QString programUnderTest()
{
    // VORELLE_ORCA_PROGRAM hears another build of the program the same way.
    return qEnvironmentVariableIsEmpty("VORELLE_ORCA_PROGRAM") ? QStringLiteral(VORELLE_BIN_DIR "/vorelle")
                                                               : qEnvironmentVariable("VORELLE_ORCA_PROGRAM");
}

// Everything Orca said, kept beside the test when it ends.
struct Transcript {
    OrcaLog& orca;
    QString name;
    ~Transcript()
    {
        QFile out(outputFile(name));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(orca.transcript().toUtf8() + '\n');
    }
};

// Waits for the program's window, closes a box standing in front of it (no
// sound device, say), focuses it and waits until Orca has read it and the
// answer row that has the focus. Returns the window, or none.
std::optional<XSession::WindowId> windowHeard(XSession& x, Listening& run, ::testing::AssertionResult& result)
{
    const auto w = x.waitForMap([](const QString& t) { return t.startsWith(kTitle); }, Clock::now() + 60s);
    if (!w) {
        result = ::testing::AssertionFailure() << "the window never came up\n" << run.report();
        return std::nullopt;
    }
    const auto boxesBy = Clock::now() + 3s;
    while (Clock::now() < boxesBy) {
        for (const XSession::TopLevel& t : x.topLevels())
            if (t.viewable && !t.title.startsWith(kTitle))
                x.requestClose(t.id);
        std::this_thread::sleep_for(100ms);
    }
    x.focus(*w);
    QString said;
    if (!run.heard("window", QStringLiteral("Zav Chord Function"), &said)) {
        result = ::testing::AssertionFailure() << "Orca never read the window\n" << run.report();
        return std::nullopt;
    }
    // The first question is presented as the window comes up; the answer
    // row has the focus.
    if (!run.heard("answer row", QStringLiteral("Answer"), &said)) {
        result = ::testing::AssertionFailure() << said.toStdString();
        return std::nullopt;
    }
    result = ::testing::AssertionSuccess();
    return w;
}

}  // namespace

TEST(Orca, SpeaksEachStepOfAQuestionAnsweredFromTheKeyboard)
{
    if (const std::string why = orcaUnavailable(); !why.empty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "Orca must run in CI: " << why;
        GTEST_SKIP() << why;
    }
    const QString program = programUnderTest();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    OrcaLog orca(qEnvironmentVariable("VORELLE_ORCA_LOG"));
    XSession x;
    x.watchMaps();
    ChildProcess proc(program, {}, outputFile(QStringLiteral("vorelle-orca.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}});
    Listening run(x, proc, orca);
    Transcript keep{orca, QStringLiteral("orca-transcript.txt")};

    ::testing::AssertionResult up = ::testing::AssertionSuccess();
    const auto w = windowHeard(x, run, up);
    ASSERT_TRUE(up);
    QString said;

    // A chord of the upper row, one of the lower row, taken back again.
    EXPECT_TRUE(run.press("1", Keysym::digit(1), false, QStringLiteral("\\bbar 1, one\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(run.press("Shift+1", Keysym::digit(1), true, QStringLiteral("\\bbar 2, minor one\\b"), &said))
        << said.toStdString();
    EXPECT_TRUE(run.press("Backspace", Keysym::Backspace, false, QStringLiteral("\\bbar 2, blank\\b"), &said))
        << said.toStdString();

    // Seven more chords: five and one in turn.
    for (int bar = 2; bar <= 8; ++bar) {
        const bool five = bar % 2 == 0;
        const QString expected = QStringLiteral("\\bbar %1, %2\\b").arg(bar).arg(QLatin1String(five ? "five" : "one"));
        const std::string step = "chord " + std::to_string(bar);
        EXPECT_TRUE(run.press(step.c_str(), Keysym::digit(1) + (five ? 4 : 0), false, expected, &said)) << said.toStdString();
    }
    run.press("P", Keysym::P, false, QStringLiteral("p"), &said);

    // Check Answer: the score and the wrong bars, in one message.
    ASSERT_TRUE(run.press("Enter", Keysym::Return, false, QStringLiteral("\\d+\\.\\d\\d percent"), &said))
        << said.toStdString() << "\n" << run.report();
    const QRegularExpressionMatch m =
        pattern(QStringLiteral("(\\d+)\\.(\\d\\d) percent; (?:bars? ([\\d, and]+) wrong|every chord right)")).match(said);
    ASSERT_TRUE(m.hasMatch()) << said.toStdString();
    const double percent = m.captured(1).toInt() + m.captured(2).toInt() / 100.0;
    const int wrong = int(m.captured(3).split(QRegularExpression(QStringLiteral(",| and ")), Qt::SkipEmptyParts).size());
    EXPECT_EQ(7 - wrong, int(std::lround(percent * 7 / 100))) << "the score and the wrong bars disagree: "
                                                             << said.toStdString();
    if (wrong > 0) {
        EXPECT_TRUE(said.contains(QStringLiteral("you answered"))) << said.toStdString();
    }
    // Told once: the window's written line of the same result is for the eye.
    const QStringList sinceCheck = orca.sinceMark();
    EXPECT_EQ(sinceCheck.filter(pattern(QStringLiteral("wrong|every chord right"))).size(), 1)
        << sinceCheck.join(QStringLiteral(" | ")).toStdString();

    // Show the Music: the score's window, its first bar said as the score
    // has it, then the next bar with Right and back with Left; Escape goes
    // back to the window.
    EXPECT_TRUE(run.press("M", Keysym::M, false,
                          QStringLiteral("\\bbar 1, [a-z ]+: soprano [A-G]( sharp| flat)? ?\\d, alto .*, bass [A-G]"), &said))
        << said.toStdString() << "\n" << run.report();
    EXPECT_TRUE(run.press("Right", Keysym::Right, false,
                          QStringLiteral("\\bbar 2, [a-z ]+: soprano [A-G]( sharp| flat)? ?\\d.*bass [A-G]( sharp| flat)? ?\\d"), &said))
        << said.toStdString();
    EXPECT_TRUE(run.press("Left", Keysym::Left, false, QStringLiteral("\\bbar 1, [a-z ]+: soprano"), &said))
        << said.toStdString();
    run.press("Escape", Keysym::Escape, false, QStringLiteral("Zav Chord Function"), &said);
    x.focus(*w);
    run.heard("back", QStringLiteral("Answer"), &said);

    // Next Question by its key.
    EXPECT_TRUE(run.press("Page Down", Keysym::PageDown, false, QStringLiteral("Question 2: [A-G]( sharp| flat)? major"), &said))
        << said.toStdString();

    // Ctrl+Tab leaves the answer row (where Tab moves from cell to cell) for
    // the next control, the player.
    orca.mark();
    x.typeChord({Keysym::ControlL}, Keysym::Tab);
    EXPECT_TRUE(run.heard("Ctrl+Tab", QStringLiteral("\\bplay"), &said)) << said.toStdString();

    proc.kill();
}

// A figured question heard through Orca: a chord completed with its figure
// said as a whole ("five six-five"), an applied chord ("five seven of
// five"), and after Check Answer the bar whose chord was right and only its
// inversion wrong.
TEST(Orca, SpeaksAFiguredQuestionsFiguresAndAWrongInversion)
{
    if (const std::string why = orcaUnavailable(); !why.empty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "Orca must run in CI: " << why;
        GTEST_SKIP() << why;
    }
    const QString program = programUnderTest();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    // One question of known figures, opened from the command line.
    TestFolder dir;
    FixtureCourse::writeQuestionFile(
        dir.path(), QStringLiteral("Figures"),
        FixtureCourse::simpleQuestions(QStringLiteral("Figures"), 1,
                                       {"I", "V65", "I", "IV6", "ii6", "V7/V", "V", "I"},
                                       QStringLiteral("C  Maj  figured")));
    // Only what Orca says from here on: the log holds what it said before.
    OrcaLog orca(qEnvironmentVariable("VORELLE_ORCA_LOG"));
    orca.read();
    orca.mark();
    XSession x;
    x.watchMaps();
    ChildProcess proc(program, {dir.path(QStringLiteral("ChordQuests/Figures.zav"))},
                      outputFile(QStringLiteral("vorelle-orca-figured.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}});
    Listening run(x, proc, orca);
    Transcript keep{orca, QStringLiteral("orca-transcript-figured.txt")};
    ::testing::AssertionResult up = ::testing::AssertionSuccess();
    ASSERT_TRUE(windowHeard(x, run, up).has_value()) << up.message();
    QString said;

    // Upper row: 1 I, 2 ii, 4 IV, 5 V; F2 the figure 6, F4 7, F5 6/5.
    EXPECT_TRUE(run.press("1", Keysym::digit(1), false, QStringLiteral("\\bbar 1, one\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(run.press("5", Keysym::digit(5), false, QStringLiteral("\\bbar 2, five\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(run.press("F5", Keysym::F(5), false, QStringLiteral("\\bbar 2, five six-five\\b"), &said))
        << said.toStdString() << "\n" << run.report();
    EXPECT_TRUE(run.press("1", Keysym::digit(1), false, QStringLiteral("\\bbar 3, one\\b"), &said)) << said.toStdString();
    // IV without its figure: the right chord in the wrong inversion.
    EXPECT_TRUE(run.press("4", Keysym::digit(4), false, QStringLiteral("\\bbar 4, four\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(run.press("2", Keysym::digit(2), false, QStringLiteral("\\bbar 5, minor two\\b"), &said))
        << said.toStdString();
    EXPECT_TRUE(run.press("F2", Keysym::F(2), false, QStringLiteral("\\bbar 5, minor two six\\b"), &said))
        << said.toStdString();
    EXPECT_TRUE(run.press("5", Keysym::digit(5), false, QStringLiteral("\\bbar 6, five\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(run.press("F4", Keysym::F(4), false, QStringLiteral("\\bbar 6, five seven\\b"), &said))
        << said.toStdString();
    run.press("/", Keysym::Slash, false, QStringLiteral("of"), &said);
    EXPECT_TRUE(run.press("5 after of", Keysym::digit(5), false, QStringLiteral("\\bbar 6, five seven of five\\b"), &said))
        << said.toStdString();
    EXPECT_TRUE(run.press("5", Keysym::digit(5), false, QStringLiteral("\\bbar 7, five\\b"), &said)) << said.toStdString();
    EXPECT_TRUE(run.press("1", Keysym::digit(1), false, QStringLiteral("\\bbar 8, one\\b"), &said)) << said.toStdString();

    // Six of seven right; bar 4 the wrong inversion, said as such.
    EXPECT_TRUE(run.press("Enter", Keysym::Return, false,
                          QStringLiteral("85\\.71 percent; bar 4 wrong; bar 4: right chord, wrong inversion: you answered "
                                         "four, it was four six\\b"),
                          &said))
        << said.toStdString() << "\n" << run.report();
    proc.kill();
}
