#include "playback/Song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

std::int64_t usToFrame(std::int64_t us, int rate)
{
    // us is at most a day, so us * rate stays far inside 64 bits.
    return (us * rate + 500000) / 1000000;
}

} // namespace

Song::Song(const MidiFile& file, int sampleRate, double speed)
    : rate_(sampleRate)
{
    if (!(speed >= 0.1 && speed <= 10))
        throw std::invalid_argument("playback speed out of range");
    // A file is at most a day long, so a stretched time stays exact in a double.
    const auto played = [speed](std::int64_t us) { return std::int64_t(std::llround(double(us) / speed)); };
    events_.reserve(file.events().size());
    for (const MidiEvent& e : file.events())
        events_.push_back({usToFrame(played(e.timeUs), rate_), e.status, e.data1, e.data2});
    const std::int64_t lengthUs = played(file.lengthUs());
    lengthFrames_ = usToFrame(lengthUs, rate_);
    lengthMs_ = lengthUs / 1000;
    for (const Event& e : events_) {
        if ((e.status & 0xF0) == 0x90 && e.data2 > 0)
            channelsWithNotes_[e.status & 0x0F] = true;
    }
}

std::int64_t Song::msToFrame(std::int64_t ms) const
{
    if (ms <= 0)
        return 0;
    if (ms >= lengthMs_)
        return lengthMs_ == 0 ? 0 : std::min(lengthFrames_, (lengthMs_ * rate_ + 999) / 1000);
    return std::min(lengthFrames_, (ms * rate_ + 999) / 1000);
}

std::int64_t Song::frameToMs(std::int64_t frame) const
{
    if (frame >= lengthFrames_)
        return lengthMs_;
    if (frame <= 0)
        return 0;
    return std::min(lengthMs_, frame * 1000 / rate_);
}

std::size_t Song::firstEventAt(std::int64_t frame) const
{
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const Event& e, std::int64_t f) { return e.frame < f; });
    return std::size_t(it - events_.begin());
}

ChannelPrograms Song::programsAt(std::int64_t frame) const
{
    // The playing callback never changes programs, so each channel gets the
    // program its next note will need: the state at that note-on, which
    // takes in program changes placed a little after the frame too.
    ChannelPrograms state;
    ChannelPrograms result;
    std::array<bool, 16> resolved{};
    int open = 16;
    for (const Event& e : events_) {
        const int ch = e.status & 0x0F;
        const int kind = e.status & 0xF0;
        if (kind == 0x90 && e.data2 > 0 && e.frame >= frame && !resolved[ch]) {
            resolved[ch] = true;
            result[ch] = state[ch];
            if (--open == 0)
                return result;
        }
        ChannelProgram& c = state[ch];
        if (kind == 0xC0)
            c.program = e.data1;
        else if (kind == 0xB0 && e.data1 == 0)
            c.bankMsb = e.data2;
        else if (kind == 0xB0 && e.data1 == 32)
            c.bankLsb = e.data2;
    }
    for (int ch = 0; ch < 16; ++ch) {
        if (!resolved[ch])
            result[ch] = state[ch];
    }
    return result;
}
