#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// The generator's random source. The engine's output sequence is fixed by
// the standard, but the standard distributions and std::shuffle are not,
// so the draws are made here to give the same course on every library.
class CourseRandom {
public:
    explicit CourseRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in lo..hi (both included), by rejection: no modulo bias.
    int uniform(int lo, int hi);

    // Fisher-Yates with uniform() draws.
    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (size_t n = items.size(); n > 1; --n) {
            const size_t j = size_t(uniform(0, int(n) - 1));
            // Unqualified after the using-declaration: the swap for T is
            // found where T is known (std::array's lives in <array>), not
            // only among those declared before this header.
            using std::swap;
            swap(items[n - 1], items[j]);
        }
    }

private:
    std::mt19937 engine_;
};
