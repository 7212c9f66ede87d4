/*
 * Queries and drives another program's windows over one XCB connection. Queries block for the
 * server's reply; a missing reply becomes an empty result, or an exception where the work cannot
 * go on. The connection, its screen and the list of maps not yet reported are the state kept
 * between calls. watchMaps() has to run before waitForMap(), which otherwise receives no map
 * events. Key presses go through keycode() and then fake(), while clicks use fake() directly.
 */
#include "XSession.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace {

// xcb hands out replies and events allocated with malloc.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
// Also holds events and errors. A null pointer is fine, since unique_ptr then skips the deleter.
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

QString propertyText(xcb_get_property_reply_t* r)
{
    // A property the window does not have comes back with format 0, so it ends here as an empty
    // string.
    if (!r || r->format != 8)
        return {};
    const int n = xcb_get_property_value_length(r);
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)), n);
}

}  // namespace

XSession::XSession()
{
    int screenNumber = 0;
    c_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect reports failure through the connection object, which still has to be released.
    // The destructor does not run when a constructor throws, so that happens here.
    if (xcb_connection_has_error(c_)) {
        xcb_disconnect(c_);
        c_ = nullptr;
        throw std::runtime_error("cannot connect to the X display (is DISPLAY set?)");
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    // Points into the setup data owned by the connection: never freed separately, and valid only
    // until xcb_disconnect.
    screen_ = it.data;
}

XSession::~XSession()
{
    if (c_)
        xcb_disconnect(c_);
}

// A null reply may only mean that the window is gone. This tells that case from a dead connection,
// on which every later request would fail too.
void XSession::check(const char* what)
{
    if (xcb_connection_has_error(c_))
        throw std::runtime_error(std::string("X connection lost while ") + what);
}

QRect XSession::screenRect() const
{
    return QRect(0, 0, screen_->width_in_pixels, screen_->height_in_pixels);
}

std::uint32_t XSession::atom(const char* name)
{
    // The 0 asks the server to create the name if it is unknown. Nothing is cached, so each call
    // costs a round trip.
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr));
    check("asking for an atom");
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString XSession::title(WindowId w)
{
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    // The length counts 32-bit units, so 1024 reads at most 4096 bytes. A property of another type
    // yields an empty value and leads to the WM_NAME fallback.
    Reply<xcb_get_property_reply_t> net(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, netName, utf8, 0, 1024), nullptr));
    QString t = propertyText(net.get());
    if (!t.isEmpty())
        return t;
    Reply<xcb_get_property_reply_t> plain(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024), nullptr));
    return propertyText(plain.get());
}

QRect XSession::geometry(WindowId w)
{
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    check("asking for a window's geometry");
    // The position is relative to the parent, which is the root for a top-level window. A window
    // that no longer exists gives a null rectangle.
    return g ? QRect(g->x, g->y, g->width, g->height) : QRect();
}

std::vector<XSession::TopLevel> XSession::topLevels()
{
    std::vector<TopLevel> result;
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c_, xcb_query_tree(c_, screen_->root), nullptr));
    check("listing the windows");
    if (!tree)
        return result;
    // The children come in stacking order, bottom to top, and callers rely on the last one being
    // in front. The array lies inside the reply, so tree must outlive the loop.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < n; ++i) {
        Reply<xcb_get_window_attributes_reply_t> attrs(xcb_get_window_attributes_reply(
            c_, xcb_get_window_attributes(c_, children[i]), nullptr));
        if (!attrs)
            continue;  // gone meanwhile
        TopLevel t;
        t.id = children[i];
        t.viewable = attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        // A window destroyed after the attributes were read is still listed, with an empty title
        // and a null geometry.
        t.title = title(t.id);
        t.geometry = geometry(t.id);
        result.push_back(t);
    }
    return result;
}

QStringList XSession::netWmState(WindowId w)
{
    QStringList names;
    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!r || r->format != 32)
        return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes and an atom takes four: 8 bytes are two atoms.
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i) {
        Reply<xcb_get_atom_name_reply_t> name(
            xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atoms[i]), nullptr));
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                         xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

std::optional<QSize> XSession::maximumSizeHint(WindowId w)
{
    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr));
    // v[8] is the last word read below, so at least nine words (36 bytes) must be there.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 9 * 4)
        return std::nullopt;
    // flags, four obsolete fields, minimum width and height, maximum width
    // and height, ...; bit 5 of the flags says the maximum is given.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    if (!(v[0] & (1u << 5)))
        return std::nullopt;
    return QSize(int(v[7]), int(v[8]));
}

void XSession::watchMaps()
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's answer, so the selection is in force on return
    // and a program started afterwards cannot map a window unseen.
    xcb_void_cookie_t ck = xcb_change_window_attributes_checked(c_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    Reply<xcb_generic_error_t> err(xcb_request_check(c_, ck));
    if (err)
        throw std::runtime_error("cannot watch the root window for new windows");
}

std::optional<XSession::WindowId> XSession::waitForMap(const std::function<bool(const QString&)>& accept,
                                                       Clock::time_point deadline)
{
    for (;;) {
        // Empties xcb's own queue before any sleep: events already read from the socket no longer
        // make it readable, so poll() would not wake for them.
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c_)) {
            Reply<xcb_generic_event_t> ev(raw);
            // The top bit marks events sent by another client; masking it leaves the event type.
            if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(ev.get());
                if (map->event == screen_->root)
                    mapped_.push_back(map->window);
            }
        }
        check("waiting for a window");
        for (auto it = mapped_.begin(); it != mapped_.end(); ++it) {
            const WindowId w = *it;
            if (accept(title(w))) {
                // Drops the accepted window and the rejected ones before it. With 5, 6, 7 mapped
                // and 6 accepted, 7 stays for the next call.
                mapped_.erase(mapped_.begin(), it + 1);
                return w;
            }
        }
        // All were refused. They are not looked at again, even if a title changes later.
        mapped_.clear();

        // Checked after the queue, so a window already mapped is found even at a passed deadline.
        // With 2500 ms left and no events, the waits are 1000, 1000 and about 500 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd pfd{xcb_get_file_descriptor(c_), POLLIN, 0};
        ::poll(&pfd, 1, int(std::min<long long>(left.count(), 1000)));
    }
}

