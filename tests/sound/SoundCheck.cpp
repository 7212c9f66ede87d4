#include "SoundCheck.h"

#include "playback/Song.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace SoundCheck {

namespace {

constexpr int FluxWindow = 1024;
constexpr int FluxHop = 256;

void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / double(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

float mono(const AudioBuffer& a, std::int64_t f)
{
    return 0.5f * (a.left[std::size_t(f)] + a.right[std::size_t(f)]);
}

// Power spectrum of a Hann-windowed stretch of n frames (a power of two)
// starting at `begin`; frames past the end count as silence.
std::vector<double> power(const AudioBuffer& a, std::int64_t begin, std::size_t n)
{
    std::vector<std::complex<double>> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t f = begin + std::int64_t(i);
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n));
        x[i] = (f >= 0 && f < a.frames()) ? w * mono(a, f) : 0.0;
    }
    fft(x);
    std::vector<double> p(n / 2);
    for (std::size_t i = 0; i < n / 2; ++i)
        p[i] = std::norm(x[i]);
    return p;
}

// Rise of the log spectrum from one hop to the next: large where notes begin.
double flux(const std::vector<double>& before, const std::vector<double>& after)
{
    double sum = 0;
    for (std::size_t i = 1; i < before.size(); ++i)
        sum += std::max(0.0, std::log1p(1e3 * after[i]) - std::log1p(1e3 * before[i]));
    return sum;
}

QString pcNames(const QSet<int>& pcs)
{
    static const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    QList<int> sorted = pcs.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (int pc : sorted)
        out << QString::fromLatin1(names[pc]);
    return out.join(u' ');
}

} // namespace

std::vector<Chord> chordsOf(const MidiFile& file, int sampleRate)
{
    const Song song(file, sampleRate);
    const std::int64_t together = sampleRate * 30 / 1000;
    std::vector<Chord> chords;
    for (const Song::Event& e : song.events()) {
        if ((e.status & 0xF0) != 0x90 || e.data2 == 0 || (e.status & 0x0F) == 9)
            continue;  // not a note-on, or a drum
        if (chords.empty() || e.frame - chords.back().frame > together)
            chords.push_back({e.frame, {}});
        chords.back().pitchClasses.insert(e.data1 % 12);
    }
    return chords;
}

std::vector<std::int64_t> onsets(const AudioBuffer& audio, const std::vector<Chord>& chords, std::int64_t from)
{
    std::vector<std::int64_t> found;
    if (chords.empty())
        return found;
    const std::int64_t first = audio.firstFrameAbove(float(std::pow(10.0, -50.0 / 20)), from);
    if (first < 0)
        return found;
    // Every onset is placed the same way, at the sharpest rise of the
    // spectrum near where it is expected, so that bar lengths compare like
    // with like; the first is expected where the sound starts.
    const auto sharpestRise = [&audio](std::int64_t expected, std::int64_t reach) {
        std::int64_t best = expected;
        double bestFlux = -1;
        for (std::int64_t at = expected - reach; at <= expected + reach; at += FluxHop / 4) {
            // The window that ends at `at` against the one that ends a hop later.
            const double f = flux(power(audio, at - FluxWindow, FluxWindow),
                                  power(audio, at - FluxWindow + FluxHop, FluxWindow));
            if (f > bestFlux) {
                bestFlux = f;
                best = at;
            }
        }
        return best;
    };
    found.push_back(sharpestRise(first, FluxHop));
    for (std::size_t k = 1; k < chords.size(); ++k) {
        // Expected from the previous onset found, so that one late block
        // does not shift every later search.
        const std::int64_t gap = chords[k].frame - chords[k - 1].frame;
        found.push_back(sharpestRise(found.back() + gap, std::max<std::int64_t>(gap / 8, audio.sampleRate / 20)));
    }
    return found;
}

std::vector<int> strongestPitchClasses(const AudioBuffer& audio, std::int64_t begin, std::int64_t end, int count)
{
    constexpr std::size_t N = 16384;  // 2.7 Hz apart at 44.1 kHz: semitones apart from about 50 Hz
    // Each note's strongest bin, so that the many noise bins of a semitone
    // high up do not add up to a note; notes from C2 to C7.
    double energy[12] = {};
    for (std::int64_t at = begin; at + std::int64_t(N) / 2 <= end || at == begin; at += std::int64_t(N) / 2) {
        const std::vector<double> p = power(audio, at, N);
        for (int note = 36; note <= 96; ++note) {
            double strongest = 0;
            const double lo = 440 * std::pow(2.0, (note - 69 - 0.3) / 12) * double(N) / audio.sampleRate;
            const double hi = 440 * std::pow(2.0, (note - 69 + 0.3) / 12) * double(N) / audio.sampleRate;
            for (auto i = std::size_t(std::ceil(lo)); i <= std::size_t(hi) && i < p.size(); ++i)
                strongest = std::max(strongest, std::sqrt(p[i]));
            energy[note % 12] += strongest;
        }
    }
    std::vector<int> pcs(12);
    for (int i = 0; i < 12; ++i)
        pcs[std::size_t(i)] = i;
    std::stable_sort(pcs.begin(), pcs.end(), [&energy](int a, int b) { return energy[a] > energy[b]; });
    pcs.resize(std::size_t(std::clamp(count, 0, 12)));
    return pcs;
}

QStringList compare(const AudioBuffer& recording, const MidiFile& file, std::int64_t from, double tolerance)
{
    QStringList problems;
    const std::vector<Chord> chords = chordsOf(file, recording.sampleRate);
    if (chords.empty())
        return {QStringLiteral("the file has no notes")};
    const std::vector<std::int64_t> at = onsets(recording, chords, from);
    if (at.empty())
        return {QStringLiteral("the recording is silent")};
    const double ms = 1000.0 / recording.sampleRate;
    for (std::size_t k = 1; k < at.size(); ++k) {
        const double want = double(chords[k].frame - chords[k - 1].frame);
        const double got = double(at[k] - at[k - 1]);
        if (std::fabs(got - want) > tolerance * want)
            problems << QStringLiteral("chord %1 begins %2 ms after chord %3, the file says %4 ms")
                            .arg(k + 1).arg(got * ms, 0, 'f', 1).arg(k).arg(want * ms, 0, 'f', 1);
    }
    for (std::size_t k = 0; k < at.size(); ++k) {
        // The chord's own sound: its second third, when the notes of the
        // chord before have died away and its own still sound.
        const std::int64_t next = k + 1 < at.size() ? at[k + 1] : std::min(recording.frames(), at[k] + recording.sampleRate);
        const std::int64_t begin = at[k] + (next - at[k]) / 3;
        const std::int64_t end = at[k] + 2 * (next - at[k]) / 3;
        const auto& want = chords[k].pitchClasses;
        const std::vector<int> top = strongestPitchClasses(recording, begin, end, int(want.size()));
        const QSet<int> got(top.begin(), top.end());
        if (got != want)
            problems << QStringLiteral("chord %1 sounds strongest in %2, the file plays %3")
                            .arg(k + 1).arg(pcNames(got), pcNames(want));
    }
    const double peak = recording.peakDbfs();
    if (!(peak >= -12 && peak <= -3))
        problems << QStringLiteral("the peak is %1 dBFS, not between -12 and -3").arg(peak, 0, 'f', 1);
    if (recording.peak() >= 0.999f)
        problems << QStringLiteral("the recording clips");
    return problems;
}

} // namespace SoundCheck
