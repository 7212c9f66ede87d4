#include "classroom/SyncBackoff.h"

#include <algorithm>

SyncBackoff::SyncBackoff(int firstMs, int mostMs, std::function<double()> random)
    : first_(std::max(1, firstMs)), most_(std::max(first_, mostMs)), random_(std::move(random))
{
}

int SyncBackoff::failed()
{
    // Doubling stops at the cap, so the count can grow without overflow.
    double wait = first_;
    for (int i = 0; i < failures_ && wait < most_; ++i)
        wait *= 2;
    ++failures_;
    wait = std::min<double>(wait, most_);
    if (random_)
        wait *= 1.0 - 0.25 * std::clamp(random_(), 0.0, 1.0);
    return std::max(1, int(wait));
}