void XSession::resize(WindowId w, QSize size)
{
    // The values must follow the order of the mask bits: x, y, width, height.
    const uint32_t values[] = {0, 0, uint32_t(size.width()), uint32_t(size.height())};
    xcb_configure_window(c_, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c_);
    // Notices only a lost connection. Whether the size was taken shows in geometry(), which the
    // caller has to poll.
    check("resizing a window");
}

QImage XSession::grab(WindowId w)
{
    const QRect g = geometry(w);
    if (g.isEmpty())
        return {};
    xcb_generic_error_t* rawErr = nullptr;
    // The server refuses this for a window that is not viewable or reaches off the screen, which
    // ends in the exception below.
    Reply<xcb_get_image_reply_t> img(xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, uint16_t(g.width()), uint16_t(g.height()),
                      ~0u),
        &rawErr));
    Reply<xcb_generic_error_t> err(rawErr);
    if (!img)
        throw std::runtime_error("cannot read the window's picture");
    // Xvfb's 24-bit screens store a pixel in 32 bits, blue first: the layout
    // of QImage::Format_RGB32 on this little-endian machine.
    const int bytes = xcb_get_image_data_length(img.get());
    // Also proves the rows have no padding, which the copy relies on: 643 x 419 needs exactly
    // 1077668 bytes.
    if (img->depth != 24 || bytes != g.width() * g.height() * 4)
        throw std::runtime_error("unexpected pixel format (run the X server at depth 24)");
    // The image owns its pixels, so it outlives the reply freed on return.
    QImage image(g.width(), g.height(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(img.get());
    for (int y = 0; y < g.height(); ++y)
        std::memcpy(image.scanLine(y), data + size_t(y) * g.width() * 4, size_t(g.width()) * 4);
    return image;
}

void XSession::requestClose(WindowId w)
{
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the event goes to the client that created the window. It is a
    // request: the window may stay open.
    xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c_);
    check("asking a window to close");
}

void XSession::focus(WindowId w)
{
    // The second argument says where the focus goes should this window stop being viewable.
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    xcb_flush(c_);
    check("giving a window the focus");
}

std::uint8_t XSession::keycode(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, uint8_t(count)), nullptr));
    check("reading the keyboard map");
    if (!map)
        throw std::runtime_error("cannot read the keyboard map");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < perCode; ++i)
            if (syms[k * perCode + i] == keysym)
                return uint8_t(setup->min_keycode + k);
    throw std::runtime_error("no key gives keysym " + std::to_string(keysym));
}

void XSession::fake(std::uint8_t type, std::uint8_t detail, WindowId root, QPoint at)
{
    // Waits for the server's verdict on each event, which also keeps them in order. The root and
    // position matter only for pointer motion.
    xcb_void_cookie_t ck = xcb_test_fake_input_checked(c_, type, detail, XCB_CURRENT_TIME, root, int16_t(at.x()),
                                                       int16_t(at.y()), 0);
    Reply<xcb_generic_error_t> err(xcb_request_check(c_, ck));
    if (err)
        throw std::runtime_error("the X server refused a synthesized input event (XTEST)");
}

void XSession::typeKey(std::uint32_t keysym, bool shift)
{
    // Both codes are looked up before anything is pressed, so an unknown keysym throws with no key
    // left down.
    const std::uint8_t key = keycode(keysym);
    const std::uint8_t shiftKey = shift ? keycode(0xffe1) : 0;  // Shift_L
    if (shift)
        fake(XCB_KEY_PRESS, shiftKey);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
    if (shift)
        fake(XCB_KEY_RELEASE, shiftKey);
    xcb_flush(c_);
}

void XSession::typeChord(const std::vector<std::uint32_t>& modifiers, std::uint32_t keysym)
{
    std::vector<std::uint8_t> held;
    for (std::uint32_t m : modifiers)
        held.push_back(keycode(m));
    for (std::uint8_t k : held)
        fake(XCB_KEY_PRESS, k);
    // The modifiers reach the program before the key, as from a hand: the
    // toolkit delivers a key after the shortcut it may start, so Alt sent
    // with H in one go reaches the menu Alt+H opened, and closes it.
    xcb_flush(c_);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::uint8_t key = keycode(keysym);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
    // Released in reverse: Control, Shift going down means Shift, Control coming up.
    for (auto k = held.rbegin(); k != held.rend(); ++k)
        fake(XCB_KEY_RELEASE, *k);
    xcb_flush(c_);
}

void XSession::click(WindowId w, QPoint at)
{
    const QPoint onScreen = geometry(w).topLeft() + at;  // top-level windows are children of the root
    // Must precede the button events, which carry no position and act where the pointer stands. A
    // window at (10, 20) and a point (600, 183) give (610, 203).
    fake(XCB_MOTION_NOTIFY, 0, screen_->root, onScreen);
    fake(XCB_BUTTON_PRESS, 1);
    fake(XCB_BUTTON_RELEASE, 1);
    xcb_flush(c_);
}
