/*
 * Puts a virtual X display behind Qt types for tests. The constructor starts the server and then
 * the window manager, and keeps the first failure as text for problem(). Rectangles, strings and
 * pixels that come back from the display are converted here, and an unknown rectangle becomes a
 * null QRect.
 */
#include "window_system.h"

#include <chrono>

namespace vok::test {
namespace {

QRect to_rect(const std::optional<ScreenRect>& r) {
    return r ? QRect(r->x, r->y, r->width, r->height) : QRect();
}

} // namespace

WindowSystem::WindowSystem(QSize size) : m_display(size.width(), size.height()) {
    if (!m_display.ready())
        m_problem = "Xvfb could not be started (is the package xvfb installed?)";
    else if (!m_display.startWindowManager(std::chrono::seconds(20)))
        m_problem = "openbox did not take the screen over (is the package openbox installed?)";
}

QRect WindowSystem::screen() const {
    return to_rect(m_display.screen());
}

QProcessEnvironment WindowSystem::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both replace the test process's own values, so a child opens real X11 windows here even when
    // the test itself runs on another platform.
    environment.insert("DISPLAY", QString::fromStdString(m_display.name()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

bool WindowSystem::xdotool(const QStringList& arguments, QString* output) const {
    std::vector<std::string> argv = {"xdotool"};
    for (const QString& a : arguments)
        argv.push_back(a.toStdString());
    const std::optional<std::string> printed = m_display.run(argv, std::chrono::seconds(10));
    if (output)
        *output = printed ? QString::fromStdString(*printed) : QString();
    return printed.has_value();
}

// X11 window ids have 32 bits, while WId is wider on 64-bit systems.
QRect WindowSystem::outerFrame(WId window) const {
    return to_rect(m_display.outerFrame(std::uint32_t(window)));
}

QRect WindowSystem::windowArea(WId window) const {
    return to_rect(m_display.windowArea(std::uint32_t(window)));
}

QImage WindowSystem::screenshot() const {
    const ScreenPicture picture = m_display.screenshot();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Format_RGB32 wants 0xff in the top byte, which the captured pixels leave 0: 0x00112233
        // becomes 0xff112233.
        for (int x = 0; x < picture.width; ++x)
            line[x] =
                0xff000000u | picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
    }
    return image;
}

} // namespace vok::test
