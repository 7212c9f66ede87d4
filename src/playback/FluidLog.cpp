/*
 * Registers one forwarding function for FluidSynth's five log levels, once per process, however
 * many times installation is requested.
 */
#include "playback/FluidLog.h"

#include "playback/FluidApi.h"

#include <QLoggingCategory>

#include <mutex>

Q_LOGGING_CATEGORY(lcFluid, "vorelle.playback.fluidsynth", QtCriticalMsg)

namespace {

void forward(int level, const char* message, void*)
{
    // Lower numbers are more severe, so this branch takes FLUID_PANIC and FLUID_ERR.
    if (level <= FLUID_ERR)
        qCWarning(lcFluid, "%s", message);
    else
        qCDebug(lcFluid, "%s", message);
}

} // namespace

void FluidLog::install(const FluidApi& fl)
{
    static std::once_flag once;
    std::call_once(once, [&fl] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fl.fluid_set_log_function(level, forward, nullptr);
    });
}
