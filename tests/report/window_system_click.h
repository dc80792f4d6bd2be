#pragma once

#include "runtime/ui/picture.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace vok::test {

// Clicks a picture through the window system, where a modal window blocks the click; a click
// sent to the widget itself would pass any modal window by.
inline void click_through_window_system(Picture& picture) {
    QWindow* handle = picture.window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::mouseClick(handle, Qt::LeftButton, {}, picture.mapTo(picture.window(), picture.rect().center()));
}

} // namespace vok::test
