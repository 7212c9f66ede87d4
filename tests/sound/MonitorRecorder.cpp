/*
 * Records a PulseAudio source as stereo floats and works out from them when a sound was heard. The
 * constructor connects and starts a thread, on which run() appends one block of samples and one
 * arrival time per read until it is told to quit or a read fails. The query methods take the same
 * mutex, so they can be called while recording goes on. Block k starts at frame k * BlockFrames,
 * which is how a frame is traced to its arrival time.
 */
#include "MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cmath>
#include <stdexcept>

MonitorRecorder::MonitorRecorder(const QString& server, const QString& source, int sampleRate)
    : rate_(sampleRate)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(sampleRate), 2};
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(-1);
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    // 64 frames of two 4-byte floats make 512 bytes, about 1.5 ms at 44100 Hz. The -1 values above
    // leave the other sizes to the server.
    attr.fragsize = BlockFrames * 2 * sizeof(float);  // blocks as small as the server gives
    int error = 0;
    simple_ = pa_simple_new(server.toUtf8().constData(), "vorelle-tests", PA_STREAM_RECORD,
                            source.toUtf8().constData(), "monitor", &spec, nullptr, &attr, &error);
    if (!simple_)
        throw std::runtime_error(std::string("cannot record ") + source.toStdString() + ": " + pa_strerror(error));
    samples_.reserve(std::size_t(sampleRate) * 2 * 60);
    thread_ = std::thread([this] { run(); });
}

MonitorRecorder::~MonitorRecorder()
{
    quit_.store(true);
    // The thread must have ended before the connection it reads from is freed; join waits for the
    // read under way to return.
    thread_.join();
    pa_simple_free(simple_);
}

void MonitorRecorder::run()
{
    std::vector<float> block(BlockFrames * 2);
    while (!quit_.load()) {
        int error = 0;
        if (pa_simple_read(simple_, block.data(), block.size() * sizeof(float), &error) < 0)
            break;
        // Taken before the lock, so a wait for the mutex doesn't make the block look late.
        const Clock::time_point now = Clock::now();
        std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), block.begin(), block.end());
        arrivals_.push_back(now);
    }
    running_.store(false);
}

AudioBuffer MonitorRecorder::recording() const
{
    std::lock_guard lock(mutex_);
    AudioBuffer b;
    b.sampleRate = rate_;
    b.left.reserve(samples_.size() / 2);
    b.right.reserve(samples_.size() / 2);
    for (std::size_t i = 0; i + 1 < samples_.size(); i += 2) {
        b.left.push_back(samples_[i]);
        b.right.push_back(samples_[i + 1]);
    }
    return b;
}

std::int64_t MonitorRecorder::frames() const
{
    std::lock_guard lock(mutex_);
    return std::int64_t(samples_.size() / 2);
}

std::int64_t MonitorRecorder::framesBy(Clock::time_point t) const
{
    std::lock_guard lock(mutex_);
    std::int64_t blocks = 0;
    while (blocks < std::int64_t(arrivals_.size()) && arrivals_[std::size_t(blocks)] <= t)
        ++blocks;
    return blocks * BlockFrames;
}

std::optional<MonitorRecorder::Clock::time_point> MonitorRecorder::soundAt(std::int64_t from, float threshold) const
{
    std::lock_guard lock(mutex_);
    const std::int64_t total = std::int64_t(samples_.size() / 2);
    for (std::int64_t f = std::max<std::int64_t>(from, 0); f < total; ++f) {
        if (std::fabs(samples_[std::size_t(2 * f)]) > threshold || std::fabs(samples_[std::size_t(2 * f + 1)]) > threshold) {
            // Frame 100 lies in block 1, which ends before frame 128; the 28 frames from it to
            // there put it about 0.63 ms before the block's arrival at 44100 Hz.
            const std::size_t block = std::size_t(f / BlockFrames);
            const std::int64_t after = (std::int64_t(block) + 1) * BlockFrames - f;
            return arrivals_[block] - std::chrono::nanoseconds(after * 1000000000LL / rate_);
        }
    }
    return std::nullopt;
}
