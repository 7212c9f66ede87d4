// The program's command line: what it accepts, and the program itself
// answering --help, --version and a bad option without a display.
#include "app/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// At most one file is accepted, and help or version only when it stands alone. After "--" a name
// may begin with a dash, while an empty argument is refused and not taken as a missing one.
TEST(CommandLine, AcceptsOneFileHelpOrVersionAndRefusesTheRest)
{
    struct Case {
        QStringList arguments;
        Action action;
        QString file;
    } const cases[] = {
        {{}, Action::Run, {}},
        {{"Week3.zav"}, Action::Run, "Week3.zav"},
        {{"/srv/class/ChordQuests/Class1.zav"}, Action::Run, "/srv/class/ChordQuests/Class1.zav"},
        {{"--", "-odd.zav"}, Action::Run, "-odd.zav"},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"--verbose"}, Action::Refuse, {}},
        {{"-style", "windows"}, Action::Refuse, {}},
        {{"a.zav", "b.zav"}, Action::Refuse, {}},
        {{"--help", "a.zav"}, Action::Refuse, {}},
        {{"--version", "--help"}, Action::Refuse, {}},
        {{""}, Action::Refuse, {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        // The enum values are cast to int so that a failure prints readable numbers.
        EXPECT_EQ(int(line.action), int(c.action)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.file, c.file) << c.arguments.join(' ').toStdString();
        // An error text is present exactly when the action is Refuse.
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::Refuse) << c.arguments.join(' ').toStdString();
    }
    // Each usage line must fit a terminal 80 columns wide.
    for (const QString& line : CommandLine::usage().split('\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

// The code stays -1 if the program times out or crashes, so it cannot be mistaken for an expected
// 0 or 2.
struct ProgramRun {
    int code = -1;
    QString out;
    QString err;
};

// The program with no display at all: a window it tried to open would fail.
ProgramRun program(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The xcb platform needs an X display, so forcing it also overrides an inherited setting that
    // could work without one.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORELLE_BIN_DIR "/vorelle"), arguments);
    ProgramRun r;
    // After a minute the child is killed, and then waited for so that the QProcess is not
    // destroyed while it still runs.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // The exit code is meaningful only after a normal exit.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(CommandLine, TheProgramAnswersHelpAndVersionAndRefusesABadOption)
{
    const ProgramRun help = program({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0) << help.err.toStdString();
    // The output must equal the usage text exactly, with nothing on the error stream.
    EXPECT_EQ(help.out, CommandLine::usage());
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const ProgramRun version = program({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("vorelle " VORELLE_VERSION "\n"));

    const ProgramRun bad = program({QStringLiteral("--verbose")});
    // A refused command line exits with 2 and writes only to the error stream: first the reason,
    // then the usage.
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("vorelle: unknown option --verbose\nUsage: vorelle"))) << bad.err.toStdString();

    // Two files are refused in the same way, though each alone would be accepted.
    const ProgramRun two = program({QStringLiteral("a.zav"), QStringLiteral("b.zav")});
    EXPECT_EQ(two.code, 2);
    EXPECT_TRUE(two.err.contains(QStringLiteral("Usage:")));
}

}
