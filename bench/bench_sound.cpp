// Sound-server figures, through a PulseAudio daemon of our own with a null
// sink (scripts/start-pulse.sh), measured at the sink's monitor:
//  - heard latency: Play to the first sound at the monitor, over 20 presses
//    from rest (the stream paused), beside the time the first audible block
//    was rendered;
//  - the real program at rest after a Play: CPU over 20 s and its resident
//    memory, with the mappings that hold most of it;
//  - launch to first sound: the real program launched, Play clicked the
//    moment its window maps, until the first sound at the monitor, with the
//    steps between from the program's own timestamps (its log category
//    vorelle.startup.timing). Further programs named in
//    VORELLE_BENCH_COMPARE (colon-separated, e.g. an older build's vorelle
//    beside a copy of its Zav_Music folder) are launched in turn with it,
//    for a before-and-after in one run.
// Runs itself under xvfb-run (and a session bus), as bench_startup does.
//   build/bin/bench_sound [presses] [rest seconds] [launches]

#include "ChildProcess.h"
#include "MonitorRecorder.h"
#include "SoundFixture.h"
#include "SoundServer.h"
#include "TimeToSound.h"
#include "UnderXvfb.h"
#include "XPointer.h"
#include "XSession.h"

#include "playback/PlaybackEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using SoundFixture::Audible;
using SoundFixture::StreamName;
using SoundFixture::waitFor;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void heardLatency(const SoundServer& server, int presses)
{
    MonitorRecorder recorder(server.address());
    const auto engine = TimeToSound::serverEngine();
    if (!engine)
        return;
    const int period = engine->periodFrames();
    std::printf("heard latency (engine in process, period %d frames = %.2f ms at %d Hz; goal: heard <= 10 ms,\n"
                "  rendered <= one period + 1 ms = %.2f ms)\n",
                period, 1000.0 * period / engine->sampleRate(), engine->sampleRate(),
                1000.0 * period / engine->sampleRate() + 1);
    engine->open(MidiFile::parse(SoundFixture::progression(), QStringLiteral("progression.mid")));
    const TimeToSound::Times times = TimeToSound::measure(
        *engine, recorder, presses,
        [&] {
            engine->stop();
            engine->seekMs(0);
        },
        [&](int) { engine->play(); });
    if (times.stuck) {
        std::printf("  the stream did not come to rest\n");
        return;
    }
    engine->stop();
    TimeToSound::print("Play -> first audible block rendered", times.rendered);
    TimeToSound::print("Play -> first sound at the monitor", times.heard);
    if (times.missed)
        std::printf("  %d presses were not heard within 3 s\n", times.missed);
}

double cpuSeconds(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 15)
        return -1;
    const double ticks = double(::sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;  // utime, stime
}

// Resident kB of the process and its largest holders, by mapping name.
void memory(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::printf("  cannot read /proc/%d/smaps\n", int(pid));
        return;
    }
    QMap<QString, long> byName;
    std::vector<long> anonymous;  // each anonymous mapping's resident kB
    QString current;
    long total = 0;
    QTextStream in(&f);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList parts = line.simplified().split(u' ');
        if (parts.size() >= 5 && parts[0].contains(u'-') && !parts[0].endsWith(u':')) {
            current = parts.size() >= 6 ? parts.mid(5).join(u' ') : QStringLiteral("[anonymous]");
            // Libraries by their base name; the same file's mappings together.
            current = QFileInfo(current).fileName().isEmpty() ? current : QFileInfo(current).fileName();
        } else if (parts.size() >= 2 && parts[0] == QLatin1String("Rss:")) {
            byName[current] += parts[1].toLong();
            total += parts[1].toLong();
            if (current == QLatin1String("[anonymous]"))
                anonymous.push_back(parts[1].toLong());
        }
    }
    std::printf("  resident memory after Play: %.1f MB (goal at most 64 MB)\n", total / 1024.0);
    std::vector<std::pair<long, QString>> sorted;
    for (auto it = byName.begin(); it != byName.end(); ++it)
        sorted.emplace_back(it.value(), it.key());
    std::sort(sorted.rbegin(), sorted.rend());
    std::printf("  held by (largest first):\n");
    long shown = 0;
    for (std::size_t i = 0; i < sorted.size() && i < 14; ++i) {
        std::printf("    %7.1f MB  %s\n", sorted[i].first / 1024.0, qPrintable(sorted[i].second));
        shown += sorted[i].first;
    }
    std::printf("    %7.1f MB  everything else (%zu more)\n", (total - shown) / 1024.0,
                sorted.size() > 14 ? sorted.size() - 14 : std::size_t(0));
    // Large single blocks are the synthesizer's (samples, voices, effects);
    // many small ones are the heap arenas and stacks of threads.
    std::sort(anonymous.rbegin(), anonymous.rend());
    std::printf("  largest anonymous mappings:");
    for (std::size_t i = 0; i < anonymous.size() && i < 8; ++i)
        std::printf(" %.1f", anonymous[i] / 1024.0);
    std::printf(" MB (%zu in all)\n", anonymous.size());
}

