/*
 * Measures rendered float audio and saves it as a WAV file. The writer builds the whole file in
 * memory through two little-endian helpers, then passes it to CheckedFile in one call. The frame
 * count is the left channel's length, so the right channel must hold at least as many samples.
 */
#include "playback/AudioBuffer.h"

#include "files/CheckedFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

float AudioBuffer::peak() const
{
    float p = 0.0f;
    for (float s : left)
        p = std::max(p, std::fabs(s));
    for (float s : right)
        p = std::max(p, std::fabs(s));
    return p;
}

double AudioBuffer::peakDbfs() const
{
    const float p = peak();
    // Silence is split off because log10(0) has no finite value; a peak of 0.5 gives about -6.02.
    return p > 0.0f ? 20.0 * std::log10(double(p)) : -std::numeric_limits<double>::infinity();
}

std::int64_t AudioBuffer::firstFrameAbove(float threshold, std::int64_t from) const
{
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < frames(); ++i) {
        if (std::fabs(left[std::size_t(i)]) > threshold || std::fabs(right[std::size_t(i)]) > threshold)
            return i;
    }
    return -1;
}

namespace {

char* put16(char* p, unsigned v)
{
    *p++ = char(v & 0xFF);
    *p++ = char((v >> 8) & 0xFF);
    return p;
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
char* put32(char* p, std::uint32_t v)
{
    return put16(put16(p, v & 0xFFFF), v >> 16);
}

} // namespace

void AudioBuffer::writeWav(const QString& path) const
{
    const std::uint32_t dataBytes = std::uint32_t(frames()) * 4;
    QByteArray b(qsizetype(44) + dataBytes, Qt::Uninitialized);
    char* p = b.data();
    p = std::copy_n("RIFF", 4, p);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    p = put32(p, 36 + dataBytes);
    p = std::copy_n("WAVEfmt ", 8, p);
    p = put32(p, 16);
    p = put16(p, 1);                          // PCM
    p = put16(p, 2);                          // stereo
    p = put32(p, std::uint32_t(sampleRate));
    p = put32(p, std::uint32_t(sampleRate) * 4);
    p = put16(p, 4);
    p = put16(p, 16);
    p = std::copy_n("data", 4, p);
    p = put32(p, dataBytes);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Clamping first keeps the result within 16 bits; -1.0 becomes -32767, stored as 0x8001.
        p = put16(p, unsigned(std::lround(std::clamp(left[i], -1.0f, 1.0f) * 32767.0f)) & 0xFFFF);
        p = put16(p, unsigned(std::lround(std::clamp(right[i], -1.0f, 1.0f) * 32767.0f)) & 0xFFFF);
    }
    CheckedFile::replace(path, b);
}
