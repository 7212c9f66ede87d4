// Playback figures: render cost of a course-like progression through our
// sequencer beside FluidSynth's own command-line renderer on the same file
// and SoundFont, real-time factor, Play-to-sound latency, resident memory
// after the first Play, SoundFont load time and the output level.

#include "playback/PlaybackEngine.h"
#include "playback/Synthesizer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A MIDI variable-length number: seven bits per byte, highest group first, with the top bit set on
// all bytes but the last. Built from the low end by prepending, so 1920 (0x780) first gives 00,
// then 15 with the top bit, and the result is 8F 00. Zero still gives one byte.
QByteArray vlq(std::uint32_t v)
{
    QByteArray b;
    b.prepend(char(v & 0x7F));
    while (v >>= 7)
        b.prepend(char(0x80 | (v & 0x7F)));
    return b;
}

// MIDI files store their chunk lengths with the highest byte first, whatever the machine's own
// order: 6 becomes 00 00 00 06.
QByteArray be32(std::uint32_t n)
{
    QByteArray b;
    b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return b;
}

// Eight bars, one four-voice piano chord per bar, 120 bpm, velocity 80:
// the shape of the course's progressions.
QByteArray progression()
{
    static const int chords[8][4] = {{48, 64, 67, 72}, {45, 64, 69, 72}, {53, 65, 69, 72}, {50, 65, 69, 74},
                                     {55, 62, 67, 71}, {52, 64, 67, 72}, {55, 62, 65, 71}, {48, 64, 67, 72}};
    QByteArray t;
    // The length is passed because the bytes contain zeros; without it the string would end at the
    // first one and nothing would be added.
    t += QByteArray("\x00\xFF\x51\x03\x07\xA1\x20\x00\xC0\x00", 10);
    for (const auto& c : chords) {
        for (int v = 0; v < 4; ++v)
            t += QByteArray(1, '\0') + char(0x90) + char(c[v]) + char(80);
        // Only the first note-off waits; the other three have a delta of 0, so the four voices end
        // together and the next chord starts at once. 1920 ticks are four quarters of 480 (0x01E0
        // in the header), which is 2 s at 120 bpm and 16 s for the eight bars.
        for (int v = 0; v < 4; ++v)
            t += vlq(v == 0 ? 1920 : 0) + char(0x80) + char(c[v]) + char(64);
    }
    t += QByteArray("\x00\xFF\x2F\x00", 4);
    // The track's length stands before its data, so the chunk can only be put together once t is
    // complete.
    return QByteArray("MThd") + be32(6) + QByteArray("\x00\x00\x00\x01\x01\xE0", 6) + QByteArray("MTrk")
        + be32(std::uint32_t(t.size())) + t;
}

// Counts the calling thread alone; work done by other threads of the process is not in it. Only
// the difference of two readings means anything.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// User and system time of the children that have ended and been waited for, summed since this
// process started. A caller must read it before the start and after the end of a child and
// subtract.
double childrenCpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// VmRSS and VmHWM of this process, in MB.
std::pair<double, double> memoryMb()
{
    // The kernel writes these lines as a key, blanks, a number and kB. If the file cannot be
    // opened both figures stay 0.
    QFile f(QStringLiteral("/proc/self/status"));
    double rss = 0, hwm = 0;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            auto kb = [&](const char* key) {
                // The first word after the key is the number, turned from kB to MB: 81920 kB gives
                // 80. A line with another key gives -1, which the tests below drop.
                return line.startsWith(key) ? line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024 : -1;
            };
            if (double v = kb("VmRSS:"); v >= 0) rss = v;
            if (double v = kb("VmHWM:"); v >= 0) hwm = v;
        }
    }
    return {rss, hwm};
}

// The child run for the memory figure: a fresh process with the program's
// engine (sound device or silent clock), the SoundFont loaded, one Play.
int memoryProbe(const QString& midi)
{
    auto engine = PlaybackEngine::createDefault();
    engine->open(MidiFile::load(midi));
    engine->play();
    // Long enough for sound to be rendered, and well inside the 16 s song, so memory is read while
    // the song still plays.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto [rss, hwm] = memoryMb();
    // Three fields with a blank between them, which main() splits again; the order must stay the
    // same in both places.
    std::printf("%.1f %.1f %s\n", rss, hwm, qPrintable(engine->outputName()));
    return 0;
}

