/*
 * Pins the conversions between layout units and pixels, and from colour numbers to QColor, to
 * known values.
 */
#include "runtime/ui/layout_units.h"

#include <gtest/gtest.h>

using namespace vok;

TEST(LayoutUnits, BackgroundOf4681By3072UnitsIs1024By768Pixels) {
    EXPECT_EQ(units_to_pixels(0, 0, 4681, 3072), QRect(0, 0, 1024, 768));
    EXPECT_EQ(units_to_pixels(0, 0, 4681, 3072, 192, 192), QRect(0, 0, 2048, 1536));
    // neighbouring boxes share their edge after rounding
    const QRect a = units_to_pixels(5, 4, 713, 84), b = units_to_pixels(718, 4, 713, 84);
    // QRect::right() is left + width - 1, hence the + 1: both boxes meet at unit 718, which is
    // pixel 157.
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(pixels_to_units(1024, 1), 4681);
    EXPECT_EQ(pixels_to_units(768, 2), 3072);
}

TEST(LayoutUnits, ColourNumbers) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    EXPECT_EQ(color_from_number(16777215, palette), QColor(255, 255, 255));
    EXPECT_EQ(color_from_number(0x0000FF), QColor(255, 0, 0));
    // 33022547 is 0x1F7E253: the bit 0x1000000 is ignored, and the bytes below it give blue 0xF7,
    // green 0xE2 and red 0x53.
    EXPECT_EQ(color_from_number(33022547), QColor(83, 226, 247));
    EXPECT_EQ(color_from_number(33554431), QColor(255, 255, 255));
    // 0x2000000 is no colour of its own but selects the palette's WindowText.
    EXPECT_EQ(color_from_number(33554432, palette), QColor(1, 2, 3));
    EXPECT_TRUE(is_transparent_color(536870912));
    EXPECT_EQ(color_from_number(536870912).alpha(), 0);
}
