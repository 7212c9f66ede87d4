#pragma once

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Writes small standard MIDI files byte by byte for the tests, including
// ones the reader must refuse.
class SmfTrack {
public:
    // A delta time and raw event bytes (status included or left out for
    // running status).
    SmfTrack& raw(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes);
    SmfTrack& noteOn(std::uint32_t delta, int channel, int key, int velocity);
    SmfTrack& noteOff(std::uint32_t delta, int channel, int key);
    SmfTrack& program(std::uint32_t delta, int channel, int program);
    SmfTrack& controller(std::uint32_t delta, int channel, int number, int value);
    SmfTrack& tempo(std::uint32_t delta, std::uint32_t usPerQuarter);
    SmfTrack& meta(std::uint32_t delta, std::uint8_t type, const QByteArray& data);
    SmfTrack& sysex(std::uint32_t delta, const QByteArray& data);
    SmfTrack& end(std::uint32_t delta = 0);
    // Bytes appended as they are, no delta.
    SmfTrack& bytes(const QByteArray& b);

    const QByteArray& body() const { return body_; }
    static QByteArray vlq(std::uint32_t v);

private:
    QByteArray body_;
};

QByteArray smfChunk(const char* id, const QByteArray& body);
// A header and the tracks as MTrk chunks.
QByteArray smfFile(int format, int division, const std::vector<SmfTrack>& tracks);
// A header whose track count is given separately from the chunks that follow.
QByteArray smfHeader(int format, int trackCount, int division);

// A four-voice piano progression: `bars` chords of a whole note each at
// 120 bpm (two seconds), division 480, velocity as given, channel 0.
QByteArray pianoProgression(int bars, int velocity = 80);
