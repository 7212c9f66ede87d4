/*
 * Commands edit one wanted state, stamp the part they touch with a fresh serial and post it whole,
 * so a newer post can replace an unread one and still carry its changes. render() picks up the
 * newest state, has apply() compare its serials with those of the last one, then alternates
 * between sending due events and rendering up to the next. The applied serial travels back: it
 * tells the getters when the published values have caught up, and post() which songs can be let
 * go.
 */
#include "playback/Sequencer.h"

#include "playback/Synthesizer.h"

#include <algorithm>
#include <cstring>

void Sequencer::post()
{
    wanted_.serial = serial_;
    mailbox_.write(wanted_);
    // Songs replaced before the audio side's latest state are unused now.
    const std::uint64_t applied = applied_.load(std::memory_order_acquire);
    std::erase_if(retired_, [applied](const auto& r) { return r.first <= applied; });
}

void Sequencer::setSong(std::shared_ptr<const Song> song)
{
    ++serial_;
    // The old song is filed under the serial that replaces it: filed under 5, it is held until
    // applied_ reaches 5, when apply() has already moved playingSong_ off it.
    if (song_)
        retired_.emplace_back(serial_, std::move(song_));
    song_ = std::move(song);
    wanted_.song = song_.get();
    wanted_.songSerial = serial_;
    wanted_.playing = false;
    wanted_.playSerial = serial_;
    positionSerial_ = serial_;
    expectedPosition_ = 0;
    post();
}

void Sequencer::play()
{
    ++serial_;
    wanted_.playing = true;
    wanted_.playSerial = serial_;
    post();
}

void Sequencer::stop()
{
    ++serial_;
    wanted_.playing = false;
    wanted_.playSerial = serial_;
    post();
}

void Sequencer::seek(std::int64_t frame)
{
    // Without a song the length is 0, so the seek lands on frame 0.
    const std::int64_t length = song_ ? song_->lengthFrames() : 0;
    frame = std::clamp<std::int64_t>(frame, 0, length);
    ++serial_;
    wanted_.seekFrame = frame;
    wanted_.seekSerial = serial_;
    positionSerial_ = serial_;
    expectedPosition_ = frame;
    post();
}

std::int64_t Sequencer::positionFrames() const
{
    if (applied_.load(std::memory_order_acquire) < positionSerial_)
        return expectedPosition_;
    return publishedPosition_.load(std::memory_order_acquire);
}

bool Sequencer::isPlaying() const
{
    if (applied_.load(std::memory_order_acquire) < wanted_.playSerial)
        return wanted_.playing;
    return publishedPlaying_.load(std::memory_order_acquire);
}

void Sequencer::setTap(Tap tap, void* context)
{
    tap_.store(nullptr, std::memory_order_release);
    tapContext_.store(context, std::memory_order_release);
    tap_.store(tap, std::memory_order_release);
}

// Song, seek and play are handled in that order because one request may carry all three. With
// setSong as serial 4, seek as 5 and play as 6, the new song is installed and stopped, moved to
// the sought frame, then started there.
void Sequencer::apply(const Request& r, Synthesizer* synth) noexcept
{
    if (r.songSerial != current_.songSerial) {
        playingSong_ = r.song;
        position_ = 0;
        next_ = 0;
        playing_ = false;
        ringOutLeft_ = 0;
        if (synth) {
            synth->allSoundsOff();
            synth->resetControllers();
        }
    }
    // A seek posted before the song was replaced belonged to the old song.
    if (r.seekSerial != current_.seekSerial && r.seekSerial > r.songSerial && playingSong_) {
        position_ = std::clamp<std::int64_t>(r.seekFrame, 0, playingSong_->lengthFrames());
        next_ = playingSong_->firstEventAt(position_);
        if (synth) {
            synth->allSoundsOff();
            // While stopped the controllers can wait, since starting to play chases them up to the
            // new position.
            if (playing_)
                chase(synth);
        }
    }
    if (r.playSerial != current_.playSerial) {
        if (r.playing && !playing_ && playingSong_) {
            if (synth)
                chase(synth);
            playing_ = true;
            ringOutLeft_ = 0;
        } else if (!r.playing && playing_) {
            playing_ = false;
            release(synth);
        }
    }
    current_ = r;
    publishedPosition_.store(position_, std::memory_order_relaxed);
    publishedPlaying_.store(playing_, std::memory_order_relaxed);
    // Stored last with release order, so a control thread that reads this serial also sees the
    // position and playing flag stored before it.
    applied_.store(r.serial, std::memory_order_release);
}

