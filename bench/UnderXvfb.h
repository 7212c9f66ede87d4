#pragma once

// The benchmarks that watch the real program run on an X server of their
// own: main() starts again under xvfb-run (and a session bus, as a desktop
// has one), which the second start sees through displayReady().
namespace UnderXvfb {

bool displayReady();
// Replaces this process with itself under xvfb-run; returns only when that
// fails, with an exit code.
int restart(int argc, char** argv, const char* benchName);

}
