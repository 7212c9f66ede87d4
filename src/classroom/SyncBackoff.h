#pragma once

#include <functional>

// How long the sync waits before trying the server again: twice as long
// after each failure in a row, from `first` up to `most`, with a random
// part (up to a quarter less) so that a lab's PCs that lost the server
// together do not all come back in the same second.
class SyncBackoff {
public:
    // `random` gives a number in [0, 1); none: no random part.
    SyncBackoff(int firstMs, int mostMs, std::function<double()> random = {});

    // The wait after one more failure.
    int failed();
    void succeeded() { failures_ = 0; }
    int failures() const { return failures_; }

private:
    int first_;
    int most_;
    std::function<double()> random_;
    int failures_ = 0;
};
