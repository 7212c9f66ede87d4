// Start-up time: from launching a program to its main window being mapped on
// the screen, the real program (whose window is shown only once its first
// question is presented) beside a Qt program that only shows an empty window
// and one that adds only the menu bar and the fonts the window shows,
// alternating, several runs each, on an X server of its own (Xvfb). Prints
// every run, the medians and their ratio (the goal is at most 1.3), and the
// CPU time the main thread had used by the map, which a busy machine sways
// less than the wall time. As root it
// also times the program with its SoundFont folder hidden, to show what the
// SoundFont's loading in the background costs the start-up. The program is
// timed in English and on a German desktop (LANG=de_DE.UTF-8, LANGUAGE=de),
// where it loads its German catalogue and music names, and the two compared:
// the catalogue must not slow the start-up.
//
//   bench_startup [runs]      (default 7 runs of each, after one warm-up)
//
// Further programs named in VORELLE_BENCH_COMPARE (colon-separated, e.g. an
// older build's vorelle beside a copy of its Zav_Music folder) are timed in
// the same rounds, for a before-and-after in one run.
//
// Started without VORELLE_BENCH_DISPLAY_READY, it runs itself again under
// xvfb-run, so no desktop or window manager takes part in the figures.

#include "ChildProcess.h"
#include "UnderXvfb.h"
#include "XSession.h"

#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Subject {
    const char* label;
    QString program;
    QString title;  // the window's title, or its start before " — <app name>"
    QString hiddenFolder;  // seen empty by the program, when set
    std::vector<double> ms;     // wall time to the map
    std::vector<double> cpuMs;  // CPU time of the program's main thread by then
    std::vector<std::pair<QString, QString>> env{};  // set for the program (empty value: removed)
};

// The desktop's language as the program reads it; the English one is the
// program's own, which needs no catalogue.
const std::vector<std::pair<QString, QString>> kEnglishDesktop = {
    {QStringLiteral("LANGUAGE"), QString()}, {QStringLiteral("LC_ALL"), QString()},
    {QStringLiteral("LC_MESSAGES"), QString()}, {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
const std::vector<std::pair<QString, QString>> kGermanDesktop = {
    {QStringLiteral("LANGUAGE"), QStringLiteral("de")}, {QStringLiteral("LC_ALL"), QString()},
    {QStringLiteral("LC_MESSAGES"), QString()}, {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}};

// The main window's title in German, from the catalogue the program has
// built in, so that the German window is recognised whatever the
// translators call it.
QString germanTitle(const QString& english)
{
    QTranslator german;
    if (!german.load(QStringLiteral(":/i18n/vorelle_de.qm")))
        throw std::runtime_error("the German catalogue is not built into this benchmark");
    // Without a translation the English window would be timed as German.
    const QString t = german.translate("TfrmFilePlayer", english.toUtf8().constData());
    if (t.isEmpty() || t == english)
        throw std::runtime_error("the German catalogue does not translate the window's title");
    return t;
}

// Where the program looks for its SoundFont (Debian's fluid-soundfont-gm).
const QString kSoundFontFolder = QStringLiteral("/usr/share/sounds/sf2");

QString ownFolder()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find this program's folder");
    return QFileInfo(QString::fromUtf8(buf, int(n))).absolutePath();
}

bool titleMatches(const QString& t, const QString& title)
{
    return t == title || t.startsWith(title + QStringLiteral(" \u2014 "));
}

// Closes the window as a window manager would and waits for the program to
// end. A box the program put up meanwhile (the note that no sound device
// could be opened, on a machine without one) blocks the window: it is closed
// first, topmost first, and the window asked again.
void closeAndWait(XSession& x, ChildProcess& proc, XSession::WindowId w, const char* label)
{
    const auto deadline = Clock::now() + 20s;
    x.requestClose(w);
    auto askedAt = Clock::now();
    while (proc.running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        if (Clock::now() - askedAt < 200ms)
            continue;
        const auto windows = x.topLevels();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (it->viewable && it->id != w)
                x.requestClose(it->id);
        x.requestClose(w);
        askedAt = Clock::now();
    }
    if (proc.running()) {
        proc.kill();
        std::fprintf(stderr, "warning: %s did not end after its window was closed; killed\n", label);
    }
}

// CPU time the thread has run so far, from the scheduler's own count
// (nanoseconds, first field of schedstat): steadier than wall time on a
// machine that is busy with other work.
double threadCpuMs(pid_t pid, pid_t tid)
{
    QFile f(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(tid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(0).toDouble() / 1e6;
}

struct Start {
    double ms = 0;
    double cpuMs = 0;
};

// One start: launch, wait for the map, then close the window as a window
// manager would and wait for the program to end. Milliseconds to the map.
Start timeOneStart(XSession& x, const Subject& s)
{
    const QString log = QStringLiteral("/tmp/bench_startup-%1.log").arg(::getpid());
    const auto t0 = Clock::now();
    std::vector<std::pair<QString, QString>> env{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}};
    env.insert(env.end(), s.env.begin(), s.env.end());
    ChildProcess proc(s.program, {}, log, env, s.hiddenFolder);
    std::optional<XSession::WindowId> w;
    while (!w && proc.running() && Clock::now() < t0 + 60s)
        w = x.waitForMap([&](const QString& t) { return titleMatches(t, s.title); }, Clock::now() + 100ms);
    const auto t1 = Clock::now();
    const double cpu = threadCpuMs(proc.pid(), proc.pid());
    if (!w) {
        const QString tail = proc.logTail();
        proc.kill();
        throw std::runtime_error(QStringLiteral("%1 showed no window titled \"%2\" (%3); output:\n%4")
                                     .arg(s.program, s.title, proc.describeEnd(), tail)
                                     .toStdString());
    }
    closeAndWait(x, proc, *w, s.label);
    ::unlink(log.toUtf8().constData());
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), cpu};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}


}  // namespace

