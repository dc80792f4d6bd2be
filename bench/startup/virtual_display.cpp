/*
 * Starts a private Xvfb, learns its display number through a pipe and connects to it over XCB, so
 * that the moment a window is mapped can be timed. The constructor returns early at a failed step
 * and leaves the connection null; the destructor undoes only what was reached. Draining before a
 * client starts keeps an earlier map event from ending the next wait.
 */
#include "virtual_display.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vok::bench {
namespace {

using EventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

EventPointer owned(xcb_generic_event_t* event) {
    return EventPointer(event, &std::free);
}

// The display number that Xvfb writes to its -displayfd, then a line feed.
std::string read_display_number(int fd) {
    std::string number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        number += c;
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    const std::string fd = std::to_string(pipeFds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_server, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the read: while it is open, a server that
    // dies without writing would never give end of file.
    close(pipeFds[1]);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified, and the destructor signals any positive one.
        m_server = -1;
        close(pipeFds[0]);
        return;
    }
    const std::string number = read_display_number(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty())
        return;
    m_name = ":" + number;
    xcb_connection_t* connection = xcb_connect(m_name.c_str(), nullptr);
    // xcb_connect returns an object even on failure, and that too must be disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    drain();
}

VirtualDisplay::~VirtualDisplay() {
    if (m_connection)
        xcb_disconnect(m_connection);
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

void VirtualDisplay::drain() {
    // A round trip: every event caused by earlier requests has arrived when its reply has.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (EventPointer event = owned(xcb_poll_for_event(m_connection))) {
    }
}

std::optional<std::chrono::steady_clock::time_point>
VirtualDisplay::waitForMap(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        // Events already read into XCB's queue do not make the descriptor readable, so the queue
        // is emptied before each poll.
        while (EventPointer event = owned(xcb_poll_for_event(m_connection))) {
            // The top bit marks an event sent by another client: 0x93 and 0x13 both count as a
            // map.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                return std::chrono::steady_clock::now();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(m_connection))
            return std::nullopt;
        poll(&fd, 1, int(left.count()));
    }
}

} // namespace vok::bench
