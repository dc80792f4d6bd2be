/*
 * Starts Xvfb and openbox as child processes and talks to the server over one xcb connection, to
 * run programs on that screen, find windows, wait for them to appear and take pictures. The
 * constructor starts the server, connects and subscribes to the root window's events; without a
 * connection the queries give empty results. Children go through spawn(), and are collected by
 * reap() or stop() so that none stays a zombie. Waits for a child's output or end work against a
 * deadline on the steady clock, which changes of the system time do not move.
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
#include <thread>
#include <unistd.h>

namespace vok {
namespace {

using Clock = std::chrono::steady_clock;

// An event or reply of xcb, which the caller frees.
template <class T> using Owned = std::unique_ptr<T, decltype(&std::free)>;
// A null reply is fine: unique_ptr does not call its deleter on null.
template <class T> Owned<T> owned(T* p) {
    return Owned<T>(p, &std::free);
}

// Never negative, because poll() takes a negative timeout as waiting without end.
int milliseconds_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// This process's environment with DISPLAY set to `display`.
std::vector<std::string> environment_on(const std::string& display) {
    // The comparison covers the equals sign, 8 characters in all, so a variable whose name merely
    // starts with DISPLAY is kept.
    std::vector<std::string> strings;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            strings.emplace_back(*e);
    strings.push_back("DISPLAY=" + display);
    return strings;
}

// A null-terminated array of the strings, for exec.
std::vector<char*> exec_array(const std::vector<std::string>& strings) {
    // The pointers lead into `strings`, which must outlive the array and stay unchanged while it
    // is used.
    std::vector<char*> array;
    array.reserve(strings.size() + 1);
    for (const std::string& s : strings)
        array.push_back(const_cast<char*>(s.c_str()));
    array.push_back(nullptr);
    return array;
}

// Starts argv[0], searched on PATH, with its standard output on `output` (/dev/null when -1) and
// its errors thrown away; `parentOnly` is closed in the child. Its process id, or -1.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int output,
            int parentOnly) {
    std::vector<char*> args = exec_array(argv);
    std::vector<char*> envp = exec_array(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child must not hold the parent's end of the pipe. The actions run in the child in the
    // order they are added here.
    if (parentOnly >= 0)
        posix_spawn_file_actions_addclose(&actions, parentOnly);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The pid is unspecified after a failed posix_spawnp, so it is set back to -1 below.
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the child's end until the deadline, then kills it: its exit status, or -1.
int reap(pid_t pid, Clock::time_point deadline) {
    // Polls every 5 ms, since waitpid has no timeout of its own. A child ended by a signal gives
    // -1, like one that had to be killed. After SIGKILL the blocking waitpid collects it, so no
    // zombie remains.
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The guard matters: kill() with 0 or -1 would signal a whole process group or every process it
// may reach. The child gets 5 seconds to end after SIGTERM before reap() kills it, and the reset
// to -1 makes a second call do nothing.
void stop(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    reap(pid, Clock::now() + std::chrono::seconds(5));
    pid = -1;
}

// Reads from `fd` until its end, a line feed (when `line`) or the deadline.
std::string read_from(int fd, Clock::time_point deadline, bool line) {
    std::string text;
    pollfd ready{fd, POLLIN, 0};
    char buffer[4096];
    while (poll(&ready, 1, milliseconds_left(deadline)) > 0) {
        // Line mode takes one byte at a time, so nothing after the line feed is consumed and the
        // caller need not wait for the writer to close. The line feed itself is not returned.
        const ssize_t n = read(fd, buffer, line ? 1 : sizeof buffer);
        if (n <= 0 || (line && buffer[0] == '\n'))
            break;
        text.append(buffer, std::size_t(n));
    }
    return text;
}

// The display names that VOK_DISPLAYS=FIRST-LAST allows, or one empty name: Xvfb chooses.
std::vector<std::string> candidate_displays() {
    // "7-9" gives :7, :8 and :9. An unset or malformed range, or one that runs backwards such as
    // "9-7", leaves the choice to Xvfb.
    int first = 0;
    int last = -1;
    if (const char* range = std::getenv("VOK_DISPLAYS");
        !range || std::sscanf(range, "%d-%d", &first, &last) != 2)
        return {""};
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(":" + std::to_string(n));
    return names.empty() ? std::vector<std::string>{""} : names;
}

// The 0 asks the server to create the atom if it does not exist yet, so this works before any
// client has used the name.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto r = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The area of `window` on the screen of `root`, its border included when `withBorder`.
std::optional<ScreenRect> area_of(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                                  bool withBorder) {
    // Geometry positions are relative to the parent, so the origin is translated to the root. That
    // origin lies inside the border: at 100,50 with a border of 2 and a size of 300x200, the
    // result with border is 98,48 and 304x204.
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto origin = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    const int border = withBorder ? geometry->border_width : 0;
    return ScreenRect{origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                      geometry->height + 2 * border};
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    bool started = false;
    for (const std::string& display : candidate_displays()) {
        if ((started = startServer(display, width, height)))
            break;
    }
    if (!started)
        return;
    // xcb_connect returns an object even on failure; it has to be tested for an error and still
    // disconnected to free it.
    xcb_connection_t* connection = xcb_connect(m_name.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = screen->root;
    // Makes the server report when the root's children are mapped, which waitForMap() relies on.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    drain();
}

// Xvfb writes its display number to -displayfd once it accepts connections; a server that
// cannot take the display ends without writing.
bool VirtualDisplay::startServer(const std::string& display, int width, int height) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    std::vector<std::string> argv = {"Xvfb"};
    if (!display.empty())
        argv.push_back(display);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    argv.insert(argv.end(),
                {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0", size, "-nolisten", "tcp"});
    // Xvfb inherits the pipe's write end under the number given in argv; only the read end is
    // closed there.
    m_server = spawn(argv, environment_on(""), -1, pipeFds[0]);
    // Without this the parent would hold a write end itself, and a server that ends early would
    // cost the full 30 seconds instead of an immediate end of file.
    close(pipeFds[1]);
    const std::string number =
        m_server > 0 ? read_from(pipeFds[0], Clock::now() + std::chrono::seconds(30), true) : std::string();
    close(pipeFds[0]);
    // stop() also collects a server that has already ended and resets m_server, so the constructor
    // can try the next candidate.
    if (number.empty()) {
        stop(m_server);
        return false;
    }
    m_name = ":" + number;
    return true;
}

// Clients go before the server, so openbox can end while its display still exists.
VirtualDisplay::~VirtualDisplay() {
    stop(m_windowManager);
    if (m_connection)
        xcb_disconnect(m_connection);
    stop(m_server);
}

ScreenRect VirtualDisplay::screen() const {
    if (!m_connection)
        return {};
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    return {0, 0, s->width_in_pixels, s->height_in_pixels};
}

// openbox names its check window on the root window once it has taken the screen over.
bool VirtualDisplay::startWindowManager(std::chrono::milliseconds timeout) {
    // A second call starts nothing and reports success while a window manager is recorded.
    if (!m_connection || m_windowManager > 0)
        return m_windowManager > 0;
    m_windowManager = spawn({"openbox", "--sm-disable"}, environment_on(m_name), -1, -1);
    if (m_windowManager <= 0)
        return false;
    const xcb_atom_t check = atom(m_connection, "_NET_SUPPORTING_WM_CHECK");
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Only the property's presence counts, so a single 32-bit unit is requested.
        const auto property = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (property && xcb_get_property_value_length(property.get()) > 0)
            return true;
        // waitpid gives 0 only while openbox is still running, so an early exit ends the wait
        // without using up the timeout. stop() resets the pid, which lets a later call try again.
        if (Clock::now() >= deadline || waitpid(m_windowManager, nullptr, WNOHANG) != 0) {
            stop(m_windowManager);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void VirtualDisplay::drain() {
    // A round trip: every event caused by earlier requests has arrived when its reply has.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    // The body is empty because taking an event frees it. A map event left in the queue would make
    // waitForMap() return at once for an old window.
    while (auto event = owned(xcb_poll_for_event(m_connection))) {
    }
}

std::optional<Clock::time_point> VirtualDisplay::waitForMap(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        // The queue comes before poll(), because xcb may already have read events from the socket,
        // and poll() would not wake for those.
        while (auto event = owned(xcb_poll_for_event(m_connection))) {
            // The mask drops the top bit, which marks events sent by another client: 147 counts as
            // 19, a map event.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                return Clock::now();
        }
        const int left = milliseconds_left(deadline);
        // A broken connection would keep the descriptor ready and turn this loop into a busy one.
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return std::nullopt;
        poll(&fd, 1, left);
    }
}

std::optional<std::string> VirtualDisplay::run(const std::vector<std::string>& argv,
                                               std::chrono::milliseconds timeout) const {
    int pipeFds[2];
    if (argv.empty() || !m_connection || pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = spawn(argv, environment_on(m_name), pipeFds[1], pipeFds[0]);
    // read_from() sees the end of the output only when no write end is left open, the parent's
    // included.
    close(pipeFds[1]);
    const auto deadline = Clock::now() + timeout;
    // The output is read before the child is waited for, since a child that fills the pipe would
    // block and never end. Both steps share one deadline, and a nonzero exit discards what was
    // printed.
    std::string output = child > 0 ? read_from(pipeFds[0], deadline, false) : std::string();
    close(pipeFds[0]);
    if (child <= 0 || reap(child, deadline) != 0)
        return std::nullopt;
    return output;
}

std::optional<ScreenRect> VirtualDisplay::outerFrame(std::uint32_t window) const {
    if (!m_connection)
        return std::nullopt;
    // The window manager reparents a window into its frame: the frame is the ancestor that is a
    // child of the root window.
    xcb_window_t top = window;
    // With root 1, frame 20 and window 30, the walk starts at 30, moves to 20 and stops there
    // because its parent is the root. A parent of none means the root itself was passed in.
    for (;;) {
        const auto tree =
            owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, top), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == m_root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    return area_of(m_connection, m_root, top, true);
}

std::optional<ScreenRect> VirtualDisplay::windowArea(std::uint32_t window) const {
    if (!m_connection)
        return std::nullopt;
    return area_of(m_connection, m_root, window, false);
}

ScreenPicture VirtualDisplay::screenshot() const {
    const ScreenRect s = screen();
    if (!m_connection)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const std::uint8_t depth = xcb_setup_roots_iterator(setup).data->root_depth;
    int bitsPerPixel = 0;
    // The image's layout follows from the depth by way of the server's format list; a 24-bit depth
    // is usually stored in 32 bits, the one size handled below.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            bitsPerPixel = f.data->bits_per_pixel;
    const auto image =
        owned(xcb_get_image_reply(m_connection,
                                  xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0,
                                                std::uint16_t(s.width), std::uint16_t(s.height), ~0u),
                                  nullptr));
    const std::size_t count = std::size_t(s.width) * std::size_t(s.height);
    if (!image || bitsPerPixel != 32 || std::size_t(xcb_get_image_data_length(image.get())) < count * 4)
        return {};
    const std::uint8_t* data = xcb_get_image_data(image.get());
    const bool lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    ScreenPicture picture{s.width, s.height, std::vector<std::uint32_t>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        // Both orders give 0x00RRGGBB. For 0x112233 the bytes are 33 22 11 00 with the least
        // significant first and 00 11 22 33 otherwise; the unused byte is skipped.
        const std::uint8_t* p = data + 4 * i;
        picture.pixels[i] = lsbFirst ? std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]
                                     : std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    return picture;
}

} // namespace vok
