#pragma once

// Only FluidSynth's declarations: the library itself is opened at run time,
// on the playback engine's loading thread, so that the forty-odd libraries
// it brings (sound servers, sample-file codecs, SDL, glib) are not loaded
// while the window is being built.
#include <fluidsynth.h>

// Every FluidSynth function the playback code calls.
#define VORELLE_FLUID_FUNCTIONS(X)     \
    X(fluid_set_log_function)          \
    X(new_fluid_settings)              \
    X(delete_fluid_settings)           \
    X(fluid_settings_setnum)           \
    X(fluid_settings_setint)           \
    X(fluid_settings_setstr)           \
    X(new_fluid_synth)                 \
    X(delete_fluid_synth)              \
    X(fluid_synth_sfload)              \
    X(fluid_synth_get_cc)              \
    X(fluid_synth_cc)                  \
    X(fluid_synth_program_change)      \
    X(fluid_synth_unset_program)       \
    X(fluid_synth_noteon)              \
    X(fluid_synth_noteoff)             \
    X(fluid_synth_key_pressure)        \
    X(fluid_synth_channel_pressure)    \
    X(fluid_synth_pitch_bend)          \
    X(fluid_synth_all_notes_off)       \
    X(fluid_synth_all_sounds_off)      \
    X(fluid_synth_write_float)         \
    X(fluid_synth_get_active_voice_count) \
    X(new_fluid_audio_driver2)         \
    X(delete_fluid_audio_driver)

// The FluidSynth library opened with dlopen, one pointer per function, each
// named after the function. Calls through the table are plain indirect calls,
// so the audio callback may use them as it would the functions themselves.
struct FluidApi {
    static constexpr const char* DefaultLibrary = "libfluidsynth.so.3";

    // The program's table, opening DefaultLibrary on the first call (from
    // any thread, once; later calls return at once). Throws
    // std::runtime_error, on this and every later call, when the library
    // cannot be opened or lacks a function.
    static const FluidApi& get();

    // Opens the named library and resolves every function; throws
    // std::runtime_error naming the library and what failed. A library that
    // was opened stays loaded for the rest of the process.
    static FluidApi open(const char* library);

#define VORELLE_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    VORELLE_FLUID_FUNCTIONS(VORELLE_FLUID_POINTER)
#undef VORELLE_FLUID_POINTER
};
