#include "playback/FluidLog.h"

#include <QLoggingCategory>

#include <fluidsynth.h>

#include <mutex>

Q_LOGGING_CATEGORY(lcFluid, "vorelle.playback.fluidsynth", QtCriticalMsg)

namespace {

void forward(int level, const char* message, void*)
{
    if (level <= FLUID_ERR)
        qCWarning(lcFluid, "%s", message);
    else
        qCDebug(lcFluid, "%s", message);
}

} // namespace

void FluidLog::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, forward, nullptr);
    });
}
