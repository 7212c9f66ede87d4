/*
 * Collects MIDI events per track in memory and serialises them as a standard MIDI file. The public
 * calls check their values and encode each event, then store it with its tick, a rank for events
 * of equal tick and a running sequence number. Events may be added in any order, because sorting
 * and delta times wait until the bytes are asked for. Values out of range raise
 * std::invalid_argument.
 */
#include "playback/MidiWriter.h"

#include "files/CheckedFile.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::invalid_argument(std::string("MIDI writer: ") + what);
}

void checkTick(std::int64_t tick) { require(tick >= 0 && tick <= 0x7FFFFFFF, "tick out of range"); }
void check7(int value, const char* what) { require(value >= 0 && value <= 127, what); }
void checkChannel(int channel) { require(channel >= 0 && channel <= 15, "channel out of range"); }

// A channel message: the status byte with its channel, then its data bytes.
QByteArray channelMessage(int status, int channel, std::initializer_list<int> data)
{
    QByteArray bytes;
    bytes.append(char(status | channel));
    for (int d : data)
        bytes.append(char(d));
    return bytes;
}

// Writes the lowest `bytes` bytes of the value, highest first: 500000 in three bytes is 07 A1 20.
// Higher bits are dropped silently, so callers check the range beforehand.
void appendBE(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

}

MidiWriter::MidiWriter(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter)
{
    // The top bit of the division word would select SMPTE timing instead.
    require(ticksPerQuarter > 0 && ticksPerQuarter <= 0x7FFF, "ticks per quarter out of range");
}

int MidiWriter::addTrack()
{
    // The header stores the track count in 16 bits.
    require(tracks_.size() < 0xFFFF, "too many tracks");
    tracks_.emplace_back();
    return int(tracks_.size()) - 1;
}

MidiWriter::Track& MidiWriter::track(int index)
{
    require(index >= 0 && size_t(index) < tracks_.size(), "no such track");
    return tracks_[size_t(index)];
}

// Every event passes through here. Tick and track are checked before anything is stored, so a
// refused call leaves the track as it was. At equal ticks a lower order is written first: 0 for
// meta events, 1 for note-offs, 2 for the other channel messages.
void MidiWriter::add(int trackIndex, std::int64_t tick, int order, QByteArray data)
{
    checkTick(tick);
    Track& t = track(trackIndex);
    t.events.push_back(Event{tick, order, nextSeq_++, std::move(data)});
    // Keeps the end at or after every event, so the closing delta in bytes() is never negative.
    t.end = std::max(t.end, tick);
}

void MidiWriter::addMeta(int trackIndex, std::int64_t tick, std::uint8_t type, const QByteArray& payload)
{
    QByteArray data;
    data.append(char(0xFF));
    data.append(char(type));
    appendVarLen(data, std::uint32_t(payload.size()));
    data.append(payload);
    add(trackIndex, tick, 0, std::move(data));
}

void MidiWriter::trackName(int track, std::int64_t tick, const QByteArray& name)
{
    // The longest payload a variable-length size can state; checked here, before addMeta() narrows
    // the size to 32 bits.
    require(name.size() <= 0x0FFFFFFF, "name too long");
    addMeta(track, tick, 0x03, name);
}

void MidiWriter::tempo(int track, std::int64_t tick, int microsecondsPerQuarter)
{
    // The tempo event has three data bytes, so 0xFFFFFF is the longest quarter it can hold.
    require(microsecondsPerQuarter > 0 && microsecondsPerQuarter <= 0xFFFFFF, "tempo out of range");
    QByteArray payload;
    appendBE(payload, std::uint32_t(microsecondsPerQuarter), 3);
    addMeta(track, tick, 0x51, payload);
}

void MidiWriter::tempoBpm(int track, std::int64_t tick, int beatsPerMinute)
{
    // Below 4 bpm a quarter lasts longer than the three tempo bytes hold.
    require(beatsPerMinute >= 4 && beatsPerMinute <= 60000000, "tempo out of range");
    // Whole microseconds only: 120 bpm gives exactly 500000, while 140 gives 428571 with the
    // fraction dropped.
    tempo(track, tick, 60000000 / beatsPerMinute);
}

void MidiWriter::timeSignature(int track, std::int64_t tick, int numerator, int denominatorPower,
                               int clocksPerClick, int thirtySecondsPerQuarter)
{
    require(numerator >= 1 && numerator <= 255, "time signature numerator out of range");
    require(denominatorPower >= 0 && denominatorPower <= 7, "time signature denominator out of range");
    require(clocksPerClick >= 1 && clocksPerClick <= 255, "clocks per click out of range");
    require(thirtySecondsPerQuarter >= 1 && thirtySecondsPerQuarter <= 255, "32nds per quarter out of range");
    QByteArray payload;
    payload.append(char(numerator));
    // The exponent, not the denominator itself: 6/8 is passed as 6 and 3.
    payload.append(char(denominatorPower));
    payload.append(char(clocksPerClick));
    payload.append(char(thirtySecondsPerQuarter));
    addMeta(track, tick, 0x58, payload);
}

