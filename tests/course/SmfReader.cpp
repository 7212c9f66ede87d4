/*
 * Decodes a standard MIDI file held in memory into tracks of events at absolute ticks and of
 * paired notes, and throws at the first thing that does not fit. SmfFile::parse reads the header
 * and then, for each track chunk, hands readTrack a Cursor bounded to that chunk. Reads advance
 * the Cursor, so their order in the code is the order of the file. parse then moves its own cursor
 * past the chunk by the stated length.
 */
#include "SmfReader.h"

#include <map>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string("bad MIDI file: ") + what); }

struct Cursor {
    const QByteArray& bytes;
    qsizetype at;
    qsizetype end;

    std::uint8_t byte()
    {
        if (at >= end)
            fail("unexpected end");
        return std::uint8_t(bytes[at++]);
    }
    // Reads n bytes, most significant first: 0x01 0xE0 gives 1 * 256 + 224 = 480.
    std::uint32_t be(int n)
    {
        std::uint32_t v = 0;
        for (int k = 0; k < n; ++k)
            v = (v << 8) | byte();
        return v;
    }
    // Each byte gives seven bits, and its top bit says that another follows: 0x81 0x48 gives 1 *
    // 128 + 72 = 200.
    std::uint32_t varLen()
    {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        fail("variable-length value longer than four bytes");
    }
    QByteArray take(std::uint32_t n)
    {
        // QByteArray::mid would quietly return fewer bytes, so a length beyond the range must be
        // caught first.
        if (n > std::uint32_t(end - at))
            fail("length past the end");
        QByteArray r = bytes.mid(at, n);
        at += n;
        return r;
    }
};

int dataBytes(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    default: return 2;
    }
}

SmfTrack readTrack(Cursor& c)
{
    SmfTrack t;
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    std::map<std::pair<int, int>, std::vector<SmfNote>> open;
    while (c.at < c.end) {
        tick += c.varLen();
        // The byte is only looked at here: with the top bit clear it is already the first data
        // byte of an event under running status and must stay unread.
        std::uint8_t status = std::uint8_t(c.bytes[c.at]);
        if (status & 0x80)
            ++c.at;
        else if (running)
            status = running;
        else
            fail("data byte without status");
        SmfEvent e;
        e.tick = tick;
        e.status = status;
        if (status == 0xFF) {
            e.metaType = c.byte();
            e.data = c.take(c.varLen());
            if (e.metaType == 0x2F) {
                t.endOfTrack = tick;
                if (c.at != c.end)
                    fail("events after End of Track");
                break;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            e.data = c.take(c.varLen());
        } else if (status >= 0x80 && status < 0xF0) {
            running = status;
            for (int k = 0; k < dataBytes(status); ++k) {
                const std::uint8_t b = c.byte();
                if (b & 0x80)
                    fail("data byte with the top bit set");
                e.data.append(char(b));
            }
            const int channel = status & 0x0F;
            const int kind = status & 0xF0;
            // A note-on with velocity 0 counts as a note-off: after 90 3C 40, the running-status
            // bytes 3C 00 end key 60.
            const bool on = kind == 0x90 && std::uint8_t(e.data[1]) > 0;
            const bool off = kind == 0x80 || (kind == 0x90 && std::uint8_t(e.data[1]) == 0);
            const int key = std::uint8_t(e.data[0]);
            if (on)
                open[{channel, key}].push_back(SmfNote{channel, key, std::uint8_t(e.data[1]), tick, -1});
            if (off) {
                auto& stack = open[{channel, key}];
                if (stack.empty())
                    fail("note-off without note-on");
                // The oldest open note of the same channel and key ends first: notes started at
                // ticks 0 and 10 and released at 20 and 30 become 0-20 and 10-30.
                SmfNote n = stack.front();
                stack.erase(stack.begin());
                n.end = tick;
                t.notes.push_back(n);
            }
        } else {
            fail("unknown status");
        }
        t.events.push_back(e);
    }
    if (t.endOfTrack < 0)
        fail("track without End of Track");
    for (const auto& [key, stack] : open)
        if (!stack.empty())
            fail("note still sounding at the end of its track");
    return t;
}

}

SmfFile SmfFile::parse(const QByteArray& bytes)
{
    Cursor c{bytes, 0, bytes.size()};
    if (c.take(4) != "MThd" || c.be(4) != 6)
        fail("no MThd header");
    SmfFile f;
    f.format = int(c.be(2));
    const int tracks = int(c.be(2));
    f.division = int(c.be(2));
    for (int k = 0; k < tracks; ++k) {
        if (c.take(4) != "MTrk")
            fail("no MTrk chunk");
        const std::uint32_t length = c.be(4);
        if (length > std::uint32_t(bytes.size() - c.at))
            fail("track longer than the file");
        Cursor track{bytes, c.at, c.at + qsizetype(length)};
        f.tracks.push_back(readTrack(track));
        if (track.at != track.end)
            fail("track chunk longer than its events");
        c.at += length;
    }
    if (c.at != bytes.size())
        fail("bytes after the last track");
    return f;
}
