#include "playback/PulseOutput.h"

#include "playback/Sequencer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t FrameBytes = 2 * sizeof(float);

} // namespace

PulseOutput::PulseOutput(Sequencer& sequencer, int sampleRate, int periodFrames)
    : sequencer_(sequencer)
    , rate_(sampleRate)
    , period_(periodFrames)
    , rest_(sampleRate)
    , left_(std::size_t(periodFrames))
    , right_(std::size_t(periodFrames))
{
}

std::unique_ptr<PulseOutput> PulseOutput::open(Sequencer& sequencer, int sampleRate, int periodFrames, int timeoutMs,
                                               std::function<void()> onLost, QString* why)
{
    const PulseApi* pa = PulseApi::get();
    if (!pa) {
        if (why)
            *why = QString::fromUtf8(PulseApi::loadError());
        return nullptr;
    }
    std::unique_ptr<PulseOutput> out(new PulseOutput(sequencer, sampleRate, periodFrames));
    out->pa_ = pa;
    out->onLost_ = std::move(onLost);
    if (!out->connect(timeoutMs, why))
        return nullptr;
    return out;
}

bool PulseOutput::connect(int timeoutMs, QString* why)
{
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    loop_ = pa_->pa_threaded_mainloop_new();
    if (!loop_)
        return fail(QStringLiteral("cannot create the PulseAudio main loop"));
    pa_mainloop_api* api = pa_->pa_threaded_mainloop_get_api(loop_);
    context_ = pa_->pa_context_new(api, "Vorelle");
    if (!context_)
        return fail(QStringLiteral("cannot create a PulseAudio context"));
    pa_->pa_context_set_state_callback(context_, &PulseOutput::contextChanged, this);
    // No daemon is spawned for us: a desktop runs its own, and the tests start theirs.
    if (pa_->pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return fail(QString::fromUtf8(pa_->pa_strerror(pa_->pa_context_errno(context_))));
    if (pa_->pa_threaded_mainloop_start(loop_) < 0)
        return fail(QStringLiteral("cannot start the PulseAudio thread"));

    pa_->pa_threaded_mainloop_lock(loop_);
    // A server that accepts the connection and then never answers must not
    // hold the caller for longer than it asked.
    pa_time_event* deadline = pa_->pa_context_rttime_new(
        context_, pa_->pa_rtclock_now() + pa_usec_t(timeoutMs) * 1000, &PulseOutput::timedOut, this);
    auto waitFor = [this](auto isReady, auto isGood) {
        while (!isReady()) {
            if (!isGood() || timedOut_)
                return false;
            pa_->pa_threaded_mainloop_wait(loop_);
        }
        return true;
    };
    bool ok = waitFor([this] { return pa_->pa_context_get_state(context_) == PA_CONTEXT_READY; },
                      [this] { return PA_CONTEXT_IS_GOOD(pa_->pa_context_get_state(context_)); });
    QString reason;
    if (ok) {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(rate_), 2};
        stream_ = pa_->pa_stream_new(context_, "Progressions", &spec, nullptr);
        ok = stream_ != nullptr;
    }
    if (ok) {
        pa_->pa_stream_set_state_callback(stream_, &PulseOutput::streamChanged, this);
        pa_->pa_stream_set_write_callback(stream_, &PulseOutput::writable, this);
        pa_->pa_stream_set_underflow_callback(stream_, &PulseOutput::underflowed, this);
        // Eight periods in the server's buffer (46 ms at 256 frames), asked
        // for a period at a time: enough to ride out a busy moment of the
        // machine. Playing starts once the buffer is full, which the first
        // fill after a rest does at once (wake() flushes what was left, so
        // the first sound does not wait behind old silence); a server that
        // takes large quanta (PipeWire) then does not run dry at the start.
        const auto period = std::uint32_t(std::size_t(period_) * FrameBytes);
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = 8 * period;
        attr.prebuf = attr.tlength;
        attr.minreq = period;
        attr.fragsize = std::uint32_t(-1);
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY
                                             | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
        ok = pa_->pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) == 0
            && waitFor([this] { return pa_->pa_stream_get_state(stream_) == PA_STREAM_READY; },
                       [this] {
                           return PA_STREAM_IS_GOOD(pa_->pa_stream_get_state(stream_))
                               && PA_CONTEXT_IS_GOOD(pa_->pa_context_get_state(context_));
                       });
    }
    if (!ok)
        reason = timedOut_ ? QStringLiteral("the sound server did not answer within %1 ms").arg(timeoutMs)
                           : QString::fromUtf8(pa_->pa_strerror(pa_->pa_context_errno(context_)));
    api->time_free(deadline);
    ready_ = ok;
    pa_->pa_threaded_mainloop_unlock(loop_);
    return ok || fail(reason);
}