// Our whole job on a file: load the SoundFont, render, write the WAV.
double oursEndToEnd(const MidiFile& file, const QString& wav, double* renderOnlyMs, double* renderCpuMs)
{
    const auto t0 = Clock::now();
    auto engine = PlaybackEngine::createManual(PlaybackEngine::Synth::SoundFont);
    // Waiting here puts the loading of the SoundFont before t1, so that it counts for the whole
    // job but not for the rendering figure.
    engine->waitUntilReady();
    const auto t1 = Clock::now();
    const double cpu0 = threadCpuMs();
    engine->open(file);
    engine->play();
    AudioBuffer out;
    // The manual engine moves on only as frames are asked of it, so this loop runs as fast as the
    // machine can render, until the song is over.
    while (engine->isPlaying())
        engine->renderFrames(4096, &out);
    const auto t2 = Clock::now();
    *renderCpuMs = threadCpuMs() - cpu0;
    // Written after t2, so the file's cost is part of the returned total and not of the render
    // time.
    out.writeWav(wav);
    const auto t3 = Clock::now();
    *renderOnlyMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
    return std::chrono::duration<double, std::milli>(t3 - t0).count();
}

// Wall time of one finished program in ms. On a failed start, a timeout of two minutes or an exit
// code other than 0 it returns -1 and leaves both outputs untouched.
double runMs(const QString& program, const QStringList& args, QByteArray* stderrOut = nullptr, double* cpuMs = nullptr)
{
    const double cpu0 = childrenCpuMs();
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return -1;
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The child has been waited for by now, which is what brings its time into the children's sum;
    // a reading taken earlier would miss it.
    if (cpuMs)
        *cpuMs = childrenCpuMs() - cpu0;
    if (stderrOut)
        *stderrOut = p.readAllStandardError();
    return ms;
}

// Hands one time per Play from the rendering thread to main(). main() clears found, sets playAt
// and then arms; the tap stores the latency and then sets found, on which main() waits.
struct LatencyProbe {
    std::atomic<bool> armed{false};
    std::atomic<bool> found{false};
    // Not atomic: it is written before armed is stored with release and read by the tap after
    // loading armed with acquire, so the tap sees the finished value.
    Clock::time_point playAt;
    std::atomic<std::int64_t> latencyNs{0};

