/*
 * Resolves the libpulse function table in one pass, all or nothing; both public functions read the
 * same kept result, so either may trigger the opening.
 */
#include "playback/PulseApi.h"

#include <dlfcn.h>

#include <string>

namespace {

struct Loaded {
    PulseApi api;
    bool ok = false;
    std::string error;
};

Loaded load()
{
    Loaded l;
    ::dlerror();  // a stale message must not be mistaken for ours
    void* handle = ::dlopen(PulseApi::DefaultLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = ::dlerror();
        l.error = std::string("cannot load ") + PulseApi::DefaultLibrary + " (" + (e ? e : "unknown error") + ")";
        return l;
    }
#define VORELLE_PULSE_RESOLVE(name)                                                    \
    if (l.error.empty()) {                                                             \
        l.api.name = reinterpret_cast<decltype(l.api.name)>(::dlsym(handle, #name));   \
        if (!l.api.name)                                                               \
            l.error = std::string(PulseApi::DefaultLibrary) + " has no function " #name; \
    }
    // The first missing function ends the lookups, so the error names that one.
    VORELLE_PULSE_FUNCTIONS(VORELLE_PULSE_RESOLVE)
#undef VORELLE_PULSE_RESOLVE
    if (!l.error.empty()) {
        ::dlclose(handle);
        // Pointers already resolved may dangle now; ok stays false, so get() never hands them out.
        return l;
    }
    // The handle stays open, since the pointers need the library mapped.
    l.ok = true;
    return l;
}

const Loaded& loaded()
{
    // Opened once, by whichever thread asks first; a failure is kept too.
    static const Loaded l = load();
    return l;
}

} // namespace

const PulseApi* PulseApi::get()
{
    return loaded().ok ? &loaded().api : nullptr;
}

const char* PulseApi::loadError()
{
    // Points into the static result, so callers need not copy it; empty after a success.
    return loaded().error.c_str();
}
