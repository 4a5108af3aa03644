// A window manager for the tests that tells a window its frame late. It maps each window as it is
// asked, honours each configure request, and draws no frame of its own; only some time after a
// window was mapped, when every event of the mapping has long been delivered, does it set the
// window's _NET_FRAME_EXTENTS, with no move, resize or focus after it.
//
//   late_frame_manager DELAY_MS LEFT RIGHT TOP BOTTOM     (on $DISPLAY; ends on SIGTERM)

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches only globals
volatile std::sig_atomic_t stopping = 0;

// Each call waits for its reply before returning, so it costs a round trip to the server. The 0
// lets the server create a name it does not know yet, which leaves XCB_ATOM_NONE for a request
// that failed. The reply belongs to the caller, and freeing a null one does nothing.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        (void)std::fputs("usage: late_frame_manager DELAY_MS LEFT RIGHT TOP BOTTOM\n", stderr);
        return 2;
    }
    const std::chrono::milliseconds delay(std::stoi(argv[1]));
    // The property holds left, right, top and bottom in that order, so the arguments go in as they
    // come.
    const std::array<uint32_t, 4> extents{static_cast<uint32_t>(std::stoul(argv[2])),
                                          static_cast<uint32_t>(std::stoul(argv[3])),
                                          static_cast<uint32_t>(std::stoul(argv[4])),
                                          static_cast<uint32_t>(std::stoul(argv[5]))};
    (void)std::signal(SIGTERM, [](int) { stopping = 1; });

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect never returns null, even when it cannot connect; the failure shows only in the
    // connection's error state.
    if (xcb_connection_has_error(connection) != 0) {
        (void)std::fputs("late_frame_manager: no X server\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t root = screen->root;
    // With the redirect the server sends map and configure requests of the root's children here
    // instead of carrying them out. The notify part brings the destroy events that clean up
    // toFrame.
    const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The server grants the redirect to one client at a time and refuses a second. The checked
    // request waits for that verdict, so nothing is announced before the role is won.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &redirect))) {
        std::free(error);
        (void)std::fputs("late_frame_manager: another window manager runs\n", stderr);
        return 1;
    }
    const xcb_atom_t frameExtents = atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t wmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const std::array<xcb_atom_t, 2> offered{frameExtents, check};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32,
                        offered.size(), offered.data());
    const xcb_window_t checkWindow = xcb_generate_id(connection);
    // This window is never mapped. It exists to carry its own id in the check property, the same
    // id the root gets below, so that a client can tell a live manager from a property left behind
    // by a dead one.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, checkWindow, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string name = "late-frame";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, checkWindow, wmName, utf8, 8,
                        static_cast<uint32_t>(name.size()), name.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, checkWindow, check, XCB_ATOM_WINDOW, 32, 1,
                        &checkWindow);
    // Last, since a client takes this property for a sign that the manager is ready.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &checkWindow);
    xcb_flush(connection);

    std::map<xcb_window_t, Clock::time_point> toFrame; // mapped windows, and when to tell their frame
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (stopping == 0 && xcb_connection_has_error(connection) == 0) {
        // The queue is emptied before sleeping, because an event xcb has already read from the
        // socket would no longer wake poll().
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit only marks an event sent by another client, so it is masked off to leave
            // the type.
            switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const xcb_window_t window = reinterpret_cast<xcb_map_request_event_t*>(event)->window;
                xcb_map_window(connection, window);
                // emplace keeps an entry that is already there, so a second map request during the
                // delay does not postpone the frame.
                toFrame.emplace(window, Clock::now() + delay);
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
                std::array<uint32_t, 7> values{};
                size_t count = 0;
                // The server expects the values packed without gaps, in the order of their mask
                // bits from the lowest up. A request for width and height alone (mask 4 + 8) must
                // put the width in values[0] and the height in values[1], so the calls below must
                // keep their order.
                auto take = [&](uint16_t field, uint32_t value) {
                    if ((request->value_mask & field) != 0)
                        values[count++] = value;
                };
                take(XCB_CONFIG_WINDOW_X, static_cast<uint32_t>(request->x));
                take(XCB_CONFIG_WINDOW_Y, static_cast<uint32_t>(request->y));
                take(XCB_CONFIG_WINDOW_WIDTH, request->width);
                take(XCB_CONFIG_WINDOW_HEIGHT, request->height);
                take(XCB_CONFIG_WINDOW_BORDER_WIDTH, request->border_width);
                take(XCB_CONFIG_WINDOW_SIBLING, request->sibling);
                take(XCB_CONFIG_WINDOW_STACK_MODE, request->stack_mode);
                xcb_configure_window(connection, request->window, request->value_mask, values.data());
                break;
            }
            case XCB_DESTROY_NOTIFY:
                // Without this, the property would later be set on a window that no longer exists.
                toFrame.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
                break;
            default:
                break;
            }
            std::free(event);
        }
        const Clock::time_point now = Clock::now();
        for (auto due = toFrame.begin(); due != toFrame.end();) {
            if (due->second <= now) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, due->first, frameExtents,
                                    XCB_ATOM_CARDINAL, 32, extents.size(), extents.data());
                // Erased once told, so each mapping gets its frame a single time; erase gives the
                // next entry to look at.
                due = toFrame.erase(due);
            } else {
                ++due;
            }
        }
        xcb_flush(connection);
        // The 20 ms limit brings the loop round without any event, to look at the due times and
        // the stop flag. A frame may thus be told some 20 ms after its time.
        poll(&wait, 1, 20);
    }
    xcb_disconnect(connection);
    return 0;
}
