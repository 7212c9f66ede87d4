#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Builds a standard MIDI file in memory: one or more tracks of timed
// events, written as format 0 (one track) or format 1 (several). Events of
// a track are kept in time order; at equal times meta events come first,
// then note-offs, then everything else, each group in the order added, so a
// note that ends where the next one starts is released before it is struck
// again. Every track gets its End of Track at its last event (or later, if
// asked). Out-of-range arguments raise std::invalid_argument.
class MidiWriter {
public:
    explicit MidiWriter(int ticksPerQuarter = 480);

    int ticksPerQuarter() const { return ticksPerQuarter_; }

    // Adds an empty track and returns its index, from 0.
    int addTrack();
    int trackCount() const { return int(tracks_.size()); }

    // Meta events.
    void trackName(int track, std::int64_t tick, const QByteArray& name);
    void tempo(int track, std::int64_t tick, int microsecondsPerQuarter);
    void tempoBpm(int track, std::int64_t tick, int beatsPerMinute);
    // numerator / 2^denominatorPower, e.g. 4/4 is (4, 2).
    void timeSignature(int track, std::int64_t tick, int numerator, int denominatorPower,
                       int clocksPerClick = 24, int thirtySecondsPerQuarter = 8);
    // sharpsOrFlats: -7 (seven flats) .. 7 (seven sharps).
    void keySignature(int track, std::int64_t tick, int sharpsOrFlats, bool minor);
    // Moves the track's End of Track to at least this tick.
    void endOfTrack(int track, std::int64_t tick);

    // Channel events; channel 0..15, key, velocity and program 0..127.
    void programChange(int track, std::int64_t tick, int channel, int program);
    void controlChange(int track, std::int64_t tick, int channel, int controller, int value);
    void noteOn(int track, std::int64_t tick, int channel, int key, int velocity);
    void noteOff(int track, std::int64_t tick, int channel, int key, int velocity = 64);
    // A note-on and its note-off, duration in ticks (at least 1).
    void note(int track, std::int64_t tick, std::int64_t duration, int channel, int key, int velocity);

    // The whole file.
    QByteArray bytes() const;
    // Writes bytes() to a file, replacing it whole or not at all; raises
    // std::runtime_error with the path and the system's reason.
    void save(const QString& path) const;

    // A variable-length quantity as the file format writes delta times.
    static void appendVarLen(QByteArray& out, std::uint32_t value);

private:
    struct Event {
        std::int64_t tick;
        int order;            // 0 meta, 1 note-off, 2 other channel events
        std::uint32_t seq;    // insertion order, for a stable sort
        QByteArray data;      // status byte onward
    };
    struct Track {
        std::vector<Event> events;
        std::int64_t end = 0;
    };

    Track& track(int index);
    void add(int trackIndex, std::int64_t tick, int order, QByteArray data);
    void addMeta(int trackIndex, std::int64_t tick, std::uint8_t type, const QByteArray& payload);

    int ticksPerQuarter_;
    std::uint32_t nextSeq_ = 0;
    std::vector<Track> tracks_;
};