void programAtRest(const SoundServer& server, const MonitorRecorder& recorder, const QString& program, int restSeconds)
{
    std::printf("the program (%s) on Xvfb, first question, Play clicked:\n", qPrintable(program));
    XSession x;
    XPointer pointer;
    x.watchMaps();
    ChildProcess proc(program, {}, QStringLiteral(VORELLE_SOUND_OUT "/bench_sound-program.log"),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("PULSE_SERVER"), server.address()}});
    const auto w = x.waitForMap(SoundFixture::isMainWindowTitle, Clock::now() + 60s);
    if (!w) {
        std::printf("  the window did not come up: %s\n", qPrintable(proc.logTail()));
        return;
    }
    if (!waitFor([&] { auto s = server.stream(StreamName); return s && s->corked; }, 30s)) {
        std::printf("  no resting stream on the server\n");
        return;
    }
    // The first Play waits for the SoundFont if it is still loading; the
    // second, from rest, is the one a student meets question after question.
    // The button is found before either: finding it waits for the window's
    // size to hold, which is no part of the time to sound.
    const QPoint play = SoundFixture::playButton(x, *w);
    const auto clickAndHear = [&]() -> std::optional<double> {
        const auto pressed = Clock::now();
        pointer.click(play);
        const std::int64_t from = recorder.framesBy(pressed);
        std::optional<Clock::time_point> at;
        if (!waitFor([&] { return (at = recorder.soundAt(from, Audible)).has_value(); }, 10s))
            return std::nullopt;
        return ms(*at - pressed);
    };
    const auto first = clickAndHear();
    if (!first) {
        std::printf("  nothing was heard after the click\n");
        return;
    }
    std::printf("  click -> first sound at the monitor, first Play: %.1f ms\n", *first);
    if (!waitFor([&] { auto s = server.stream(StreamName); return s && s->corked; }, 60s)) {
        std::printf("  the stream did not come to rest after the question\n");
        return;
    }
    if (const auto again = clickAndHear())
        std::printf("  click -> first sound at the monitor, next Play from rest (through X and Qt): %.1f ms\n", *again);
    const double playing0 = cpuSeconds(proc.pid());
    const auto t0 = Clock::now();
    if (!waitFor([&] { auto s = server.stream(StreamName); return s && s->corked; }, 60s)) {
        std::printf("  the stream did not come to rest after the question\n");
        return;
    }
    std::printf("  CPU while playing and dying away: %.1f %% of a core over %.1f s\n",
                100 * (cpuSeconds(proc.pid()) - playing0) / (ms(Clock::now() - t0) / 1000), ms(Clock::now() - t0) / 1000);
    std::this_thread::sleep_for(1s);
    memory(proc.pid());
    const double c0 = cpuSeconds(proc.pid());
    const auto r0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(restSeconds));
    const double used = cpuSeconds(proc.pid()) - c0;
    const double wall = ms(Clock::now() - r0) / 1000;
    std::printf("  CPU at rest: %.2f %% of a core over %.0f s (goal at most 0.5 %%)\n", 100 * used / wall, wall);
    x.requestClose(*w);
    if (!proc.waitForExit(Clock::now() + 20s))
        proc.kill();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One launch's steps, in ms after the launch, by name, in the order first seen.
using Steps = std::vector<std::pair<QString, double>>;

// The program's "vorelle.startup.timing: <step> at <monotonic ms>" lines.
void readTimingLog(const QString& log, double launchedMs, Steps& steps)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    static const QRegularExpression line(QStringLiteral("vorelle\\.startup\\.timing: (.+) at ([0-9.]+)$"));
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const auto m = line.match(QString::fromUtf8(raw).trimmed());
        if (m.hasMatch())
            steps.emplace_back(m.captured(1), m.captured(2).toDouble() - launchedMs);
    }
}

