/*
 * Loads the FluidSynth library at run time and fills a table with its functions. open() does the
 * loading and either returns a table with no null entry or throws; get() calls it once for the
 * whole program and keeps the outcome, table or error text, for later callers.
 */
#include "playback/FluidApi.h"

#include <QCoreApplication>
#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <variant>

namespace {

std::string lastDlError()
{
    // Reading the message also clears it, so ask once per failure.
    const char* e = ::dlerror();
    return e ? std::string(e) : std::string("unknown error");
}

} // namespace

FluidApi FluidApi::open(const char* library)
{
    ::dlerror();  // a stale message must not be mistaken for ours
    // RTLD_NOW binds the library's own undefined functions here, so a broken installation fails at
    // this call and not later in the middle of playing.
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(QCoreApplication::translate("FluidApi", "Cannot load the FluidSynth library %1 (%2); "
                                                                   "install the package libfluidsynth3")
                                     .arg(QString::fromLocal8Bit(library), QString::fromStdString(lastDlError()))
                                     .toStdString());
    FluidApi api;
    const char* missing = nullptr;
// Once a name is missing the remaining lookups are skipped, so the error names the first one in
// list order.
#define VORELLE_FLUID_RESOLVE(name)                                                  \
    if (!missing) {                                                                  \
        api.name = reinterpret_cast<decltype(api.name)>(::dlsym(handle, #name));     \
        if (!api.name)                                                               \
            missing = #name;                                                         \
    }
    VORELLE_FLUID_FUNCTIONS(VORELLE_FLUID_RESOLVE)
#undef VORELLE_FLUID_RESOLVE
    if (missing) {
        ::dlclose(handle);
        throw std::runtime_error(QCoreApplication::translate("FluidApi", "The FluidSynth library %1 has no function "
                                                                       "%2; FluidSynth 2.3 or newer is needed")
                                     .arg(QString::fromLocal8Bit(library), QString::fromLatin1(missing))
                                     .toStdString());
    }
    return api;
}

const FluidApi& FluidApi::get()
{
    // Opened once, by whichever thread asks first; a failure is kept too, so
    // that every caller gets the same error without trying again.
    static const std::variant<FluidApi, std::string> loaded = []() -> std::variant<FluidApi, std::string> {
        // An exception leaving the initializer would count as no initialization, and the next
        // caller would open the library again.
        try {
            return open(DefaultLibrary);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    }();
    if (const auto* error = std::get_if<std::string>(&loaded))
        throw std::runtime_error(*error);
    return std::get<FluidApi>(loaded);
}
