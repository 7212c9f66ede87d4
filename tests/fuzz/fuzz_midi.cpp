// Fuzz target for the standard MIDI file reader: any bytes must either
// parse or be refused with std::runtime_error, never crash or read outside
// the input; what parses must make a playable song.

#include "playback/MidiFile.h"
#include "playback/Song.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MidiFile file;
    try {
        file = MidiFile::parse(std::span<const std::uint8_t>(data, size), QStringLiteral("fuzz.mid"));
    } catch (const std::runtime_error&) {
        return 0;
    }
    // What the reader promises of a file it accepts.
    std::int64_t last = 0;
    for (const MidiEvent& e : file.events()) {
        if (e.timeUs < last || e.timeUs > file.lengthUs() || e.status < 0x80 || e.status > 0xEF
            || e.data1 > 0x7F || e.data2 > 0x7F)
            std::abort();
        last = e.timeUs;
    }
    if (file.lengthUs() < 0 || file.lengthUs() > MidiFile::MaxLengthUs)
        std::abort();
    const Song song(file, 44100);
    if (song.frameToMs(song.lengthFrames()) != file.lengthMs() || song.msToFrame(file.lengthMs()) > song.lengthFrames())
        std::abort();
    (void)song.programsAt(song.lengthFrames() / 2);
    return 0;
}

namespace {

void vlq(QByteArray& out, std::uint32_t v)
{
    QByteArray b;
    b.prepend(char(v & 0x7F));
    while (v >>= 7)
        b.prepend(char(0x80 | (v & 0x7F)));
    out += b;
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

} // namespace

std::vector<QByteArray> vorelleFuzzSeeds()
{
    // A four-voice progression with a tempo track (format 1).
    QByteArray conductor;
    conductor += QByteArray("\x00\xFF\x51\x03\x07\xA1\x20", 7);
    vlq(conductor, 1920);
    conductor += QByteArray("\xFF\x51\x03\x06\x1A\x80", 6);
    conductor += QByteArray("\x00\xFF\x2F\x00", 4);
    QByteArray notes;
    notes += QByteArray("\x00\xFF\x03\x05Piano", 9);
    notes += QByteArray("\x00\xC0\x00\x00\xB0\x07\x64", 7);
    const int chords[3][4] = {{48, 64, 67, 72}, {53, 65, 69, 72}, {55, 62, 67, 71}};
    for (const auto& c : chords) {
        notes += QByteArray("\x00\x90", 2) + char(c[0]) + char(80);
        for (int v = 1; v < 4; ++v)  // running status
            notes += QByteArray(1, '\0') + char(c[v]) + char(80);
        vlq(notes, 1920);
        for (int v = 0; v < 4; ++v)
            notes += QByteArray(1, '\0') + char(c[v]) + char(0);
    }
    notes += QByteArray("\x00\xF0\x05\x7E\x7F\x09\x01\xF7\x00\xE0\x00\x40\x00\xFF\x2F\x00", 16);

    // Format 0 with sysex, an escape packet, pitch bend and pressure.
    QByteArray single("\x00\xF0\x03\x43\x10\xF7\x00\xF7\x02\x01\x02\x00\x91\x3C\x40\x60\xD1\x30"
                      "\x00\xA1\x3C\x20\x10\xE1\x00\x50\x30\x81\x3C\x00\x00\xFF\x2F\x00", 34);
    return {
        header(1, 2, 480) + chunk("MTrk", conductor) + chunk("MTrk", notes),
        header(0, 1, 96) + chunk("MTrk", single),
        header(1, 1, 480) + chunk("XFIH", "meta") + chunk("MTrk", notes),
    };
}
