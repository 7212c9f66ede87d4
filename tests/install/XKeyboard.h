#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

// Types on the X display as a person at its keyboard would: key presses and
// releases through the XTEST extension, delivered by the server to the window
// that has the input focus. Without a window manager nobody gives a new
// window the focus, so focus() does what a window manager would.
class XKeyboard {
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
    XKeyboard();
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    void focus(WindowId w);
    // Presses the key with the modifiers held, then lets all go.
    void press(std::uint32_t keysym, const std::vector<std::uint32_t>& modifiers = {});
    // Lower-case letters and digits.
    void type(const QString& text);

private:
    std::uint8_t keycode(std::uint32_t keysym) const;
    void fake(std::uint8_t type, std::uint8_t code);

    xcb_connection_t* c_ = nullptr;
    std::uint8_t minKeycode_ = 0;
    int perKeycode_ = 0;
    std::vector<std::uint32_t> keysyms_;  // the server's keyboard map
};
