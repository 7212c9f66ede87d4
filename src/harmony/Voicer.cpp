#include "harmony/Voicer.h"

#include "harmony/CourseRandom.h"
#include "harmony/VoiceLeadingRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

using Harmony::Chord;

namespace {

// Where the parts like to sit: the bass around C3, the top part around E5.
constexpr int kBassCentre = 50;
constexpr int kTopCentre = 72;

int pitchClass(int key) { return ((key % 12) + 12) % 12; }

// Two parts a perfect fifth or octave (or unison) apart that are so again
// after both have moved: 2 when they move the same way (parallels), 1 when
// they move in contrary motion (a weaker fault), else 0.
int consecutivePerfect(int a1, int b1, int a2, int b2)
{
    if (a1 == a2 || b1 == b2)
        return 0;
    const int before = std::abs(a1 - b1) % 12;
    const int after = std::abs(a2 - b2) % 12;
    if (before != after || (before != 0 && before != 7))
        return 0;
    return (a2 > a1) == (b2 > b1) ? 2 : 1;
}

}

std::vector<Voicing> Voicer::candidates(Chord chord, ChordTables::Key key)
{
    return candidates(Harmony::tones(chord, key), Harmony::quality(chord) == Harmony::Quality::Diminished);
}

std::vector<Voicing> Voicer::candidates(const std::array<int, 3>& tones, bool diminished)
{
    std::vector<Voicing> out;
    for (int bass = kBassLow; bass <= kBassHigh; ++bass) {
        if (pitchClass(bass) != tones[0])
            continue;
        for (int low = kUpperLow; low <= kUpperHigh; ++low) {
            std::vector<std::array<int, 3>> shapes;
            // Close position: the three tones stacked within an octave,
            // each above the last by the next chord tone.
            for (int first = 0; first < 3; ++first) {
                if (pitchClass(low) != tones[size_t(first)])
                    continue;
                std::array<int, 3> u{low, 0, 0};
                for (int k = 1; k < 3; ++k) {
                    const int pc = tones[size_t((first + k) % 3)];
                    u[size_t(k)] = u[size_t(k - 1)] + ((pc - pitchClass(u[size_t(k - 1)]) + 12) % 12);
                }
                if (diminished) {
                    // Third, fifth and the third an octave up: the root, the
                    // leading tone in viio, sounds in the bass alone.
                    if (first != 1)
                        continue;
                    u[2] = u[0] + 12;
                }
                shapes.push_back(u);
            }
            for (const auto& u : shapes)
                if (u[2] <= kUpperHigh && bass < u[0])
                    out.push_back({bass, u});
        }
    }
    return out;
}

int Voicer::cost(const Voicing& from, const Voicing& to)
{
    int c = 0;
    for (size_t k = 0; k < 3; ++k)
        c += 2 * std::abs(to.upper[k] - from.upper[k]);
    c += std::abs(to.bass - from.bass);
    // Keep the parts near the middle of their ranges so a phrase does not
    // drift to an edge.
    c += std::abs(to.bass - kBassCentre) / 3 + std::abs(to.upper[2] - kTopCentre) / 2;
    // A large gap between bass and tenor thins the sound.
    if (to.upper[0] - to.bass > 19)
        c += to.upper[0] - to.bass - 19;
    const std::array<int, 4> a{from.bass, from.upper[0], from.upper[1], from.upper[2]};
    const std::array<int, 4> b{to.bass, to.upper[0], to.upper[1], to.upper[2]};
    for (size_t x = 0; x < 4; ++x)
        for (size_t y = x + 1; y < 4; ++y)
            c += 24 * consecutivePerfect(a[x], a[y], b[x], b[y]);
    // A tone the two chords share stays in the part that has it.
    for (int held : from.upper)
        if (std::find(to.upper.begin(), to.upper.end(), held) == to.upper.end()
            && std::any_of(to.upper.begin(), to.upper.end(), [&](int t) { return pitchClass(t) == pitchClass(held); }))
            c += 40;
    // An upper part that leaps more than a fourth is no longer smooth.
    for (size_t k = 0; k < 3; ++k)
        if (std::abs(to.upper[k] - from.upper[k]) > 5)
            c += 8 * (std::abs(to.upper[k] - from.upper[k]) - 5);
    return c;
}

std::vector<Voicing> Voicer::voice(const ChordGrammar::Progression& p, ChordTables::Key key,
                                   CourseRandom& random) const
{
    // The first chord's top part lies near a drawn spot.
    const int topTarget = kTopCentre + random.uniform(-4, 3);
    return voice(std::vector<Chord>(p.begin(), p.end()), key, topTarget);
}

