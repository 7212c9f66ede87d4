#pragma once

#include <QByteArrayList>

// What the program hands the toolkit when it starts. The program reads no
// command line and no environment of its own, and the window scales itself
// with its size, so the toolkit gets the program's name as its only argument
// (no "-reverse", "-style", "-geometry" ...) and none of the environment's
// scaling settings: one window pixel is one screen pixel whatever they say.
// The platform plugin is still the environment's choice (X11, Wayland, or
// offscreen for tests).
class ToolkitStart {
public:
    // Keeps the argument list alive for the application object, which holds
    // on to it.
    explicit ToolkitStart(const char* programName);
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

    int& argc() { return argc_; }
    char** argv() { return argv_; }

    // The variables through which the toolkit would scale the window or its
    // fonts.
    static const QByteArrayList& scalingVariables();
    // Removes them from this process's environment and turns the scaling for
    // the screen's pixel density off. Call before the application object is
    // created.
    static void neutraliseScaling();

private:
    QByteArray name_;
    int argc_ = 1;
    char* argv_[2] = {};
};
