#pragma once

// Only PulseAudio's declarations: the client library is opened at run time,
// on the playback engine's loading thread, as FluidSynth is (FluidApi), so
// that it and what it brings (D-Bus, X11, sndfile) stay out of start-up.
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

// Every libpulse function the sound output calls.
#define VORELLE_PULSE_FUNCTIONS(X)        \
    X(pa_threaded_mainloop_new)           \
    X(pa_threaded_mainloop_free)          \
    X(pa_threaded_mainloop_start)         \
    X(pa_threaded_mainloop_stop)          \
    X(pa_threaded_mainloop_lock)          \
    X(pa_threaded_mainloop_unlock)        \
    X(pa_threaded_mainloop_wait)          \
    X(pa_threaded_mainloop_signal)        \
    X(pa_threaded_mainloop_get_api)       \
    X(pa_context_new)                     \
    X(pa_context_unref)                   \
    X(pa_context_connect)                 \
    X(pa_context_disconnect)              \
    X(pa_context_get_state)               \
    X(pa_context_errno)                   \
    X(pa_context_set_state_callback)      \
    X(pa_context_rttime_new)              \
    X(pa_rtclock_now)                     \
    X(pa_stream_new)                      \
    X(pa_stream_unref)                    \
    X(pa_stream_connect_playback)         \
    X(pa_stream_disconnect)               \
    X(pa_stream_get_state)                \
    X(pa_stream_set_state_callback)       \
    X(pa_stream_set_write_callback)       \
    X(pa_stream_set_underflow_callback)   \
    X(pa_stream_begin_write)              \
    X(pa_stream_write)                    \
    X(pa_stream_cork)                     \
    X(pa_stream_flush)                    \
    X(pa_stream_writable_size)            \
    X(pa_mainloop_api_once)               \
    X(pa_operation_unref)                 \
    X(pa_strerror)

// The PulseAudio client library opened with dlopen, one pointer per
// function, each named after the function.
struct PulseApi {
    static constexpr const char* DefaultLibrary = "libpulse.so.0";

    // The program's table, opening DefaultLibrary on the first call (from
    // any thread, once). Null when the library cannot be opened or lacks a
    // function; the reason is in loadError() then.
    static const PulseApi* get();
    static const char* loadError();

#define VORELLE_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    VORELLE_PULSE_FUNCTIONS(VORELLE_PULSE_POINTER)
#undef VORELLE_PULSE_POINTER
};