std::vector<Voicing> Voicer::voice(const std::vector<Chord>& chords, ChordTables::Key key, int topTarget) const
{
    std::vector<std::vector<Voicing>> options;
    for (Chord c : chords) {
        options.push_back(candidates(c, key));
        if (options.back().empty())
            throw std::runtime_error(std::string("no voicing for ") + Harmony::symbol(c));
    }
    return smoothest(options, topTarget, [&](size_t bar, size_t from, size_t to) {
        return cost(options[bar - 1][from], options[bar][to]);
    });
}

std::vector<Voicing> Voicer::voice(const std::vector<FiguredChord>& chords, int topTarget) const
{
    std::vector<std::vector<Voicing>> options;
    std::vector<std::vector<VoicedChord>> voiced;
    for (const FiguredChord& c : chords) {
        options.push_back(candidates(c));
        if (options.back().empty())
            throw std::runtime_error("no voicing for " + c.symbol().text().toStdString());
        voiced.emplace_back();
        for (const Voicing& v : options.back())
            voiced.back().push_back({c, v});
    }
    // A broken rule of voice leading costs more than any smooth way round it.
    constexpr int kFault = 1000;
    return smoothest(options, topTarget, [&](size_t bar, size_t from, size_t to) {
        const int faults = int(VoiceLeadingRules::checkChange(voiced[bar - 1][from], voiced[bar][to]).size());
        return cost(options[bar - 1][from], options[bar][to]) + kFault * faults;
    });
}

std::vector<Voicing> Voicer::candidates(const FiguredChord& chord)
{
    const std::vector<int> pcs = chord.pitchClasses();
    const FiguredSymbol& symbol = chord.symbol();
    const bool diminished = chord.quality() == FiguredChord::Quality::Diminished;
    if (symbol.inversion() == 0 && !symbol.hasSeventh())
        return candidates(std::array<int, 3>{pcs[0], pcs[1], pcs[2]}, diminished);

    // The pitch classes of the three upper parts, one list per doubling.
    std::vector<std::array<int, 3>> uppers;
    if (symbol.hasSeventh()) {
        std::vector<int> rest = pcs;
        rest.erase(rest.begin() + symbol.inversion());
        uppers.push_back({rest[0], rest[1], rest[2]});
    } else if (symbol.inversion() == 1) {
        const auto leading = chord.leadingTone();
        if (!leading || leading->pitchClass() != pcs[1])
            uppers.push_back({pcs[0], pcs[1], pcs[2]});
        if (!diminished)
            uppers.insert(uppers.end(), {{pcs[0], pcs[2], pcs[0]}, {pcs[0], pcs[2], pcs[2]}});
    } else {
        uppers.push_back({pcs[0], pcs[1], pcs[2]});
    }

    const int bassPc = pcs[size_t(symbol.inversion())];
    std::vector<Voicing> out;
    for (int bass = kBassLow; bass <= kBassHigh; ++bass) {
        if (pitchClass(bass) != bassPc)
            continue;
        for (int tenor = std::max(kUpperLow, bass + 1); tenor <= kUpperHigh; ++tenor)
            for (int alto = tenor + 1; alto <= std::min(kUpperHigh, tenor + 11); ++alto)
                for (int top = alto + 1; top <= std::min(kUpperHigh, tenor + 12); ++top) {
                    std::array<int, 3> heard{pitchClass(tenor), pitchClass(alto), pitchClass(top)};
                    std::sort(heard.begin(), heard.end());
                    for (std::array<int, 3> wanted : uppers) {
                        std::sort(wanted.begin(), wanted.end());
                        if (heard == wanted) {
                            out.push_back({bass, {tenor, alto, top}});
                            break;
                        }
                    }
                }
    }
    return out;
}

std::vector<Voicing> Voicer::smoothest(const std::vector<std::vector<Voicing>>& options, int topTarget,
                                       const std::function<int(size_t, size_t, size_t)>& step)
{
    // Best path through the candidates of every chord (dynamic programming).
    if (options.empty())
        return {};
    std::vector<std::vector<int>> total(options.size());
    std::vector<std::vector<int>> back(options.size());
    for (const Voicing& v : options[0]) {
        total[0].push_back(4 * std::abs(v.upper[2] - topTarget) + std::abs(v.bass - kBassCentre));
        back[0].push_back(-1);
    }
    for (size_t bar = 1; bar < options.size(); ++bar) {
        for (size_t j = 0; j < options[bar].size(); ++j) {
            int best = std::numeric_limits<int>::max();
            int from = -1;
            for (size_t k = 0; k < options[bar - 1].size(); ++k) {
                const int c = total[bar - 1][k] + step(bar, k, j);
                if (c < best) {
                    best = c;
                    from = int(k);
                }
            }
            total[bar].push_back(best);
            back[bar].push_back(from);
        }
    }
    const auto& last = total.back();
    int at = int(std::min_element(last.begin(), last.end()) - last.begin());
    std::vector<Voicing> out(options.size());
    for (size_t bar = options.size(); bar-- > 0;) {
        out[bar] = options[bar][size_t(at)];
        at = back[bar][size_t(at)];
    }
    return out;
}
