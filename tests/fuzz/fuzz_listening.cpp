// Fuzz target for the listening aids' songs over a question's MIDI file: a
// bar cut from any file the reader accepts, and the cadence and the chord
// pair set in that bar, must be refused only for a bar the file lacks, and
// otherwise be files the reader takes back whose every note ends by their
// end. The first input byte picks the key and the chords; the rest is the
// MIDI file.

#include "SmfBuilder.h"

#include "playback/BarExcerpt.h"
#include "playback/ListeningSongs.h"
#include "playback/MidiFile.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The bars a progression has, and one more that it may not.
constexpr int kBars = 9;

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_listening: %s\n", what);
    std::abort();
}

// A song the program built must read back, keep its events inside its
// length and leave no note sounding at its end.
MidiFile checkedSong(const QByteArray& bytes, const char* what)
{
    MidiFile song;
    try {
        song = MidiFile::parse(bytes, QStringLiteral("song"));
    } catch (const std::runtime_error&) {
        fault(what);
    }
    std::array<std::array<bool, 128>, 16> sounding{};
    int held = 0;
    for (const MidiEvent& e : song.events()) {
        if (e.timeUs < 0 || e.timeUs > song.lengthUs())
            fault("an event outside the song");
        bool& on = sounding[std::size_t(e.channel())][e.data1];
        const bool strike = e.kind() == 0x90 && e.data2 > 0;
        if (strike || ((e.kind() == 0x80 || e.kind() == 0x90) && on)) {
            held += strike == on ? 0 : (strike ? 1 : -1);
            on = strike;
        }
    }
    if (held != 0)
        fault(what);
    return song;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t pick = data[0];
    MidiFile file;
    try {
        file = MidiFile::parse(std::span<const std::uint8_t>(data + 1, size - 1), QStringLiteral("fuzz.mid"));
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto key = ChordTables::Key(pick % ChordTables::kKeys);
    const ListeningSongs::Chord answered{pick % 12, Harmony::Quality(pick / 12 % 3)};
    const ListeningSongs::Chord right{(pick / 36) % 12, Harmony::Quality((pick / 7) % 3)};
    for (int bar = 0; bar < kBars; ++bar) {
        const std::int64_t start = file.barStartUs(bar);
        const bool exists = start < file.lengthUs();
        for (bool toEnd : {false, true}) {
            QByteArray bytes;
            try {
                bytes = BarExcerpt::bytes(file, bar, toEnd);
            } catch (const std::runtime_error&) {
                if (exists)
                    fault("a bar the file has was refused");
                continue;
            }
            if (!exists)
                fault("a bar beyond the file was cut");
            const MidiFile cut = checkedSong(bytes, "a bar leaves a note sounding");
            const std::int64_t end = toEnd ? file.lengthUs() : std::min(file.lengthUs(), file.barStartUs(bar + 1));
            // Timed in ticks of a microsecond, or of a few for a bar of hours.
            const std::int64_t unit = (end - start) / 0x0FFFFFFF + 1;
            if (cut.lengthUs() < end - start - unit || cut.lengthUs() > end - start + unit)
                fault("a bar of the wrong length");
            if (cut.events().size() > file.events().size() + 2 * 16 * 128)
                fault("a bar of more events than its file and its held notes");
        }
        if (!exists)
            continue;
        const ListeningSongs::Setting at = ListeningSongs::settingAt(file, bar, key);
        const MidiFile cadence = checkedSong(ListeningSongs::cadenceBytes(at, pick & 1), "a cadence leaves a note");
        const MidiFile pair = checkedSong(ListeningSongs::chordPairBytes(answered, right, at), "a pair leaves a note");
        if (cadence.events().empty() || pair.events().empty() || cadence.lengthUs() <= 0 || pair.lengthUs() <= 0)
            fault("a song without a sound");
    }
    return 0;
}

namespace {

// Four-voice chords of `ticks` each after an organ's program, ended by
// velocity-0 note-ons in running status (as many programs write them).
SmfTrack chords(const std::vector<std::array<std::uint8_t, 4>>& keys, std::uint32_t ticks)
{
    SmfTrack t;
    t.program(0, 0, 19).controller(0, 0, 7, 100);
    bool first = true;
    for (const auto& c : keys) {
        if (std::exchange(first, false))
            t.noteOn(0, 0, c[0], 80);
        else
            t.raw(0, {c[0], 80});
        for (int v = 1; v < 4; ++v)
            t.raw(0, {c[std::size_t(v)], 80});
        for (int v = 0; v < 4; ++v)
            t.raw(v == 0 ? ticks : 0, {c[std::size_t(v)], 0});
    }
    return t.end();
}

} // namespace

std::vector<QByteArray> vorelleFuzzSeeds()
{
    // The first byte of each seed picks the key and the chords.
    const std::vector<std::array<std::uint8_t, 4>> progression = {
        {48, 64, 67, 72}, {53, 65, 69, 72}, {55, 62, 67, 71}, {48, 64, 67, 72}};
    // A conductor track in 3/4 then 4/4 with two tempos, beside the chords.
    SmfTrack conductor;
    conductor.meta(0, 0x58, QByteArray("\x03\x02\x18\x08", 4)).tempo(0, 500000);
    conductor.meta(1440, 0x58, QByteArray("\x04\x02\x18\x08", 4)).tempo(0, 1000000).end();
    // A bass in a track of its own, held over a bar line and ended at the
    // next, after the chords' track has struck its chord there; the sustain
    // and sostenuto pedals; a note of no length.
    SmfTrack bass;
    bass.noteOn(0, 1, 36, 80).controller(0, 1, 64, 127).controller(0, 1, 66, 127);
    bass.noteOn(480, 1, 48, 100).raw(0, {48, 0}).raw(288, {36, 0}).end();
    return {
        QByteArray(1, char(0)) + smfFile(0, 480, {chords(progression, 1920)}),
        QByteArray(1, char(77)) + smfFile(1, 480, {conductor, chords(progression, 1440)}),
        QByteArray(1, char(200)) + smfFile(1, 96, {chords(progression, 384), bass}),
    };
}