int main(int argc, char** argv)
{
    if (!UnderXvfb::displayReady())
        return UnderXvfb::restart(argc, argv, "bench_startup");

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    try {
        const QString folder = ownFolder();
        const QString mainTitle = QStringLiteral("Zav Chord Function & Names Identification");
        std::vector<Subject> subjects{
            {"vorelle", folder + QStringLiteral("/vorelle"), mainTitle, {}, {}, {}},
            {"minimal Qt window", folder + QStringLiteral("/minimal_window"), QStringLiteral("Minimal Window"), {}, {}, {}},
            {"window with text", folder + QStringLiteral("/text_window"), QStringLiteral("Text Window"), {}, {}, {}},
        };
        const QStringList compare = qEnvironmentVariable("VORELLE_BENCH_COMPARE").split(u':', Qt::SkipEmptyParts);
        std::vector<QByteArray> compareLabels;
        for (const QString& c : compare)
            compareLabels.push_back(c.toUtf8());
        for (std::size_t i = 0; i < compareLabels.size(); ++i)
            subjects.push_back({compareLabels[i].constData(), compare[qsizetype(i)], mainTitle, {}, {}, {}});
        // The same program with no SoundFont to load beside its start-up: it
        // sees the SoundFont folder empty (a mount namespace of its own, which
        // needs root).
        const bool canHide = ::geteuid() == 0 && QFileInfo(kSoundFontFolder).isDir();
        const std::size_t withoutSoundFont = subjects.size();
        if (canHide)
            subjects.push_back(
                {"vorelle, no SF2", folder + QStringLiteral("/vorelle"), mainTitle, kSoundFontFolder, {}, {}});
        // The program in English and in German, side by side in the same
        // rounds.
        const std::size_t english = subjects.size();
        subjects.push_back({"vorelle, English", folder + QStringLiteral("/vorelle"), mainTitle, {}, {}, {}, kEnglishDesktop});
        subjects.push_back({"vorelle, German", folder + QStringLiteral("/vorelle"), germanTitle(mainTitle), {}, {}, {},
                            kGermanDesktop});
        for (const Subject& s : subjects)
            if (!QFileInfo(s.program).isExecutable())
                throw std::runtime_error("missing " + s.program.toStdString() + " (build it first)");

        XSession x;
        x.watchMaps();
        // One start each to warm the caches (libraries, fonts, course files).
        for (const Subject& s : subjects)
            timeOneStart(x, s);
        for (int i = 0; i < runs; ++i)
            for (Subject& s : subjects) {
                const Start st = timeOneStart(x, s);
                s.ms.push_back(st.ms);
                s.cpuMs.push_back(st.cpuMs);
            }

        std::printf("start-up to main window mapped, Xvfb 1280x1024, %d runs each (after one warm-up)\n", runs);
        for (const Subject& s : subjects) {
            std::printf("  %-18s median %7.1f ms   main thread CPU %6.1f ms   runs:", s.label, median(s.ms),
                        median(s.cpuMs));
            for (double v : s.ms)
                std::printf(" %.1f", v);
            std::printf("\n");
        }
        const double minimal = median(subjects[1].ms);
        const double ratio = median(subjects[0].ms) / minimal;
        std::printf("  ratio vorelle / minimal window: %.2f (goal <= 1.30: %s); main thread CPU ratio %.2f\n", ratio,
                    ratio <= 1.3 ? "met" : "NOT met", median(subjects[0].cpuMs) / median(subjects[1].cpuMs));
        const Subject& text = subjects[2];
        std::printf("  ratio window with text / minimal window: %.2f; main thread CPU ratio %.2f\n"
                    "  ratio vorelle / window with text: %.2f; main thread CPU ratio %.2f\n"
                    "  (the window with text opens the menu bar and the fonts the window shows, and nothing\n"
                    "  else: what it costs beyond the empty window is the toolkit's share of finding, opening\n"
                    "  and shaping those fonts)\n",
                    median(text.ms) / minimal, median(text.cpuMs) / median(subjects[1].cpuMs),
                    median(subjects[0].ms) / median(text.ms), median(subjects[0].cpuMs) / median(text.cpuMs));
        for (std::size_t i = 0; i < compareLabels.size(); ++i)
            std::printf("  ratio %s / minimal window: %.2f; main thread CPU ratio %.2f\n", compareLabels[i].constData(),
                        median(subjects[3 + i].ms) / minimal, median(subjects[3 + i].cpuMs) / median(subjects[1].cpuMs));
        if (canHide)
            std::printf("  ratio vorelle without a SoundFont to load / minimal window: %.2f\n"
                        "  (the SoundFont loads on a thread of its own while the window is built; the difference\n"
                        "  between the two vorelle lines is what that loading costs the start-up)\n",
                        median(subjects[withoutSoundFont].ms) / minimal);
        else
            std::printf("  (not root: the start without a SoundFont to load is not measured)\n");
        const Subject& en = subjects[english];
        const Subject& de = subjects[english + 1];
        std::printf("  vorelle in English %.1f ms, in German %.1f ms: ratio German / English %.2f; main thread CPU "
                    "%.1f ms and %.1f ms, ratio %.2f\n",
                    median(en.ms), median(de.ms), median(de.ms) / median(en.ms), median(en.cpuMs), median(de.cpuMs),
                    median(de.cpuMs) / median(en.cpuMs));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
