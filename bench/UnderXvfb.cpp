#include "UnderXvfb.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr const char* kReady = "VORELLE_BENCH_DISPLAY_READY";
}

bool UnderXvfb::displayReady() { return std::getenv(kReady) != nullptr; }

int UnderXvfb::restart(int argc, char** argv, const char* benchName)
{
    // A desktop has a session bus, which Qt asks at start-up whether a
    // screen reader runs; without one, the library spends its time trying
    // to launch a bus. Give the programs one, as a desktop does.
    std::vector<char*> args;
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") && ::access("/usr/bin/dbus-run-session", X_OK) == 0) {
        args.push_back(const_cast<char*>("dbus-run-session"));
        args.push_back(const_cast<char*>("--"));
    }
    for (const char* a : {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp"})
        args.push_back(const_cast<char*>(a));
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 2;
    self[n] = '\0';
    args.push_back(self);
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::setenv(kReady, "1", 1);
    ::execvp(args[0], args.data());
    std::perror((std::string(benchName) + ": cannot run xvfb-run (package xvfb)").c_str());
    return 2;
}
