#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

// Types and clicks on the X display as a person at its keyboard and mouse
// would: key and button presses through the XTEST extension, which the server
// delivers as real input (keys to the window that has the input focus).
// Without a window manager nobody gives a new window the focus, so focus()
// does what a window manager would.
class FakeInput {
public:
    using WindowId = std::uint32_t;
    // X keysyms of the keys used (letters and digits are their ASCII codes).
    enum Key : std::uint32_t {
        Return = 0xff0d,
        Escape = 0xff1b,
        Right = 0xff53,
        Down = 0xff54,
        ControlL = 0xffe3,
        AltL = 0xffe9,
    };

    // Connects to the display named by DISPLAY; throws std::runtime_error
    // when there is none or it lacks XTEST.
    FakeInput();
    ~FakeInput();
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    void focus(WindowId w);
    // Whether the window is a menu or another popup that places itself
    // (override-redirect): Qt titles those with the application's name too.
    bool isPopup(WindowId w);
    // Presses the key with the modifiers held, then lets all go.
    void press(std::uint32_t keysym, const std::vector<std::uint32_t>& modifiers = {});
    // Lower-case letters and digits.
    void type(const QString& text);
    // Moves the pointer to the point of the screen and clicks the left button.
    void click(int x, int y);

private:
    std::uint8_t keycode(std::uint32_t keysym) const;
    void fake(std::uint8_t type, std::uint8_t code, int x = 0, int y = 0);
    void sync(const char* what);

    xcb_connection_t* c_ = nullptr;
    std::uint8_t minKeycode_ = 0;
    int perKeycode_ = 0;
    std::vector<std::uint32_t> keysyms_;  // the server's keyboard map
};
