// How long generating the whole course takes: the first course's 77
// question files with their 1,540 MIDI files, the second course's files
// (each question voiced and checked against the voice-leading rules), and
// the help document. Goal: under 2 seconds. Prints the in-process figures
// of each part and the wall time of the generator executable as the build
// runs it.

#include "course/CourseGenerator.h"
#include "course/FiguredCourseGenerator.h"
#include "HelpDocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHashSeed>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// An odd count, so that the median is the middle run itself.
constexpr int kRuns = 5;
constexpr double kGoalMs = 2000.0;

// With five runs this is index 2, the third smallest. The vector must not be empty; it is a copy,
// so the caller's order stays.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& ms)
{
    std::printf("%-34s min %8.1f ms   median %8.1f ms   (%d runs)\n", what, *std::min_element(ms.begin(), ms.end()),
                median(ms), int(ms.size()));
}

}

int main(int argc, char** argv)
{
    // Fixes the order in which Qt's hashes are walked, so that the runs do the same work. It comes
    // before anything that might fill a hash.
    QHashSeed::setDeterministicGlobalSeed();
    // Lets the benchmark run without a display; it must be set before the application object reads
    // it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<double> first, second, help, total, process;
    for (int run = 0; run < kRuns; ++run) {
        // A new folder for each run, removed at the end of the turn, so no run finds files left by
        // another.
        QTemporaryDir dir;
        if (!dir.isValid()) {
            std::fprintf(stderr, "bench_course: no temporary folder\n");
            return 1;
        }
        QElapsedTimer t;
        t.start();
        const auto one = CourseGenerator().writeFirstCourse(dir.path());
        // One clock runs through all three parts and the readings add up: 300, 900 and 1,000 ms
        // mean 300 for the first course, 600 for the second and 100 for the help.
        const double a = double(t.nsecsElapsed()) / 1e6;
        const auto two = FiguredCourseGenerator().writeQuestions(dir.path());
        const double b = double(t.nsecsElapsed()) / 1e6;
        HelpDocument::build(QStringLiteral(VORELLE_HELP_SOURCE), QDir(dir.path()).filePath(QStringLiteral("Chord Help.pdf")));
        const double all = double(t.nsecsElapsed()) / 1e6;
        first.push_back(a);
        second.push_back(b - a);
        help.push_back(all - b);
        total.push_back(all);
        if (run == 0)
            std::printf("course: first %d question files, %d MIDI files; second %d question files, %d MIDI files; "
                        "Chord Help.pdf\n",
                        one.questionFiles, one.midiFiles, two.questionFiles, two.midiFiles);
    }
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir dir;
        QProcess p;
        QElapsedTimer t;
        // Started before the process, so its loading and start-up count as well.
        t.start();
        p.start(QStringLiteral(VORELLE_COURSEGEN),
                {QStringLiteral("--out"), dir.path(), QStringLiteral("--help-source"), QStringLiteral(VORELLE_HELP_SOURCE)});
        // False after two minutes or when the program cannot start; a non-zero exit also ends the
        // benchmark.
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            std::fprintf(stderr, "bench_course: the generator failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        process.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    report("first course (question, MIDI)", first);
    report("second course (question, MIDI)", second);
    report("help document (PDF)", help);
    report("whole course, in process", total);
    report("whole course, vorelle_coursegen", process);
    // A median of 1,500 ms gives 0.75 and is met; exactly 2,000 ms is a miss. The exit code stays
    // 0 either way.
    std::printf("ratio to the 2 s goal (median, executable): %.2f %s\n", median(process) / kGoalMs,
                median(process) < kGoalMs ? "(met)" : "(MISSED)");
    return 0;
}
