/*
 * Builds a check's id in a 16-byte array, time in front and kernel random bytes behind, then
 * writes it as hex with dashes.
 */
#include "classroom/CheckId.h"

#include <QDateTime>

#include <array>
#include <cerrno>
#include <sys/random.h>

std::optional<QByteArray> CheckId::make()
{
    return make(QDateTime::currentMSecsSinceEpoch());
}

std::optional<QByteArray> CheckId::make(std::int64_t ms)
{
    std::array<unsigned char, 16> b{};
    ssize_t got = 0;
    do {
        got = getrandom(b.data() + 6, 10, 0);
    } while (got < 0 && errno == EINTR);
    if (got != 10 || ms < 0)
        return std::nullopt;
    // Highest byte first, which is what makes the ids sort by time: i = 0 shifts by 40 bits, i = 5
    // by 0.
    for (int i = 0; i < 6; ++i)
        b[size_t(i)] = static_cast<unsigned char>(std::uint64_t(ms) >> (8 * (5 - i)));
    b[6] = static_cast<unsigned char>(0x70 | (b[6] & 0x0f));  // version 7
    b[8] = static_cast<unsigned char>(0x80 | (b[8] & 0x3f));  // the RFC's variant
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(b.data()), 16).toHex();
    return hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20);
}
