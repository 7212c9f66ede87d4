/*
 * Builds standard MIDI files as byte arrays. The event methods of SmfTrack append a delta time and
 * the event's bytes to one growing body and return the track, so calls can be chained and their
 * order is the order in the file. smfFile then writes the header and wraps each body in an MTrk
 * chunk. Nothing is checked or completed on the way, not even a missing end of track, which lets
 * tests write broken files on purpose.
 */
#include "SmfBuilder.h"

// Works from the lowest seven bits upwards, putting each group in front; all but the last byte get
// the top bit. 480 becomes 0x83 0x60, and 0 still gives one byte.
QByteArray SmfTrack::vlq(std::uint32_t v)
{
    QByteArray out;
    out.prepend(char(v & 0x7F));
    while (v >>= 7)
        out.prepend(char(0x80 | (v & 0x7F)));
    return out;
}

SmfTrack& SmfTrack::raw(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes)
{
    body_ += vlq(delta);
    for (std::uint8_t b : bytes)
        body_.append(char(b));
    return *this;
}

SmfTrack& SmfTrack::noteOn(std::uint32_t delta, int channel, int key, int velocity)
{
    return raw(delta, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(velocity)});
}

SmfTrack& SmfTrack::noteOff(std::uint32_t delta, int channel, int key)
{
    return raw(delta, {std::uint8_t(0x80 | channel), std::uint8_t(key), 64});
}

SmfTrack& SmfTrack::program(std::uint32_t delta, int channel, int program)
{
    return raw(delta, {std::uint8_t(0xC0 | channel), std::uint8_t(program)});
}

SmfTrack& SmfTrack::controller(std::uint32_t delta, int channel, int number, int value)
{
    return raw(delta, {std::uint8_t(0xB0 | channel), std::uint8_t(number), std::uint8_t(value)});
}

SmfTrack& SmfTrack::tempo(std::uint32_t delta, std::uint32_t us)
{
    // The tempo has three bytes, high byte first, so bits above the 24th are dropped: 500000 is
    // written as 07 A1 20.
    return raw(delta, {0xFF, 0x51, 0x03, std::uint8_t(us >> 16), std::uint8_t(us >> 8), std::uint8_t(us)});
}

SmfTrack& SmfTrack::meta(std::uint32_t delta, std::uint8_t type, const QByteArray& data)
{
    raw(delta, {0xFF, type});
    body_ += vlq(std::uint32_t(data.size())) + data;
    return *this;
}

SmfTrack& SmfTrack::sysex(std::uint32_t delta, const QByteArray& data)
{
    raw(delta, {0xF0});
    body_ += vlq(std::uint32_t(data.size())) + data;
    return *this;
}

SmfTrack& SmfTrack::end(std::uint32_t delta)
{
    return raw(delta, {0xFF, 0x2F, 0x00});
}

SmfTrack& SmfTrack::bytes(const QByteArray& b)
{
    body_ += b;
    return *this;
}

QByteArray smfChunk(const char* id, const QByteArray& body)
{
    // Takes exactly four bytes, so id must have at least that many.
    QByteArray out(id, 4);
    const auto n = std::uint32_t(body.size());
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out + body;
}

QByteArray smfHeader(int format, int trackCount, int division)
{
    QByteArray h;
    h.append(char(format >> 8)).append(char(format));
    h.append(char(trackCount >> 8)).append(char(trackCount));
    h.append(char(division >> 8)).append(char(division));
    return smfChunk("MThd", h);
}

QByteArray smfFile(int format, int division, const std::vector<SmfTrack>& tracks)
{
    QByteArray out = smfHeader(format, int(tracks.size()), division);
    for (const SmfTrack& t : tracks)
        out += smfChunk("MTrk", t.body());
    return out;
}

QByteArray pianoProgression(int bars, int velocity)
{
    // I - IV - V - I ... in C, four voices, root in the bass.
    static const int chords[4][4] = {{48, 64, 67, 72}, {53, 65, 69, 72}, {55, 62, 67, 71}, {48, 64, 67, 72}};
    SmfTrack t;
    t.tempo(0, 500000).program(0, 0, 0);
    for (int bar = 0; bar < bars; ++bar) {
        const int* c = chords[bar % 4];
        for (int v = 0; v < 4; ++v)
            t.noteOn(0, 0, c[v], velocity);
        // Only the first note-off carries the bar's 1920 ticks; the others follow at delta 0, so
        // all four voices end together.
        t.noteOff(1920, 0, c[0]);
        for (int v = 1; v < 4; ++v)
            t.noteOff(0, 0, c[v]);
    }
    t.end(0);
    return smfFile(0, 480, {t});
}
