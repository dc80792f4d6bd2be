/*
 * Converts layout units to pixels and back, and colour numbers to QColor. Lengths stay in floating
 * point through the fixed ratio and the dpi scale, and are rounded only when whole pixels or units
 * are produced. Colour numbers are tried as exact special values first, then as an indexed system
 * colour, and last as plain RGB.
 */
#include "layout_units.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vok {
namespace {

constexpr double kPixelsPerUnitX = 7.0 / 32.0;
constexpr double kPixelsPerUnitY = 1.0 / 4.0;
constexpr long kTransparent = 536870912;
constexpr long kSystemColorBase = 134217728;

int rounded(double v) {
    return int(std::lround(v));
}

} // namespace

double units_to_pixels_x(double units, double dpi) {
    return units * kPixelsPerUnitX * dpi / 96.0;
}
double units_to_pixels_y(double units, double dpi) {
    return units * kPixelsPerUnitY * dpi / 96.0;
}

QRect units_to_pixels(int x, int y, int width, int height, double dpiX, double dpiY) {
    const int left = rounded(units_to_pixels_x(x, dpiX));
    const int top = rounded(units_to_pixels_y(y, dpiY));
    // Right and bottom edges are rounded on their own so that neighbouring boxes meet exactly.
    const int right = rounded(units_to_pixels_x(x + width, dpiX));
    // At 96 dpi, boxes 10 units wide at x 10 and 20 have edges at 2.19, 4.38 and 6.56, rounded to
    // 2, 4 and 7: they become 2 and 3 pixels wide and share the edge at 4.
    const int bottom = rounded(units_to_pixels_y(y + height, dpiY));
    return QRect(left, top, right - left, bottom - top);
}

double screen_dpi_x() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double screen_dpi_y() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// A length of 7 pixels gives 32 units across and 28 down; a direction other than 2 counts as
// across.
int pixels_to_units(int pixels, int direction) {
    return rounded(direction == 2 ? pixels / kPixelsPerUnitY : pixels / kPixelsPerUnitX);
}

bool is_transparent_color(long number) {
    return number == kTransparent;
}

QColor color_from_number(long number, const QPalette& palette) {
    switch (number) {
    case kTransparent:
        return Qt::transparent;
    case 33554432: // window text
        return palette.color(QPalette::WindowText);
    case 67108864: // button face
        return palette.color(QPalette::Button);
    case 1073741824: // window background
        return palette.color(QPalette::Base);
    case 268435456: // application workspace
        return palette.color(QPalette::Dark);
    default:
        break;
    }
    // The low byte is the index: 134217743 is the base plus 15 and gives the button colour.
    if (number >= kSystemColorBase && number < kSystemColorBase + 256) {
        // Windows system colour n; the ones the program uses map to the palette, the rest to the
        // window background.
        switch (number - kSystemColorBase) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::WindowText);
        case 15:
            return palette.color(QPalette::Button);
        default:
            return palette.color(QPalette::Base);
        }
    }
    // Red is the lowest byte, so 255 is pure red and 16711680 pure blue; the mask drops anything
    // above the three colour bytes.
    const long rgb = number & 0xFFFFFF;
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace vok
