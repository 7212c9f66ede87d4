/*
 * Rewrites a song with some of its note-ons struck harder. Events are taken in groups of equal
 * time: a first pass over a group brings the table of sounding keys up to date, the lowest and
 * highest key are read from it, and a second pass writes the group out with the accents. The
 * written bytes are then parsed back into a song.
 */
#include "notation/VoiceAccent.h"

#include "playback/MidiFile.h"
#include "playback/MidiWriter.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace {

constexpr int kDrums = 9;
// A tick of the rewritten song is a microsecond, so that no time moves.
constexpr int kTicksPerQuarter = 1000;
constexpr int kUsPerQuarter = 1000;

bool isNoteOn(const MidiEvent& e) { return e.kind() == 0x90 && e.data2 > 0; }
bool isNoteOff(const MidiEvent& e) { return e.kind() == 0x80 || (e.kind() == 0x90 && e.data2 == 0); }

}

MidiFile VoiceAccent::louder(const MidiFile& song, const ScoreOptions& options)
{
    if (!options.strongBass && !options.strongSoprano)
        return song;
    const auto& events = song.events();
    MidiWriter midi(kTicksPerQuarter);
    const int track = midi.addTrack();
    midi.tempo(track, 0, kUsPerQuarter);

    // Keys sounding, on any channel but the drums', counted by channel.
    std::array<int, 128> sounding{};
    std::array<std::bitset<128>, 16> on{};
    std::size_t i = 0;
    while (i < events.size()) {
        // The events of one time, the voices taken after all of them.
        std::size_t end = i;
        while (end < events.size() && events[end].timeUs == events[i].timeUs)
            ++end;
        for (std::size_t k = i; k < end; ++k) {
            const MidiEvent& e = events[k];
            auto& bit = on[std::size_t(e.channel())];
            if (e.channel() == kDrums)
                continue;
            // The bit lets a channel count a key once however often it is struck, so one note-off
            // clears it. A key held on two channels counts 2 and sounds until both let go.
            if (isNoteOn(e) && !bit[e.data1]) {
                bit.set(e.data1);
                ++sounding[e.data1];
            } else if (isNoteOff(e) && bit[e.data1]) {
                bit.reset(e.data1);
                --sounding[e.data1];
            }
        }
        // Neither start value is a key, so with nothing left sounding no note matches.
        int lowest = 128;
        int highest = -1;
        for (int key = 0; key < 128; ++key)
            if (sounding[std::size_t(key)] > 0) {
                lowest = std::min(lowest, key);
                highest = std::max(highest, key);
            }
        for (std::size_t k = i; k < end; ++k) {
            const MidiEvent& e = events[k];
            const std::int64_t tick = e.timeUs;
            if (isNoteOn(e)) {
                // With 48 held and 60 and 72 struck at velocity 110, strongSoprano raises 72 to
                // 127, not 138, while 60 stays at 110; strongBass changes nothing, as 48 is not
                // struck here.
                const bool brought = e.channel() != kDrums && ((options.strongBass && e.data1 == lowest) ||
                                                               (options.strongSoprano && e.data1 == highest));
                midi.noteOn(track, tick, e.channel(), e.data1, brought ? std::min(127, e.data2 + kLouder) : e.data2);
            } else if (isNoteOff(e)) {
                // A note-on of velocity 0 carries no release velocity, so the MIDI default of 64
                // is written.
                midi.noteOff(track, tick, e.channel(), e.data1, e.kind() == 0x80 ? e.data2 : 64);
            } else if (e.kind() == 0xC0) {
                midi.programChange(track, tick, e.channel(), e.data1);
            } else if (e.kind() == 0xB0) {
                midi.controlChange(track, tick, e.channel(), e.data1, e.data2);
            }
        }
        i = end;
    }
    midi.endOfTrack(track, song.lengthUs());
    return MidiFile::parse(midi.bytes(), QStringLiteral("bar"));
}
