#pragma once

#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vok::test {

// One axis of a window's outer frame on the screen: a frame that fits lies inside, centred when
// `centred`; a larger one starts at the screen's edge (top: the title bar; left).
inline void expect_on_axis(const char* axis, int start, int length, int screenStart, int screenLength,
                           bool centred) {
    SCOPED_TRACE(axis);
    if (length > screenLength) {
        EXPECT_EQ(start, screenStart);
        return;
    }
    EXPECT_GE(start, screenStart);
    EXPECT_LE(start + length, screenStart + screenLength);
    if (centred) {
        EXPECT_LE(std::abs(2 * start + length - (2 * screenStart + screenLength)), 2);
    }
}

// Both axes of a window's outer frame on the screen.
inline void expect_placed(const QRect& screen, const QRect& frame, bool centred) {
    ASSERT_FALSE(frame.isNull());
    SCOPED_TRACE(testing::Message() << "outer frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                    << "x" << frame.height());
    expect_on_axis("across", frame.x(), frame.width(), screen.x(), screen.width(), centred);
    expect_on_axis("down", frame.y(), frame.height(), screen.y(), screen.height(), centred);
}

} // namespace vok::test
