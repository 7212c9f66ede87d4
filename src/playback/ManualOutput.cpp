/*
 * Pulls audio from the sequencer in blocks whenever the caller asks, so playback time moves only
 * with those calls. Without a capture, each block overwrites the same two scratch buffers.
 */
#include "playback/ManualOutput.h"

#include "playback/Sequencer.h"

#include <algorithm>

ManualOutput::ManualOutput(Sequencer& sequencer, int sampleRate)
    : sequencer_(sequencer)
    , rate_(sampleRate)
    , left_(BlockFrames)
    , right_(BlockFrames)
{
}

void ManualOutput::render(std::int64_t frames, AudioBuffer* capture)
{
    if (capture)
        capture->sampleRate = rate_;
    while (frames > 0) {
        const int n = int(std::min<std::int64_t>(frames, BlockFrames));
        if (capture) {
            // Rendered straight into the capture, which grows geometrically.
            const std::size_t at = capture->left.size();
            // Resizing may move the storage, so the write pointers are taken afterwards, at the
            // old size.
            capture->left.resize(at + std::size_t(n));
            capture->right.resize(at + std::size_t(n));
            sequencer_.render(capture->left.data() + at, capture->right.data() + at, n);
        } else {
            sequencer_.render(left_.data(), right_.data(), n);
        }
        frames -= n;
        rendered_ += n;
    }
}
