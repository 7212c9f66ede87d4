#pragma once

#include "AtspiEvents.h"
#include "AtspiNode.h"
#include "ChildProcess.h"

#include <chrono>
#include <functional>
#include <thread>

// Waits until `done` is satisfied by the program seen over the bus, with
// `app` found once the program has registered and `boxes` run on every
// turn (to answer or close a box that stands in the way). False when the
// limit passes or the program ends first.
inline bool waitForProgram(ChildProcess& proc, AtspiEvents& events, AtspiNode& app,
                           const std::function<void()>& boxes, const std::function<bool()>& done,
                           std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline && proc.running()) {
        events.pump();
        if (app.isNull())
            app = AtspiNode::application(proc.pid());
        if (!app.isNull()) {
            boxes();
            if (done())
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
