/*
 * Sends key and button events to an X server through XCB and the XTEST extension. The constructor
 * connects and copies the keyboard map, in which press() looks up the keycode for each keysym.
 * Events are queued by fake(), and press() and click() end with sync(), which waits for the
 * server. The map is read only once, so a layout changed later goes unnoticed.
 */
#include "FakeInput.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {
// XCB allocates replies with malloc and leaves the caller to free them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
}  // namespace

FakeInput::FakeInput()
{
    c_ = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure, and even a failed connection has to be
    // disconnected. The destructor does not run when a constructor throws, so each failure below
    // disconnects first.
    if (xcb_connection_has_error(c_)) {
        xcb_disconnect(c_);
        throw std::runtime_error("cannot connect to the X display (is DISPLAY set?)");
    }
    std::unique_ptr<xcb_test_get_version_reply_t, FreeDeleter> version(
        xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 2), nullptr));
    if (!version) {
        xcb_disconnect(c_);
        throw std::runtime_error("the X server has no XTEST extension");
    }
    const xcb_setup_t* setup = xcb_get_setup(c_);
    minKeycode_ = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeDeleter> map(xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!map) {
        xcb_disconnect(c_);
        throw std::runtime_error("cannot read the keyboard map");
    }
    perKeycode_ = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    // Copied because the reply that owns the symbols is freed when the constructor ends.
    keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
}

FakeInput::~FakeInput() { xcb_disconnect(c_); }

// The map is flat, with perKeycode_ symbols for each key. With a lowest keycode of 8 and 7 symbols
// per key, a match at index 210 gives 8 + 210 / 7 = 38. The first match wins, and the test for
// zero keeps the loop from standing still.
std::uint8_t FakeInput::keycode(std::uint32_t keysym) const
{
    // The unshifted symbol of each key.
    for (std::size_t i = 0; perKeycode_ > 0 && i < keysyms_.size(); i += std::size_t(perKeycode_))
        if (keysyms_[i] == keysym)
            return std::uint8_t(minKeycode_ + i / std::size_t(perKeycode_));
    throw std::runtime_error("no key on this keyboard gives keysym " + std::to_string(keysym));
}

// Only queues the event; the caller must sync afterwards.
void FakeInput::fake(std::uint8_t type, std::uint8_t code, int x, int y)
{
    xcb_test_fake_input(c_, type, code, XCB_CURRENT_TIME, XCB_NONE, std::int16_t(x), std::int16_t(y), 0);
}

void FakeInput::sync(const char* what)
{
    // A round trip: the server has taken the events before we go on.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    if (xcb_connection_has_error(c_))
        throw std::runtime_error(std::string("X connection lost while ") + what);
}

void FakeInput::focus(WindowId w)
{
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
    xcb_flush(c_);
}

bool FakeInput::isPopup(WindowId w)
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, FreeDeleter> a(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
    // No reply, as for a window already gone, counts as no popup.
    return a && a->override_redirect;
}

void FakeInput::press(std::uint32_t keysym, const std::vector<std::uint32_t>& modifiers)
{
    for (std::uint32_t m : modifiers)
        fake(XCB_KEY_PRESS, keycode(m));
    fake(XCB_KEY_PRESS, keycode(keysym));
    fake(XCB_KEY_RELEASE, keycode(keysym));
    // Released in reverse: Ctrl, Alt and a key go down, then the key, Alt and Ctrl come up.
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        fake(XCB_KEY_RELEASE, keycode(*m));
    sync("typing");
}

void FakeInput::click(int x, int y)
{
    // Motion on the root window (the none window of fake_input), then the
    // left button.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    // Detail 0 makes the coordinates absolute. The button events carry no position of their own,
    // so the motion must come first.
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(x), std::int16_t(y), 0);
    fake(XCB_BUTTON_PRESS, 1);
    fake(XCB_BUTTON_RELEASE, 1);
    sync("clicking");
}

void FakeInput::type(const QString& text)
{
    for (const QChar ch : text) {
        // These characters have keysyms equal to their character codes ('a' is 0x61 in both), so
        // the code is passed on unchanged. Characters before a refused one have already been
        // typed.
        if (!(ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) && !ch.isDigit())
            throw std::invalid_argument("FakeInput types lower-case letters and digits only");
        press(ch.unicode());
    }
}
