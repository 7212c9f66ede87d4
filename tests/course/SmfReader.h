#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// A small standard MIDI file reader of the tests' own, so that files are
// checked without the code that wrote them. Raises std::runtime_error on
// anything malformed.
struct SmfEvent {
    std::int64_t tick = 0;
    std::uint8_t status = 0;     // 0xFF for meta events
    std::uint8_t metaType = 0;   // meta events only
    QByteArray data;             // channel data bytes, or the meta payload
};

struct SmfNote {
    int channel = 0;
    int key = 0;
    int velocity = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

struct SmfTrack {
    std::vector<SmfEvent> events;   // End of Track excluded
    std::int64_t endOfTrack = -1;   // tick of the End of Track event
    std::vector<SmfNote> notes;     // note-on paired with its note-off
};

struct SmfFile {
    int format = 0;
    int division = 0;
    std::vector<SmfTrack> tracks;

    // Reads a whole file; every note must be closed by the end of its track.
    static SmfFile parse(const QByteArray& bytes);
};
