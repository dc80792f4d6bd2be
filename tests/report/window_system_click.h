#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace vok::test {

// Clicks a control through the window system, where a modal window blocks the click; a click
// sent to the widget itself would pass any modal window by.
inline void click_through_window_system(QWidget& control) {
    QWindow* handle = control.window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::mouseClick(handle, Qt::LeftButton, {}, control.mapTo(control.window(), control.rect().center()));
}

} // namespace vok::test
