#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

namespace vok {

// Layout units: one unit is 7/32 pixel across and 1/4 pixel down at 96 dpi, scaled by the dpi of
// the device (the screen's logical dpi, or the printer's resolution on paper).
double units_to_pixels_x(double units, double dpi = 96.0);
double units_to_pixels_y(double units, double dpi = 96.0);
QRect units_to_pixels(int x, int y, int width, int height, double dpiX = 96.0, double dpiY = 96.0);

// The screen's logical dots per inch, across and down (96 without a screen): the one scale at
// which windows, their controls and the DataWindow engine lay out units on screen.
double screen_dpi_x();
double screen_dpi_y();

// The runtime's pixels_to_units: direction 1 converts across, 2 down (at 96 dpi).
int pixels_to_units(int pixels, int direction);

// Colour numbers: up to 16777215 red + 256 green + 65536 blue; 536870912 transparent; the
// platform's system colours map to palette roles; other numbers with a small high byte use their
// low three bytes.
bool is_transparent_color(long number);
QColor color_from_number(long number, const QPalette& palette = QPalette());

} // namespace vok
