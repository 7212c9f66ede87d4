#pragma once

#include "playback/MidiFile.h"

#include <array>
#include <cstdint>
#include <vector>

// Bank and program of one channel as the file's messages leave them;
// -1 where the file has not set the value.
struct ChannelProgram {
    int bankMsb = -1;
    int bankLsb = -1;
    int program = -1;
    bool operator==(const ChannelProgram&) const = default;
};
using ChannelPrograms = std::array<ChannelProgram, 16>;

// A MIDI file's timeline in sample frames at one sample rate, immutable
// once built so that the audio thread can read it without locks. A speed
// below 1 stretches the timeline (0.75: three quarters of the file's tempo,
// the same pitch), so that positions and lengths are those of the slower
// performance.
class Song {
public:
    struct Event {
        std::int64_t frame = 0;
        std::uint8_t status = 0;
        std::uint8_t data1 = 0;
        std::uint8_t data2 = 0;
    };

    Song(const MidiFile& file, int sampleRate, double speed = 1.0);

    int sampleRate() const { return rate_; }
    const std::vector<Event>& events() const { return events_; }
    std::int64_t lengthFrames() const { return lengthFrames_; }
    std::int64_t lengthMs() const { return lengthMs_; }

    // A millisecond position as a frame, clamped to the song. Rounded up, so
    // that frameToMs(msToFrame(ms)) == ms inside the song.
    std::int64_t msToFrame(std::int64_t ms) const;
    // Whole milliseconds of a frame; the end of the song reads as lengthMs().
    std::int64_t frameToMs(std::int64_t frame) const;
    // Index of the first event at or after the frame.
    std::size_t firstEventAt(std::int64_t frame) const;
    // For each channel, the program its first note at or after the frame
    // sounds with (the last state of the song for a channel with no such note).
    ChannelPrograms programsAt(std::int64_t frame) const;
    // The channels on which the song plays at least one note.
    const std::array<bool, 16>& channelsWithNotes() const { return channelsWithNotes_; }

private:
    int rate_;
    std::vector<Event> events_;
    std::int64_t lengthFrames_ = 0;
    std::int64_t lengthMs_ = 0;
    std::array<bool, 16> channelsWithNotes_{};
};
