// Fuzz target for the listening aids' songs over a question's MIDI file: a
// bar cut from any file the reader accepts, and the cadence and the chord
// pair set in that bar, must be refused only for a bar the file lacks, and
// otherwise be files the reader takes back whose every note ends by their
// end. The first input byte picks the key and the chords; the rest is the
// MIDI file.

#include "playback/BarExcerpt.h"
#include "playback/ListeningSongs.h"
#include "playback/MidiFile.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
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

QByteArray vlq(std::uint32_t v)
{
    QByteArray b(1, char(v & 0x7F));
    while (v >>= 7)
        b.prepend(char(0x80 | (v & 0x7F)));
    return b;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray out(id, 4);
    const auto n = std::uint32_t(body.size());
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out + body;
}

QByteArray header(int format, int tracks, int division)
{
    const char h[] = {char(0), char(format), char(0), char(tracks), char(division >> 8), char(division)};
    return chunk("MThd", QByteArray(h, 6));
}

// Four-voice chords of a bar each, `ticks` long, ended by velocity-0
// note-ons in running status (as many programs write them).
QByteArray chords(const std::vector<std::array<int, 4>>& keys, std::uint32_t ticks)
{
    QByteArray t = QByteArray("\x00\xC0\x13\x00\xB0\x07\x64", 7);
    bool first = true;
    for (const auto& c : keys) {
        t += vlq(0);
        if (first)
            t += char(0x90);
        first = false;
        t += char(c[0]);
        t += char(80);
        for (int v = 1; v < 4; ++v)
            t += vlq(0) + char(c[v]) + char(80);
        t += vlq(ticks) + char(c[0]) + char(0);
        for (int v = 1; v < 4; ++v)
            t += vlq(0) + char(c[v]) + char(0);
    }
    return t + QByteArray("\x00\xFF\x2F\x00", 4);
}

} // namespace

std::vector<QByteArray> vorelleFuzzSeeds()
{
    // The first byte of each seed picks the key and the chords.
    const std::vector<std::array<int, 4>> progression = {
        {48, 64, 67, 72}, {53, 65, 69, 72}, {55, 62, 67, 71}, {48, 64, 67, 72}};
    // A conductor track in 3/4 then 4/4 with two tempos, beside the chords.
    QByteArray conductor("\x00\xFF\x58\x04\x03\x02\x18\x08\x00\xFF\x51\x03\x07\xA1\x20", 15);
    conductor += vlq(1440) + QByteArray("\xFF\x58\x04\x04\x02\x18\x08\x00\xFF\x51\x03\x0F\x42\x40", 14);
    conductor += QByteArray("\x00\xFF\x2F\x00", 4);
    // A bass in a track of its own, held over a bar line and ended at the
    // next, after the chords' track has struck its chord there; the sustain
    // and sostenuto pedals; a note of no length.
    QByteArray bass("\x00\x91\x24\x50\x00\xB1\x40\x7F\x00\xB1\x42\x7F\x83\x60\x91\x30\x64\x00\x30\x00", 20);
    bass += vlq(288) + QByteArray("\x24\x00\x00\xFF\x2F\x00", 6);
    return {
        QByteArray(1, char(0)) + header(0, 1, 480) + chunk("MTrk", chords(progression, 1920)),
        QByteArray(1, char(77)) + header(1, 2, 480) + chunk("MTrk", conductor) + chunk("MTrk", chords(progression, 1440)),
        QByteArray(1, char(200)) + header(1, 2, 96) + chunk("MTrk", chords(progression, 384)) + chunk("MTrk", bass),
    };
}
