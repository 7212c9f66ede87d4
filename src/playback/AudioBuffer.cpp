#include "playback/AudioBuffer.h"

#include <QFile>
#include <QSaveFile>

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

void put16(QByteArray& b, unsigned v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

} // namespace

void AudioBuffer::writeWav(const QString& path) const
{
    const std::uint32_t dataBytes = std::uint32_t(frames()) * 4;
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF");
    put32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1);                          // PCM
    put16(b, 2);                          // stereo
    put32(b, std::uint32_t(sampleRate));
    put32(b, std::uint32_t(sampleRate) * 4);
    put16(b, 4);
    put16(b, 16);
    b.append("data");
    put32(b, dataBytes);
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (float s : {left[i], right[i]}) {
            const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
            put16(b, unsigned(v) & 0xFFFF);
        }
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\": %2").arg(path, f.errorString()).toStdString());
}