void MidiWriter::keySignature(int track, std::int64_t tick, int sharpsOrFlats, bool minor)
{
    require(sharpsOrFlats >= -7 && sharpsOrFlats <= 7, "key signature out of range");
    QByteArray payload;
    // Flats are negative and go out as a two's complement byte: three flats, -3, become FD.
    payload.append(char(std::int8_t(sharpsOrFlats)));
    payload.append(char(minor ? 1 : 0));
    addMeta(track, tick, 0x59, payload);
}

void MidiWriter::endOfTrack(int trackIndex, std::int64_t tick)
{
    checkTick(tick);
    Track& t = track(trackIndex);
    // Only ever moves the end later. An earlier tick changes nothing, and an event added later
    // beyond this tick pushes the end on again.
    t.end = std::max(t.end, tick);
}

void MidiWriter::programChange(int track, std::int64_t tick, int channel, int program)
{
    checkChannel(channel);
    check7(program, "program out of range");
    add(track, tick, 2, channelMessage(0xC0, channel, {program}));
}

void MidiWriter::controlChange(int track, std::int64_t tick, int channel, int controller, int value)
{
    checkChannel(channel);
    check7(controller, "controller out of range");
    check7(value, "controller value out of range");
    add(track, tick, 2, channelMessage(0xB0, channel, {controller, value}));
}

void MidiWriter::noteOn(int track, std::int64_t tick, int channel, int key, int velocity)
{
    checkChannel(channel);
    check7(key, "key out of range");
    // Velocity 0 would read as a note-off.
    require(velocity >= 1 && velocity <= 127, "velocity out of range");
    add(track, tick, 2, channelMessage(0x90, channel, {key, velocity}));
}

void MidiWriter::noteOff(int track, std::int64_t tick, int channel, int key, int velocity)
{
    checkChannel(channel);
    check7(key, "key out of range");
    check7(velocity, "release velocity out of range");
    // Ranked before note-ons of the same tick, so when a key is repeated without a gap the old
    // note ends before the new one starts, instead of the new one being cut off.
    add(track, tick, 1, channelMessage(0x80, channel, {key, velocity}));
}

void MidiWriter::note(int track, std::int64_t tick, std::int64_t duration, int channel, int key, int velocity)
{
    require(duration >= 1, "note duration must be positive");
    // The end is checked before the note-on is stored; otherwise a note running past the last tick
    // would leave a note-on without its note-off.
    checkTick(tick + duration);
    noteOn(track, tick, channel, key, velocity);
    noteOff(track, tick + duration, channel, key);
}

void MidiWriter::appendVarLen(QByteArray& out, std::uint32_t value)
{
    require(value <= 0x0FFFFFFF, "variable-length value out of range");
    // Seven bits a byte, most significant first; every byte but the last
    // has its top bit set.
    char buffer[4];
    int n = 0;
    // Groups are collected lowest first and written out backwards. For 200 the buffer holds 48,
    // then 81, and the output is 81 48. The limit of 28 bits means four groups always suffice.
    buffer[n++] = char(value & 0x7F);
    while ((value >>= 7) != 0)
        buffer[n++] = char((value & 0x7F) | 0x80);
    while (n > 0)
        out.append(buffer[--n]);
}

QByteArray MidiWriter::bytes() const
{
    require(!tracks_.empty(), "a MIDI file needs at least one track");
    QByteArray out;
    out.append("MThd", 4);
    appendBE(out, 6, 4);
    // One track makes a format 0 file, several make format 1.
    appendBE(out, tracks_.size() == 1 ? 0 : 1, 2);
    appendBE(out, std::uint32_t(tracks_.size()), 2);
    appendBE(out, std::uint32_t(ticksPerQuarter_), 2);

    for (const Track& t : tracks_) {
        std::vector<const Event*> events;
        events.reserve(t.events.size());
        for (const Event& e : t.events)
            events.push_back(&e);
        // std::sort does not keep equal elements in place, so the sequence number settles the last
        // ties in the order the calls were made. Pointers are sorted, which leaves the stored
        // events untouched and lets bytes() be called again after more are added.
        std::sort(events.begin(), events.end(), [](const Event* a, const Event* b) {
            if (a->tick != b->tick)
                return a->tick < b->tick;
            if (a->order != b->order)
                return a->order < b->order;
            return a->seq < b->seq;
        });

        QByteArray body;
        std::int64_t now = 0;
        for (const Event* e : events) {
            // Each delta counts from the event before, the first from tick 0. Ticks may reach
            // 0x7FFFFFFF but a delta only 0x0FFFFFFF, so a wider gap between neighbours is refused
            // here, not when the event is added.
            appendVarLen(body, std::uint32_t(e->tick - now));
            body.append(e->data);
            now = e->tick;
        }
        appendVarLen(body, std::uint32_t(t.end - now));
        // The length is given because the last byte is zero, which would otherwise end the string
        // early.
        body.append("\xFF\x2F\x00", 3);

        out.append("MTrk", 4);
        // The chunk length comes before its contents, which is why the body is built separately
        // first.
        appendBE(out, std::uint32_t(body.size()), 4);
        out.append(body);
    }
    return out;
}

// The bytes are complete before the file is touched, so an exception while building them leaves an
// existing file alone.
void MidiWriter::save(const QString& path) const { CheckedFile::replace(path, bytes()); }
