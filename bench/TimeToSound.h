#pragma once

#include <functional>
#include <memory>
#include <vector>

class MonitorRecorder;
class PlaybackEngine;

// Press-to-sound timing through a sound server's monitor: each press starts
// from rest (the engine's stream paused) and is timed to the first audible
// block the engine renders and to the first sound at the monitor.
namespace TimeToSound {

// An engine on the sound server that PULSE_SERVER names, loaded; null
// (with the reason printed) when it plays elsewhere.
std::shared_ptr<PlaybackEngine> serverEngine();

struct Times {
    std::vector<double> rendered;  // ms, press -> first audible block rendered
    std::vector<double> heard;     // ms, press -> first sound at the monitor
    int missed = 0;                // presses not heard within 3 s
    bool stuck = false;            // the stream did not come to rest
};

// `toRest` stops whatever sounds; `press` (with the press's number) starts
// a sound and returns once the program has handled the press.
Times measure(PlaybackEngine& engine, const MonitorRecorder& recorder, int presses,
              const std::function<void()>& toRest, const std::function<void(int)>& press);

// One line: median, max and min in ms and how many `unit`s.
void print(const char* what, std::vector<double> v, const char* unit = "presses");

}
