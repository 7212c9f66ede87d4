#pragma once

#include <QPoint>

struct xcb_connection_t;

// Moves the X server's pointer and clicks with it through the XTEST
// extension, so the press reaches the program as a person's would.
class XPointer {
public:
    // Connects to DISPLAY; throws std::runtime_error when there is no
    // display or it lacks XTEST.
    XPointer();
    ~XPointer();
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    // A left click at the point of the screen; returns once the server has
    // taken the events.
    void click(QPoint screen);

private:
    xcb_connection_t* c_ = nullptr;
    unsigned root_ = 0;
};
