#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vok {

// A rectangle on the virtual screen, in pixels from its top-left corner.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The whole screen's pixels, row by row, each as 0xRRGGBB.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// An Xvfb server of its own, of the given size at 24 bits, on a free display, and a connection
// to it that watches the windows mapped on its root window. A window manager (openbox) can be
// started on it, and programs (xdotool) run on it. The environment variable VOK_DISPLAYS=FIRST-LAST
// keeps the server to those display numbers, beside X servers started by hand; without it Xvfb
// takes the first free one.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = 1280, int height = 1024);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False when the server could not be started or reached.
    bool ready() const { return m_connection != nullptr; }
    // ":N", for DISPLAY.
    const std::string& name() const { return m_name; }
    ScreenRect screen() const;

    // Starts openbox on the display and waits until it manages the screen; false when it does
    // not within the timeout.
    bool startWindowManager(std::chrono::milliseconds timeout);

    // Forgets every event received so far, once the server has handled all earlier requests.
    void drain();
    // Waits until some client maps a top-level window; the moment it arrived, or nothing after
    // the timeout.
    std::optional<std::chrono::steady_clock::time_point> waitForMap(std::chrono::milliseconds timeout);

    // Runs a program found on PATH (argv[0]) on this display and waits for its end: what it wrote
    // to its standard output when it exited with 0; nothing when it could not start, failed, or
    // was killed at the timeout.
    std::optional<std::string> run(const std::vector<std::string>& argv,
                                   std::chrono::milliseconds timeout) const;

    // A top-level window's outer frame on the screen: the window manager's frame around it, or
    // the window itself where it has none.
    std::optional<ScreenRect> outerFrame(std::uint32_t window) const;
    // The window's own area on the screen, without any frame.
    std::optional<ScreenRect> windowArea(std::uint32_t window) const;
    // Empty when the server's pixel format is not 32 bits a pixel.
    ScreenPicture screenshot() const;

private:
    bool startServer(const std::string& display, int width, int height);

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    std::string m_name;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace vok
