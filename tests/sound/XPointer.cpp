/*
 * Holds one X connection for its lifetime and injects pointer events through it. The constructor
 * finds the root window of the display's default screen, to which click coordinates are relative,
 * and confirms XTEST before any click can be made.
 */
#include "XPointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <stdexcept>

XPointer::XPointer()
{
    int screen = 0;
    c_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(c_)) {
        // A failed connection is still an object to release, and the destructor does not run when
        // the constructor throws.
        xcb_disconnect(c_);
        throw std::runtime_error("cannot connect to the X display");
    }
    const xcb_setup_t* setup = xcb_get_setup(c_);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;
    xcb_test_get_version_reply_t* v = xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 1), nullptr);
    if (!v) {
        xcb_disconnect(c_);
        throw std::runtime_error("the X display has no XTEST extension");
    }
    std::free(v);
}

XPointer::~XPointer()
{
    xcb_disconnect(c_);
}

void XPointer::click(QPoint p)
{
    // A detail of 0 makes the motion absolute; it must precede the press, which lands wherever the
    // pointer is.
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(p.x()), std::int16_t(p.y()), 0);
    xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip: the server has handled the requests when it answers.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}
