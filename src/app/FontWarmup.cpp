#include "app/FontWarmup.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontWarmup::FontWarmup()
{
    try {
        // The configuration is process-wide: the toolkit's own FcInit()
        // later finds it loaded and returns at once.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the toolkit reads the configuration when it first needs it.
    }
}

FontWarmup::~FontWarmup() { finish(); }

void FontWarmup::finish()
{
    if (thread_.joinable())
        thread_.join();
}
