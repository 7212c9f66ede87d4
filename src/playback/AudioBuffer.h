#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Rendered stereo audio, one float vector per channel.
struct AudioBuffer {
    int sampleRate = 44100;
    std::vector<float> left;
    std::vector<float> right;

    std::int64_t frames() const { return std::int64_t(left.size()); }
    // Largest absolute sample of either channel.
    float peak() const;
    // 20*log10(peak), -inf for silence.
    double peakDbfs() const;
    // First frame at or after `from` whose sample exceeds the threshold in
    // either channel; -1 when there is none.
    std::int64_t firstFrameAbove(float threshold, std::int64_t from = 0) const;

    // 16-bit PCM WAV; throws std::runtime_error naming the file on failure.
    void writeWav(const QString& path) const;
};
