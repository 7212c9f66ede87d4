#include "playback/BarExcerpt.h"

#include "playback/MidiWriter.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// The excerpt counts time in ticks of `unit` microseconds (one where the
// bar is short enough for the tick range), so the file's timing carries
// over exactly. The range is what one delta time can hold (28 bits, four
// and a half minutes of microseconds): any two ticks in it are that close.
constexpr int kTicksPerQuarter = 1000;
constexpr std::int64_t kMaxTick = 0x0FFFFFFF;

bool isNoteOff(const MidiEvent& e) { return e.kind() == 0x80 || (e.kind() == 0x90 && e.data2 == 0); }
bool isNoteOn(const MidiEvent& e) { return e.kind() == 0x90 && e.data2 > 0; }

}

QByteArray BarExcerpt::bytes(const MidiFile& file, int bar, bool toEnd)
{
    const std::int64_t start = bar < 0 ? file.lengthUs() : file.barStartUs(bar);
    const std::int64_t end = toEnd ? file.lengthUs() : std::min(file.lengthUs(), file.barStartUs(bar + 1));
    if (start >= file.lengthUs() || end <= start)
        throw std::runtime_error(
            QCoreApplication::translate("BarExcerpt", "The progression has no bar %1.").arg(bar + 1).toStdString());
    const std::int64_t unit = (end - start) / kMaxTick + 1;
    const auto tickOf = [&](std::int64_t us) { return std::min(kMaxTick, (us - start) / unit); };

    MidiWriter midi(kTicksPerQuarter);
    const int track = midi.addTrack();
    midi.tempo(track, 0, int(kTicksPerQuarter * unit));

    // velocity of each sounding note by channel and key; 0 when silent
    std::array<std::array<std::uint8_t, 128>, 16> sounding{};
    const auto& events = file.events();
    std::size_t i = 0;
    // Before the bar: the state it starts from.
    for (; i < events.size() && events[i].timeUs < start; ++i) {
        const MidiEvent& e = events[i];
        if (isNoteOn(e))
            sounding[size_t(e.channel())][e.data1] = e.data2;
        else if (isNoteOff(e))
            sounding[size_t(e.channel())][e.data1] = 0;
        else if (e.kind() == 0xC0)
            midi.programChange(track, 0, e.channel(), e.data1);
        else if (e.kind() == 0xB0 && e.data1 < 120)  // not the channel-mode messages
            midi.controlChange(track, 0, e.channel(), e.data1, e.data2);
    }
    // Notes that end where it begins end before it, also where another
    // track strikes the bar's first chord before their note-offs come.
    std::array<std::array<bool, 128>, 16> struckAtStart{};
    for (std::size_t k = i; k < events.size() && events[k].timeUs == start; ++k) {
        const MidiEvent& e = events[k];
        if (isNoteOn(e))
            struckAtStart[size_t(e.channel())][e.data1] = true;
        else if (isNoteOff(e) && !struckAtStart[size_t(e.channel())][e.data1])
            sounding[size_t(e.channel())][e.data1] = 0;
    }
    for (int ch = 0; ch < 16; ++ch)
        for (int key = 0; key < 128; ++key)
            if (sounding[size_t(ch)][size_t(key)])
                midi.noteOn(track, 0, ch, key, sounding[size_t(ch)][size_t(key)]);
    // The bar itself. The tick each sounding note was struck at, so that a
    // note ended at the very time it is struck still ends after it: the
    // writer puts note-offs first among events of one tick.
    std::array<std::array<std::int64_t, 128>, 16> struckAt{};
    for (; i < events.size() && events[i].timeUs < end; ++i) {
        const MidiEvent& e = events[i];
        const std::int64_t tick = tickOf(e.timeUs);
        std::uint8_t& velocity = sounding[size_t(e.channel())][e.data1];
        if (isNoteOn(e)) {
            midi.noteOn(track, tick, e.channel(), e.data1, e.data2);
            velocity = e.data2;
            struckAt[size_t(e.channel())][e.data1] = tick;
        } else if (isNoteOff(e)) {
            if (velocity)  // not one that ended before the bar, nor one twice ended
                midi.noteOff(track, std::max(tick, struckAt[size_t(e.channel())][e.data1] + 1), e.channel(), e.data1);
            velocity = 0;
        } else if (e.kind() == 0xC0) {
            midi.programChange(track, tick, e.channel(), e.data1);
        } else if (e.kind() == 0xB0) {
            midi.controlChange(track, tick, e.channel(), e.data1, e.data2);
        }
    }
    // Whatever still sounds ends with the bar.
    const std::int64_t last = tickOf(end);
    for (int ch = 0; ch < 16; ++ch)
        for (int key = 0; key < 128; ++key)
            if (sounding[size_t(ch)][size_t(key)])
                midi.noteOff(track, last, ch, key);
    midi.endOfTrack(track, last);
    return midi.bytes();
}

MidiFile BarExcerpt::cut(const MidiFile& file, int bar, bool toEnd)
{
    return MidiFile::parse(bytes(file, bar, toEnd), QStringLiteral("bar %1").arg(bar + 1));
}
