/*
 * Writes bars of notes out as MIDI bytes and parses them back, so a test gets what the parser
 * reads and not an object filled in by hand. chorale only lays out bars and leaves the writing to
 * midi.
 */
#include "ScoreFixtures.h"

#include "playback/MidiWriter.h"

#include <algorithm>
#include <cmath>

namespace ScoreFixtures {

MidiFile midi(const std::vector<FixtureBar>& bars)
{
    constexpr int kQuarter = 480;
    MidiWriter w(kQuarter);
    const int conductor = w.addTrack();
    w.timeSignature(conductor, 0, 4, 2);
    w.tempoBpm(conductor, 0, 72);
    const int piano = w.addTrack();
    for (std::size_t b = 0; b < bars.size(); ++b)
        for (const FixtureNote& n : bars[b]) {
            // A start of 1.5 in the second bar lands on tick 1920 + 720 = 2640. The length below
            // is at least one tick, so even a zero length gives a note that ends after it starts.
            const auto at = std::int64_t(b) * 4 * kQuarter + std::llround(n.start * kQuarter);
            w.note(piano, at, std::max<std::int64_t>(1, std::llround(n.length * kQuarter)), n.channel, n.key, 80);
        }
    return MidiFile::parse(w.bytes(), QStringLiteral("fixture"));
}

MidiFile chorale(const std::vector<std::array<int, 4>>& chords)
{
    std::vector<FixtureBar> bars;
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double length = c + 1 == chords.size() ? 8 : 4;
        FixtureBar bar;
        for (int key : chords[c])
            bar.push_back({key, 0, length});
        bars.push_back(bar);
    }
    return midi(bars);
}

QStringList symbols(const char* blankSeparated)
{
    return QString::fromLatin1(blankSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}
