#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One channel message of the merged timeline. Meta and system-exclusive
// events are not kept: tempo changes are folded into the times, and the
// synthesizer needs nothing else.
struct MidiEvent {
    std::int64_t timeUs = 0;   // from the start of the file
    std::uint8_t status = 0;   // 0x80..0xEF, channel in the low nibble
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;    // 0 for the one-data-byte messages

    int channel() const { return status & 0x0F; }
    int kind() const { return status & 0xF0; }
    bool operator==(const MidiEvent&) const = default;
};

// A time signature meta event: numerator over 2^denominatorPower.
struct TimeSignature {
    std::int64_t tick = 0;
    int numerator = 4;
    int denominatorPower = 2;
    bool operator==(const TimeSignature&) const = default;
};

struct TempoChange {
    std::int64_t tick = 0;
    std::int64_t timeUs = 0;
    std::uint32_t usPerQuarter = 500000;
    bool operator==(const TempoChange&) const = default;
};

// A standard MIDI file (formats 0 and 1) read into one timeline: all tracks
// merged, times in microseconds through the tempo map. Anything malformed
// is refused with a std::runtime_error whose text names the file.
class MidiFile {
public:
    // Files longer than this are refused: a day keeps every later
    // microsecond and sample-frame product well inside 64 bits.
    static constexpr std::int64_t MaxLengthUs = 24LL * 3600 * 1000000;
    // Songs with more events are refused: a course file has a few hundred,
    // and a file packed with millions would take seconds and hundreds of
    // megabytes at every load.
    static constexpr std::size_t MaxEvents = 200000;

    MidiFile() = default;

    static MidiFile parse(std::span<const std::uint8_t> bytes, const QString& name);
    static MidiFile parse(const QByteArray& bytes, const QString& name);
    // Only a regular file is read; a pipe or a device is refused unopened.
    static MidiFile load(const QString& path);

    int format() const { return format_; }
    int trackCount() const { return trackCount_; }
    int division() const { return division_; }   // ticks per quarter note

    // Sorted by time; events of equal time keep track order, then file order.
    const std::vector<MidiEvent>& events() const { return events_; }
    // The first entry is the implicit 120 bpm at tick 0 unless the file sets
    // its own tempo there.
    const std::vector<TempoChange>& tempoMap() const { return tempoMap_; }

    // Time of the last event of any track, end-of-track included.
    std::int64_t lengthUs() const { return lengthUs_; }
    std::int64_t lengthMs() const { return lengthUs_ / 1000; }

    // In file order; empty when the file gives none (4/4 then holds).
    const std::vector<TimeSignature>& timeSignatures() const { return timeSignatures_; }

    // Microseconds of a tick through this file's tempo map (floored).
    std::int64_t tickToUs(std::int64_t tick) const;
    // The length of the first bar through the tempo map and the time
    // signature in force at the start (4/4 without one): two seconds for a
    // file that sets neither.
    std::int64_t firstBarUs() const;
    // Where bar `bar` (from 0) begins, counting bars through the time
    // signatures (each from its own tick) and timing them through the tempo
    // map. A meter that makes no sense counts as 4/4.
    std::int64_t barStartUs(int bar) const;

private:
    int format_ = 0;
    int trackCount_ = 0;
    int division_ = 96;
    std::vector<MidiEvent> events_;
    std::vector<TempoChange> tempoMap_;
    std::vector<TimeSignature> timeSignatures_;
    std::int64_t lengthUs_ = 0;
};
