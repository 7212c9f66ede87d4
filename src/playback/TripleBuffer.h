#pragma once

#include <atomic>

// Hands the latest value from one writer thread to one reader thread
// without locks or waiting: the writer fills a spare slot and swaps it in,
// the reader swaps out the newest slot when one is waiting. Intermediate
// values the reader never saw are dropped, so T carries whole states.
template <typename T>
class TripleBuffer {
public:
    // Writer side.
    void write(const T& value)
    {
        slots_[back_] = value;
        back_ = middle_.exchange(back_ | Fresh, std::memory_order_acq_rel) & Index;
    }

    // Reader side: true and the newest value when one arrived since the
    // last call.
    bool read(T& out)
    {
        if (!(middle_.load(std::memory_order_acquire) & Fresh))
            return false;
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & Index;
        out = slots_[front_];
        return true;
    }

private:
    static constexpr int Index = 3;
    static constexpr int Fresh = 4;
    T slots_[3]{};
    int back_ = 0;                   // writer's own
    std::atomic<int> middle_{1};
    int front_ = 2;                  // reader's own
};
