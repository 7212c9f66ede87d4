#pragma once

// Timestamps of the steps between launch and the first sound, for the
// launch-to-first-sound benchmark. Off unless the log category
// vorelle.startup.timing is turned on for info messages
// (QT_LOGGING_RULES="vorelle.startup.timing.info=true"); then each step is
// printed as "vorelle.startup.timing: <step> at <ms>", in milliseconds of
// the system's monotonic clock, which the benchmark shares.
namespace LoadTrace {

bool enabled();
// Any thread but the audio thread.
void mark(const char* step);

// The first audible block, noted on the audio thread (one atomic store, no
// lock) by a render tap; printed by reportFirstSound(), off the audio thread.
void firstSoundTap(void* context, const float* left, const float* right, int frames);
void reportFirstSound();

} // namespace LoadTrace
