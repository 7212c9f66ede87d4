#pragma once

struct FluidApi;

// Routes FluidSynth's own messages into the "vorelle.playback.fluidsynth"
// logging category (off unless enabled), so that a missing sound server on
// a machine without audio does not print to the terminal.
namespace FluidLog {
void install(const FluidApi& fl);
}
