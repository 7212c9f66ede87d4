#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct xcb_connection_t;
struct xcb_screen_t;

// A small X client that looks at another program's windows from outside,
// as a person at the screen would: it lists the top-level windows with their
// titles, waits for one to be mapped, resizes it, grabs its picture and asks
// it to close as a window manager would. Made for a bare X server (Xvfb
// without a window manager), where a client's top-level windows are direct
// children of the root and configure requests take effect as asked.
class XSession {
public:
    using Clock = std::chrono::steady_clock;
    using WindowId = std::uint32_t;

    struct TopLevel {
        WindowId id = 0;
        QString title;
        bool viewable = false;
        QRect geometry;
    };

    // Connects to the display named by DISPLAY; throws std::runtime_error
    // when there is none.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    QRect screenRect() const;
    std::vector<TopLevel> topLevels();
    QRect geometry(WindowId w);
    QString title(WindowId w);
    // The atoms named in the window's _NET_WM_STATE, e.g.
    // "_NET_WM_STATE_MAXIMIZED_VERT".
    QStringList netWmState(WindowId w);
    // The largest size the window lets a window manager give it
    // (WM_NORMAL_HINTS); nothing when it sets none.
    std::optional<QSize> maximumSizeHint(WindowId w);

    // From now on, remembers every top-level window that gets mapped; call
    // before starting the program to be timed, so no map can be missed.
    void watchMaps();
    // The next top-level window mapped since watchMaps() whose title the
    // predicate accepts (windows mapped before are looked at first), or
    // nothing at the deadline. Each mapped window is reported once.
    std::optional<WindowId> waitForMap(const std::function<bool(const QString&)>& accept,
                                       Clock::time_point deadline);

    // Moves the window to the top-left corner with the given outer size.
    void resize(WindowId w, QSize size);
    // The window's picture as it stands on the screen.
    QImage grab(WindowId w);
    // Gives the window the keyboard focus, as a window manager does when the
    // user picks it.
    void focus(WindowId w);
    // Presses and releases a key through the XTEST extension, as from the
    // keyboard: it goes to the window that has the focus. `keysym` is an X
    // keysym (0xff09 Tab); with shift, Shift is held around it.
    void typeKey(std::uint32_t keysym, bool shift = false);
    // The same with modifier keys held around it, given by their keysyms
    // (0xffe3 Control_L, 0xffe1 Shift_L), pressed in order.
    void typeChord(const std::vector<std::uint32_t>& modifiers, std::uint32_t keysym);
    // Moves the pointer to a point of the window and clicks the left button.
    void click(WindowId w, QPoint at);

    // WM_DELETE_WINDOW, what a window manager sends when the user closes it.
    void requestClose(WindowId w);

private:
    std::uint32_t atom(const char* name);
    std::uint8_t keycode(std::uint32_t keysym);
    void fake(std::uint8_t type, std::uint8_t detail, WindowId root = 0, QPoint at = {});
    void check(const char* what);

    xcb_connection_t* c_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    std::vector<WindowId> mapped_;  // maps seen and not yet reported
};
