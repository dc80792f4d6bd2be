#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vok::bench {

// An Xvfb server of its own on a free display (chosen by Xvfb), without a window manager, and a
// connection to it that watches the windows that are mapped on its root window.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the server could not be started or reached.
    bool ready() const { return m_connection != nullptr; }
    // ":N", for DISPLAY.
    const std::string& name() const { return m_name; }

    // Forgets every event received so far, once the server has handled all earlier requests.
    void drain();
    // Waits until some client maps a top-level window; the moment it arrived, or nothing after
    // the timeout.
    std::optional<std::chrono::steady_clock::time_point> waitForMap(std::chrono::milliseconds timeout);

private:
    pid_t m_server = -1;
    std::string m_name;
    xcb_connection_t* m_connection = nullptr;
};

} // namespace vok::bench
