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
    if (capture) {
        capture->sampleRate = rate_;
        capture->left.reserve(capture->left.size() + std::size_t(std::max<std::int64_t>(frames, 0)));
        capture->right.reserve(capture->right.size() + std::size_t(std::max<std::int64_t>(frames, 0)));
    }
    while (frames > 0) {
        const int n = int(std::min<std::int64_t>(frames, BlockFrames));
        sequencer_.render(left_.data(), right_.data(), n);
        if (capture) {
            capture->left.insert(capture->left.end(), left_.begin(), left_.begin() + n);
            capture->right.insert(capture->right.end(), right_.begin(), right_.begin() + n);
        }
        frames -= n;
        rendered_ += n;
    }
}