void Sequencer::release(Synthesizer* synth) noexcept
{
    if (!synth)
        return;
    synth->releaseAll();
    // Three seconds at 48000 Hz make 144000 frames, which render() counts down once playing has
    // stopped.
    ringOutLeft_ = std::int64_t(RingOutSeconds) * synth->sampleRate();
}

void Sequencer::chase(Synthesizer* synth) noexcept
{
    // Brings the channels to the state the song has at the position:
    // controllers, pitch bend and pressure, replayed in order so that
    // parameter-number sequences land as written. Bank selects travel with
    // the programs, which are chosen off this thread.
    synth->resetControllers();
    const auto& events = playingSong_->events();
    for (std::size_t i = 0; i < next_; ++i) {
        const Song::Event& e = events[i];
        const int kind = e.status & 0xF0;
        if (kind == 0xB0) {
            if (e.data1 == 0 || e.data1 == 32 || e.data1 >= 120)
                continue;
        } else if (kind != 0xD0 && kind != 0xE0) {
            // Notes are passed over too, so one that began before the position stays silent after
            // a seek into its middle.
            continue;
        }
        synth->send(e.status, e.data1, e.data2);
    }
}

void Sequencer::render(float* left, float* right, int frames) noexcept
{
    Synthesizer* synth = synth_.load(std::memory_order_acquire);
    Request r;
    if (mailbox_.read(r))
        apply(r, synth);

    // The block is split at event times: each event goes to the synthesizer
    // right before the frames that follow it are rendered, which FluidSynth
    // applies at the start of its next 64-frame block.
    int done = 0;
    while (done < frames) {
        int chunk = frames - done;
        if (playing_) {
            const auto& events = playingSong_->events();
            while (next_ < events.size() && events[next_].frame <= position_) {
                if (synth)
                    synth->send(events[next_].status, events[next_].data1, events[next_].data2);
                ++next_;
            }
            // Checked after the due events are sent, so those on the last frame still reach the
            // synthesizer. At the end chunk keeps the whole rest of the block, which carries the
            // start of the ring-out.
            const std::int64_t length = playingSong_->lengthFrames();
            if (position_ >= length) {
                playing_ = false;
                position_ = length;
                release(synth);
            } else {
                // Both bounds lie beyond position_ here, so chunk is at least 1 and the loop
                // advances. From position 1000 with events at 1100 and 2000, a 256-frame block is
                // rendered as 100 and then 156 frames.
                const std::int64_t until = next_ < events.size() ? std::min(events[next_].frame, length) : length;
                chunk = int(std::min<std::int64_t>(chunk, until - position_));
            }
        }
        if (synth) {
            synth->render(left + done, right + done, chunk);
        } else {
            std::memset(left + done, 0, sizeof(float) * std::size_t(chunk));
            std::memset(right + done, 0, sizeof(float) * std::size_t(chunk));
        }
        if (playing_) {
            position_ += chunk;
        } else if (ringOutLeft_ > 0) {
            // Counted in whole chunks: with 100 frames left and a chunk of 256, the cut comes
            // after all 256.
            ringOutLeft_ -= chunk;
            if (ringOutLeft_ <= 0 && synth)
                synth->allSoundsOff();
        }
        done += chunk;
    }
    publishedPosition_.store(position_, std::memory_order_release);
    publishedPlaying_.store(playing_, std::memory_order_release);

    if (Tap tap = tap_.load(std::memory_order_acquire))
        tap(tapContext_.load(std::memory_order_acquire), left, right, frames);
}
