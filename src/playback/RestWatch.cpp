/*
 * Tracks each block's peak and counts frames of unbroken quiet; at 48000 Hz the answer turns true
 * after 9600 such frames.
 */
#include "playback/RestWatch.h"

#include <algorithm>
#include <cmath>

bool RestWatch::rendered(const float* left, const float* right, int frames, bool rendersSong) noexcept
{
    float peak = 0;
    for (int i = 0; i < frames; ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    quietFrames_ = (rendersSong || peak >= RestLevel) ? 0 : quietFrames_ + frames;
    return quietFrames_ >= restFrames_;
}
