// The real program heard through a real screen reader, as a blind student
// works it: Orca runs beside the program (scripts/start-orca.sh), the
// question is answered with keys alone (XTEST, as from the keyboard), and
// after each step the test reads in Orca's debug log what Orca spoke: the
// chord entered, the chord taken back, the score and the wrong bars after
// Check Answer, a bar of the score (Show the Music), the next question's
// key, leaving the answer row with
// Ctrl+Tab. Everything Orca said is kept in
// orca-transcript.txt beside the test. Run by CTest under xvfb-run; see
// CMakeLists.txt beside this file.

#include "ChildProcess.h"
#include "Keysyms.h"
#include "OrcaLog.h"
#include "XSession.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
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

}  // namespace

TEST(Orca, SpeaksEachStepOfAQuestionAnsweredFromTheKeyboard)
{
    const QString reason = qEnvironmentVariable("VORELLE_ORCA_UNAVAILABLE");
    if (!reason.isEmpty() || qEnvironmentVariableIsEmpty("VORELLE_ORCA_LOG")) {
        const std::string why = reason.isEmpty() ? "run this test under scripts/start-orca.sh" : reason.toStdString();
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "Orca must run in CI: " << why;
        GTEST_SKIP() << why;
    }
    // VORELLE_ORCA_PROGRAM hears another build of the program the same way.
    const QString program = qEnvironmentVariableIsEmpty("VORELLE_ORCA_PROGRAM")
                                ? QStringLiteral(VORELLE_BIN_DIR "/vorelle")
                                : qEnvironmentVariable("VORELLE_ORCA_PROGRAM");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    OrcaLog orca(qEnvironmentVariable("VORELLE_ORCA_LOG"));
    XSession x;
    x.watchMaps();
    ChildProcess proc(program, {}, outputFile(QStringLiteral("vorelle-orca.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}});
    Listening run(x, proc, orca);
    struct Transcript {
        OrcaLog& orca;
        ~Transcript()
        {
            QFile out(outputFile(QStringLiteral("orca-transcript.txt")));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(orca.transcript().toUtf8() + '\n');
        }
    } keep{orca};

    const auto w = x.waitForMap([](const QString& t) { return t.startsWith(kTitle); }, Clock::now() + 60s);
    ASSERT_TRUE(w) << "the window never came up\n" << run.report();
    // A box standing in front (no sound device, say) is closed first.
    const auto boxesBy = Clock::now() + 3s;
    while (Clock::now() < boxesBy) {
        for (const XSession::TopLevel& t : x.topLevels())
            if (t.viewable && !t.title.startsWith(kTitle))
                x.requestClose(t.id);
        std::this_thread::sleep_for(100ms);
    }
    x.focus(*w);
    QString said;
    ASSERT_TRUE(run.heard("window", QStringLiteral("Zav Chord Function"), &said))
        << "Orca never read the window\n" << run.report();
    // The first question is presented as the window comes up; the answer
    // row has the focus.
    ASSERT_TRUE(run.heard("answer row", QStringLiteral("Answer"), &said)) << said.toStdString();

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
