/*
 * Pulls audio from the sequencer block by block on the caller's thread, into its own scratch
 * buffers or the end of a capture, and feeds each block to the rest watch, whose verdict stands
 * until the next block or wake().
 */
#include "playback/ManualOutput.h"

#include "playback/Sequencer.h"

#include <algorithm>

ManualOutput::ManualOutput(Sequencer& sequencer, int sampleRate)
    : sequencer_(sequencer)
    , rate_(sampleRate)
    , left_(BlockFrames)
    , right_(BlockFrames)
    , rest_(sampleRate)
{
}

void ManualOutput::wake()
{
    rest_.restart();
    resting_ = false;
}

void ManualOutput::render(std::int64_t frames, AudioBuffer* capture)
{
    if (capture)
        capture->sampleRate = rate_;
    while (frames > 0) {
        const int n = int(std::min<std::int64_t>(frames, BlockFrames));
        float* left = left_.data();
        float* right = right_.data();
        if (capture) {
            // Rendered straight into the capture, which grows geometrically.
            const std::size_t at = capture->left.size();
            capture->left.resize(at + std::size_t(n));
            capture->right.resize(at + std::size_t(n));
            // Taken only after the resizes, since growing a vector may move its samples.
            left = capture->left.data() + at;
            right = capture->right.data() + at;
        }
        sequencer_.render(left, right, n);
        resting_ = rest_.rendered(left, right, n, sequencer_.rendersSong());
        frames -= n;
        rendered_ += n;
    }
}