// One launch: Play clicked as the window maps, then closed once heard.
// playAt: where the Play button was found in an earlier launch (the window
// comes up maximised, the same each time), so that the click follows the map
// at once rather than after the wait for the window to settle.
std::optional<Steps> launchOnce(const SoundServer& server, const MonitorRecorder& recorder, const QString& program,
                                std::optional<QPoint>& playAt)
{
    XSession x;
    XPointer pointer;
    x.watchMaps();
    const QString log = QStringLiteral(VORELLE_SOUND_OUT "/bench_sound-launch.log");
    const auto launched = Clock::now();
    ChildProcess proc(program, {}, log,
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("PULSE_SERVER"), server.address()},
                       {QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorelle.startup.timing.info=true")},
                       {QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1")}});
    const std::int64_t from = recorder.framesBy(launched);
    const auto w = x.waitForMap(SoundFixture::isMainWindowTitle, Clock::now() + 60s);
    if (!w) {
        std::printf("  %s: the window did not come up: %s\n", qPrintable(program), qPrintable(proc.logTail()));
        return std::nullopt;
    }
    const auto mapped = Clock::now();
    if (!playAt)
        playAt = SoundFixture::playButton(x, *w);
    pointer.click(*playAt);
    const auto clicked = Clock::now();
    std::optional<Clock::time_point> at;
    if (!waitFor([&] { return (at = recorder.soundAt(from, Audible)).has_value(); }, 20s)) {
        std::printf("  %s: nothing was heard after the click\n", qPrintable(program));
        return std::nullopt;
    }
    x.requestClose(*w);
    if (!proc.waitForExit(Clock::now() + 20s))
        proc.kill();
    Steps steps{{QStringLiteral("window mapped"), ms(mapped - launched)},
                {QStringLiteral("Play clicked"), ms(clicked - launched)}};
    readTimingLog(log, ms(launched.time_since_epoch()), steps);
    steps.emplace_back(QStringLiteral("FIRST SOUND at the monitor"), ms(*at - launched));
    return steps;
}

// This build's program, then those to compare it with.
QStringList programs()
{
    return QStringList{QStringLiteral(VORELLE_BIN_DIR "/vorelle")}
           + qEnvironmentVariable("VORELLE_BENCH_COMPARE").split(u':', Qt::SkipEmptyParts);
}

void launchToFirstSound(const SoundServer& server, const MonitorRecorder& recorder, const QStringList& programs,
                        int launches)
{
    std::vector<std::map<QString, std::vector<double>>> byStep(std::size_t(programs.size()));
    std::vector<QStringList> order(std::size_t(programs.size()));
    std::optional<QPoint> playAt;
    for (int i = 0; i < launches + 1; ++i) {
        for (qsizetype p = 0; p < programs.size(); ++p) {
            const auto steps = launchOnce(server, recorder, programs[p], playAt);
            if (!steps || i == 0)  // the first round warms the caches
                continue;
            for (const auto& [name, at] : *steps) {
                if (!order[std::size_t(p)].contains(name))
                    order[std::size_t(p)] << name;
                byStep[std::size_t(p)][name].push_back(at);
            }
        }
    }
    std::printf("launch to first sound: the program launched, Play clicked as its window maps; medians over %d\n"
                "launches after one warm-up, ms after the launch (goal: first sound <= 300 ms)\n", launches);
    for (qsizetype p = 0; p < programs.size(); ++p) {
        std::printf("  %s\n", qPrintable(programs[p]));
        for (const QString& name : order[std::size_t(p)]) {
            const auto& v = byStep[std::size_t(p)][name];
            std::printf("    %-36s %7.1f   (min %.1f, max %.1f, %zu runs)\n", qPrintable(name), median(v),
                        *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), v.size());
        }
    }
    if (programs.size() > 1) {
        const QString first = QStringLiteral("FIRST SOUND at the monitor");
        for (qsizetype p = 1; p < programs.size(); ++p)
            std::printf("  ratio first sound, %s / %s: %.2f\n", qPrintable(programs[0]), qPrintable(programs[p]),
                        median(byStep[0][first]) / median(byStep[std::size_t(p)][first]));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!UnderXvfb::displayReady())
        return UnderXvfb::restart(argc, argv, "bench_sound");
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int rest = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int launches = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    SoundServer server(SoundServer::Kind::PulseAudio, SoundFixture::serverFolder(QStringLiteral("bench")));
    if (const QString why = server.start(); !why.isEmpty()) {
        std::printf("bench_sound: no sound server: %s\n", qPrintable(why));
        return 1;
    }
    qputenv("PULSE_SERVER", server.address().toUtf8());
    // Held for the whole run: Xvfb resets when its last client goes, and
    // each measurement below opens and closes its own connections.
    XSession keepsTheDisplay;
    try {
        heardLatency(server, presses);
        // One recording for the programs' figures, started well before them:
        // for its first two seconds or so the monitor hands over what it
        // records late, which would put every early sound at about 2 s.
        MonitorRecorder recorder(server.address());
        std::this_thread::sleep_for(3s);
        for (const QString& program : programs())
            programAtRest(server, recorder, program, rest);
        launchToFirstSound(server, recorder, programs(), launches);
    } catch (const std::exception& e) {
        std::printf("bench_sound: %s\n", e.what());
        return 1;
    }
    return 0;
}