    static void tap(void* ctx, const float* l, const float* r, int frames)
    {
        auto* self = static_cast<LatencyProbe*>(ctx);
        if (!self->armed.load(std::memory_order_acquire) || self->found.load(std::memory_order_relaxed))
            return;
        for (int i = 0; i < frames; ++i) {
            // An amplitude of 0.0001 is -80 dB below full scale, so the faintest start of a note
            // counts and digital silence does not.
            if (std::fabs(l[i]) > 1e-4f || std::fabs(r[i]) > 1e-4f) {
                // Counted until the block holding it was produced, plus its
                // place in the block: the time a device would start playing it
                // if it started the block at once.
                const auto produced = Clock::now() + std::chrono::nanoseconds(std::int64_t(i) * 1000000000LL / 44100);
                // A sample at place 441 adds 10 ms at 44100 Hz. The value must be stored before
                // found, since main() reads it as soon as it sees found.
                self->latencyNs.store(std::chrono::duration_cast<std::chrono::nanoseconds>(produced - self->playAt).count());
                self->found.store(true, std::memory_order_release);
                return;
            }
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Taken before anything else is made, so that the child's memory figure holds none of the
    // benchmark's own buffers and engines.
    if (argc == 3 && QByteArray(argv[1]) == "--memory-probe")
        return memoryProbe(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    const QString midi = dir.filePath(QStringLiteral("progression.mid"));
    {
        // The block closes the file, and so writes out what Qt still buffers, before it is loaded
        // below.
        QFile f(midi);
        if (!f.open(QIODevice::WriteOnly) || f.write(progression()) < 0)
            return 1;
    }
    const MidiFile file = MidiFile::load(midi);
    const QString sf2 = Synthesizer::findSoundFont();
    std::printf("file: eight bars, four voices, %.1f s; SoundFont %s\n", double(file.lengthMs()) / 1000, qPrintable(sf2));

    // --- SoundFont load time (dynamic sample loading, default programs)
    {
        std::vector<double> loads;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = Clock::now();
            Synthesizer s(44100, sf2);
            // The clock is read while s still exists, so taking the synthesizer down is not timed.
            loads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        std::printf("SoundFont load (dynamic sample loading): median %.1f ms of 5\n", median(loads));
    }

    // --- render cost beside fluidsynth -ni -F, same file and SoundFont
    const int rounds = 5;
    std::vector<double> ours, oursRender, oursCpu, cli, cliDynamic, cliEmpty, cliCpu, cliEmptyCpu;
    // An empty song: what fluidsynth spends on starting and loading alone.
    const QString emptyMidi = dir.filePath(QStringLiteral("empty.mid"));
    {
        QFile f(emptyMidi);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(QByteArray("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk\0\0\0\x04\0\xFF\x2F\0", 26)) < 0)
            return 1;
    }
    const QString fluid = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
    // Our run and those of fluidsynth alternate within a round, so a machine that slows down or
    // warms up affects both sides alike.
    for (int i = 0; i < rounds; ++i) {
        double renderMs = 0, renderCpu = 0, cpu = 0, emptyCpu = 0;
        ours.push_back(oursEndToEnd(file, dir.filePath(QStringLiteral("ours.wav")), &renderMs, &renderCpu));
        oursRender.push_back(renderMs);
        oursCpu.push_back(renderCpu);
        if (!fluid.isEmpty()) {
            cli.push_back(runMs(fluid, {QStringLiteral("-ni"), QStringLiteral("-F"), dir.filePath(QStringLiteral("cli.wav")),
                                        QStringLiteral("-r"), QStringLiteral("44100"), sf2, midi}, nullptr, &cpu));
            cliCpu.push_back(cpu);
            cliEmpty.push_back(runMs(fluid, {QStringLiteral("-ni"), QStringLiteral("-F"), dir.filePath(QStringLiteral("e.wav")),
                                             QStringLiteral("-r"), QStringLiteral("44100"), sf2, emptyMidi}, nullptr, &emptyCpu));
            cliEmptyCpu.push_back(emptyCpu);
            cliDynamic.push_back(runMs(fluid, {QStringLiteral("-ni"), QStringLiteral("-o"),
                                               QStringLiteral("synth.dynamic-sample-loading=1"), QStringLiteral("-F"),
                                               dir.filePath(QStringLiteral("cli2.wav")), QStringLiteral("-r"),
                                               QStringLiteral("44100"), sf2, midi}));
        }
    }
    const double audioMs = double(file.lengthMs());
    std::printf("ours, load + render + WAV:          median %7.1f ms of %d\n", median(ours), rounds);
    // Song length over render time: 16,000 ms of audio rendered in 100 ms is a factor of 160.
    std::printf("ours, render only:                  median %7.1f ms (real-time factor %.0fx)\n", median(oursRender),
                audioMs / median(oursRender));
    if (!fluid.isEmpty()) {
        std::printf("fluidsynth -ni -F (whole process):  median %7.1f ms\n", median(cli));
        std::printf("fluidsynth -ni -F, dynamic loading: median %7.1f ms\n", median(cliDynamic));
        // Both runs start the program and load the SoundFont, so the difference leaves the
        // rendering: 900 ms less 700 ms is 200 ms.
        const double cliRender = median(cli) - median(cliEmpty);
        std::printf("fluidsynth, render share (run minus a run on an empty file): %7.1f ms\n", cliRender);
        std::printf("ratio ours / fluidsynth, whole job:  %.2fx (goal <= 1.1x); against its dynamic-loading run %.2fx\n",
                    median(ours) / median(cli), median(ours) / median(cliDynamic));
        std::printf("ratio ours / fluidsynth, rendering:  %.2fx (wall clock)\n", median(oursRender) / cliRender);
        // The same subtraction in CPU time. Ours needs none, because its reading starts after
        // loading.
        const double cliRenderCpu = median(cliCpu) - median(cliEmptyCpu);
        std::printf("CPU time of rendering: ours %.1f ms, fluidsynth %.1f ms (run minus empty run): ratio %.2fx\n",
                    median(oursCpu), cliRenderCpu, median(oursCpu) / cliRenderCpu);
    } else {
        std::printf("fluidsynth not found: no comparison\n");
    }

    // --- output level of the progression
    {
        const AudioBuffer out = PlaybackEngine::renderOffline(file, 1000);
        PlaybackEngine::Options o;
        o.output = PlaybackEngine::Output::Manual;
        // The gain the last figure is printed for; the song and the manual rendering are otherwise
        // as in the runs above, so the level can be set beside ours.
        o.gain = 0.2;
        auto plain = PlaybackEngine::create(o);
        plain->open(file);
        plain->play();
        AudioBuffer at02;
        while (plain->isPlaying())
            plain->renderFrames(4096, &at02);
        std::printf("peak level: %.1f dBFS at our gain %.2f (goal -12..-3), %.1f dBFS at FluidSynth's default 0.2\n",
                    out.peakDbfs(), Synthesizer::DefaultGain, at02.peakDbfs());
    }

    // --- Play to the first non-silent sample, on the real-time silent clock
    {
        PlaybackEngine::Options o;
        o.output = PlaybackEngine::Output::Silent;
        auto engine = PlaybackEngine::create(o);
        engine->waitUntilReady();
        engine->open(file);
        LatencyProbe probe;
        // The engine keeps a pointer to the local probe, so the tap is taken off again before the
        // probe goes out of scope.
        engine->setRenderTap(&LatencyProbe::tap, &probe);
        std::vector<double> lat;
        for (int i = 0; i < 40; ++i) {
            engine->stop();
            // Each round plays from the beginning, so the same first chord is timed 40 times.
            engine->seekMs(0);
            // The product is taken modulo 7000 before the sum, so the pause lies between 20 and 27
            // ms and changes from round to round: 21,373 us for i = 1, 21,238 us for i = 6. Play
            // thus falls at different points of the output's period.
            std::this_thread::sleep_for(std::chrono::microseconds(20000 + 1373 * i % 7000));
            probe.found.store(false);
            // Set before arming, because the tap uses it as soon as armed is true.
            probe.playAt = Clock::now();
            probe.armed.store(true, std::memory_order_release);
            engine->play();
            while (!probe.found.load(std::memory_order_acquire))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            // Disarmed before the next round clears found; otherwise a block still sounding from
            // this round could be taken for the next Play.
            probe.armed.store(false);
            lat.push_back(double(probe.latencyNs.load()) / 1e6);
        }
        engine->setRenderTap(nullptr, nullptr);
        // A period of 441 frames at 44100 Hz is 10 ms, and the goal printed below would then be 11
        // ms: one period and 1 ms more.
        const double period = 1000.0 * engine->periodFrames() / engine->sampleRate();
        std::printf("Play to first sound (%s output, period %d frames = %.2f ms): median %.2f ms, max %.2f ms "
                    "(goal <= %.2f ms)\n",
                    qPrintable(engine->outputName()), engine->periodFrames(), period, median(lat),
                    *std::max_element(lat.begin(), lat.end()), period + 1.0);
    }

    // --- resident memory after the first Play, beside fluidsynth's peak
    {
        QProcess probe;
        // Starts this same executable again, which goes straight to memoryProbe().
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-probe"), midi});
        probe.waitForFinished(60000);
        const QList<QByteArray> f = probe.readAllStandardOutput().trimmed().split(' ');
        // With fewer than three fields the child gave no figures, and the line is left out.
        if (f.size() >= 3)
            std::printf("memory after first Play (%s output): VmRSS %.1f MB, VmHWM %.1f MB (goal <= 80 MB)\n",
                        f[2].constData(), f[0].toDouble(), f[1].toDouble());
        const QString timeCmd = QStringLiteral("/usr/bin/time");
        if (!fluid.isEmpty() && QFile::exists(timeCmd)) {
            for (bool dynamic : {false, true}) {
                QStringList args{QStringLiteral("-v"), fluid, QStringLiteral("-ni")};
                if (dynamic)
                    args << QStringLiteral("-o") << QStringLiteral("synth.dynamic-sample-loading=1");
                args << QStringLiteral("-F") << dir.filePath(QStringLiteral("m.wav")) << QStringLiteral("-r")
                     << QStringLiteral("44100") << sf2 << midi;
                QByteArray err;
                // time -v writes its report to the error stream, which is why that stream is asked
                // for here.
                runMs(timeCmd, args, &err);
                for (const QByteArray& line : err.split('\n')) {
                    // The number follows the line's only colon and is in kB, so 81920 is printed
                    // as 80 MB.
                    if (line.contains("Maximum resident set size"))
                        std::printf("fluidsynth -ni -F%s peak RSS: %.1f MB\n", dynamic ? " (dynamic loading)" : "",
                                    line.split(':').value(1).trimmed().toDouble() / 1024);
                }
            }
        }
    }
    return 0;
}
