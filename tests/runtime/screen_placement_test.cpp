/*
 * Checks two placement functions against one fixed screen area, in which x runs from 0 up to 800
 * and y from 30 up to 600. One table drives the moving of a given frame; the centring cases stand
 * alone.
 */
#include "runtime/ui/screen_placement.h"

#include <gtest/gtest.h>

using namespace vok;

namespace {

// A screen of 800x600 whose top 30 pixels hold a panel.
const QRect kArea(0, 30, 800, 570);

struct PlacementCase {
    const char* name;
    QRect frame;
    QPoint placed;
};

} // namespace

TEST(ScreenPlacementTest, AnOuterFrameIsMovedInsideTheAreaOrOntoItsTopAndLeftEdge) {
    // Each axis is settled by itself. A frame of 300x200 at (700, 500) goes to x = 800 - 300 = 500
    // and y = 600 - 200 = 400.
    const PlacementCase cases[] = {
        {"inside: unmoved", {100, 100, 300, 200}, {100, 100}},
        {"over the left and top edge", {-110, -34, 300, 200}, {0, 30}},
        {"over the right and bottom edge", {700, 500, 300, 200}, {500, 400}},
        {"exactly the area", {0, 30, 800, 570}, {0, 30}},
        {"wider than the area", {-50, 100, 1027, 200}, {0, 100}},
        {"wider, overhanging on the right only", {40, 100, 1027, 200}, {0, 100}},
        {"taller than the area", {100, 200, 300, 602}, {100, 30}},
        {"larger than the area both ways", {-110, -34, 1027, 713}, {0, 30}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inside_area(c.frame, kArea), c.placed);
    }
}

TEST(ScreenPlacementTest, ACentredFrameIsCentredWhereItFitsAndOnTheTopLeftWhereItDoesNot) {
    // Half the spare room goes before the frame: (800 - 400) / 2 = 200 and 30 + (570 - 300) / 2 =
    // 165.
    EXPECT_EQ(centred_in_area({400, 300}, kArea), QPoint(200, 165));
    EXPECT_EQ(centred_in_area({1021, 300}, kArea), QPoint(0, 165));
    EXPECT_EQ(centred_in_area({400, 707}, kArea), QPoint(200, 30));
    EXPECT_EQ(centred_in_area({1021, 707}, kArea), QPoint(0, 30));
}
