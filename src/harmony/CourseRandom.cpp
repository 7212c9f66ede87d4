#include "harmony/CourseRandom.h"

#include <stdexcept>

int CourseRandom::uniform(int lo, int hi)
{
    if (hi < lo)
        throw std::invalid_argument("empty range");
    const std::uint32_t span = std::uint32_t(std::int64_t(hi) - lo) + 1u;  // 0 means all 2^32 values
    std::uint32_t draw = std::uint32_t(engine_());
    if (span != 0) {
        // Accept only draws below the largest multiple of span.
        const std::uint32_t limit = std::uint32_t(0x100000000ull - (0x100000000ull % span));
        while (limit != 0 && draw >= limit)
            draw = std::uint32_t(engine_());
        draw %= span;
    }
    return int(std::int64_t(lo) + draw);
}
