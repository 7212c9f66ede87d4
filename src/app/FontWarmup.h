#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's files and caches) on
// a thread of its own while the toolkit starts, so that the window's first
// text finds it loaded rather than reading it on the window's thread.
// finish() waits for it; call it before any widget exists, so that the
// toolkit never reads the configuration a second time alongside.
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void finish();

private:
    std::thread thread_;
};