PulseOutput::~PulseOutput()
{
    if (loop_) {
        pa_->pa_threaded_mainloop_lock(loop_);
        if (stream_) {
            pa_->pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_->pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
            pa_->pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_->pa_stream_disconnect(stream_);
            pa_->pa_stream_unref(stream_);
            stream_ = nullptr;  // a resumption still queued finds nothing to fill
        }
        if (context_) {
            pa_->pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_->pa_context_disconnect(context_);
            pa_->pa_context_unref(context_);
        }
        pa_->pa_threaded_mainloop_unlock(loop_);
        pa_->pa_threaded_mainloop_stop(loop_);
        pa_->pa_threaded_mainloop_free(loop_);
    } else if (context_) {
        pa_->pa_context_unref(context_);
    }
}

void PulseOutput::drop(pa_operation* op) const
{
    if (op)
        pa_->pa_operation_unref(op);
}

void PulseOutput::markLost()
{
    if (!ready_ || lost_.exchange(true, std::memory_order_acq_rel))
        return;
    resting_.store(true, std::memory_order_release);
    if (onLost_)
        onLost_();
}

void PulseOutput::contextChanged(pa_context* c, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(out->pa_->pa_context_get_state(c)))
        out->markLost();
    out->pa_->pa_threaded_mainloop_signal(out->loop_, 0);
}

void PulseOutput::streamChanged(pa_stream* s, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (!PA_STREAM_IS_GOOD(out->pa_->pa_stream_get_state(s)))
        out->markLost();
    out->pa_->pa_threaded_mainloop_signal(out->loop_, 0);
}

void PulseOutput::timedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    out->timedOut_ = true;
    out->pa_->pa_threaded_mainloop_signal(out->loop_, 0);
}

void PulseOutput::underflowed(pa_stream*, void* self)
{
    static_cast<PulseOutput*>(self)->underflows_.fetch_add(1, std::memory_order_relaxed);
}

void PulseOutput::writable(pa_stream* s, size_t bytes, void* self)
{
    static_cast<PulseOutput*>(self)->fill(s, bytes);
}

void PulseOutput::resumed(pa_mainloop_api*, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (out->isLost() || !out->stream_)
        return;
    const std::size_t bytes = out->pa_->pa_stream_writable_size(out->stream_);
    if (bytes != std::size_t(-1))
        out->fill(out->stream_, bytes);
}

void PulseOutput::fill(pa_stream* s, size_t bytes) noexcept
{
    // The server asks for what it needs to keep its buffer full; libpulse
    // hands out its own memory for it, so nothing here allocates or waits.
    std::size_t frames = bytes / FrameBytes;
    while (frames > 0 && !corked_) {
        void* data = nullptr;
        std::size_t size = std::min<std::size_t>(frames, std::size_t(period_)) * FrameBytes;
        if (pa_->pa_stream_begin_write(s, &data, &size) < 0 || !data || size < FrameBytes)
            return;
        const int n = int(std::min<std::size_t>(size / FrameBytes, std::size_t(period_)));
        sequencer_.render(left_.data(), right_.data(), n);
        auto* dst = static_cast<float*>(data);
        for (int i = 0; i < n; ++i) {
            dst[2 * i] = left_[std::size_t(i)];
            dst[2 * i + 1] = right_[std::size_t(i)];
        }
        if (pa_->pa_stream_write(s, data, std::size_t(n) * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        frames -= std::size_t(n);

        // At rest once the song has stopped and the last note has died away.
        if (rest_.rendered(left_.data(), right_.data(), n, sequencer_.rendersSong())) {
            corked_ = true;
            drop(pa_->pa_stream_cork(s, 1, nullptr, nullptr));
            resting_.store(true, std::memory_order_release);
        }
    }
}

void PulseOutput::wake()
{
    pa_->pa_threaded_mainloop_lock(loop_);
    rest_.restart();
    if (corked_ && !isLost()) {
        // What the server still holds is silence from before the rest.
        corked_ = false;
        resting_.store(false, std::memory_order_release);
        drop(pa_->pa_stream_flush(stream_, nullptr, nullptr));
        drop(pa_->pa_stream_cork(stream_, 0, nullptr, nullptr));
        // The server's request for data may have come while the stream was
        // paused and been passed over; answer it on libpulse's thread.
        pa_->pa_mainloop_api_once(pa_->pa_threaded_mainloop_get_api(loop_), &PulseOutput::resumed, this);
    }
    pa_->pa_threaded_mainloop_unlock(loop_);
}
