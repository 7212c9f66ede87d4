#include "FiguredMidiCheck.h"

#include "SmfReader.h"
#include "answering/ChordTables.h"
#include "course/FiguredPlanner.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace figured_midi_detail {

constexpr int kTicksPerBar = 4 * 480;

struct Heard {
    std::vector<std::vector<int>> bars;  // the keys of each bar, low to high
    bool minorSignature = false;
};

Heard heard(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const SmfFile midi = SmfFile::parse(f.readAll());
    std::map<std::int64_t, std::vector<int>> bars;
    Heard h;
    for (const SmfTrack& t : midi.tracks) {
        for (const SmfEvent& e : t.events)
            if (e.status == 0xFF && e.metaType == 0x59 && e.data.size() == 2)
                h.minorSignature = e.data[1] == 1;
        for (const SmfNote& n : t.notes)
            bars[n.start / kTicksPerBar].push_back(n.key);
    }
    for (auto& [bar, keys] : bars) {
        std::sort(keys.begin(), keys.end());
        h.bars.push_back(keys);
    }
    return h;
}

}

Tonality FiguredMidiCheck::keyOfTitle(const QString& title)
{
    return Tonality::ofProgramKey(ChordTables::keyForTitle(title).value(),
                                  ChordTables::isMinorTitle(title) ? Tonality::Mode::Minor : Tonality::Mode::Major);
}

std::vector<VoiceLeadingRules::Fault> FiguredMidiCheck::expectEveryBarSoundsItsChord(const QString& folder, const QString& midi,
                                                                                     const QStringList& symbols,
                                                                                     const QString& title)
{
    const Tonality key = keyOfTitle(title);
    const figured_midi_detail::Heard h = figured_midi_detail::heard(QDir(folder).filePath(QStringLiteral("ChordQuests/") + midi));
    EXPECT_EQ(h.minorSignature, key.isMinor()) << midi.toStdString();
    EXPECT_EQ(h.bars.size(), 8u) << midi.toStdString();
    const std::vector<FiguredChord> chords = FiguredPlanner::chordsOf(symbols, key);
    std::vector<Voicing> voicing;
    for (size_t bar = 0; bar < h.bars.size() && bar < chords.size(); ++bar) {
        const std::vector<int>& keys = h.bars[bar];
        const std::string at = midi.toStdString() + " bar " + std::to_string(bar + 1) + " "
                               + symbols[qsizetype(bar)].toStdString() + " in " + key.name().toStdString();
        EXPECT_EQ(keys.size(), 4u) << at;
        if (keys.size() != 4)
            continue;
        std::set<int> sounding;
        for (int k : keys)
            sounding.insert(k % 12);
        const std::vector<int> pcs = chords[bar].pitchClasses();
        EXPECT_EQ(sounding, std::set<int>(pcs.begin(), pcs.end())) << at;
        EXPECT_EQ(keys[0] % 12, chords[bar].bass().pitchClass()) << at << ": not its bass";
        voicing.push_back({keys[0], {keys[1], keys[2], keys[3]}});
    }
    return FiguredPlanner::faults(chords, voicing);
}

