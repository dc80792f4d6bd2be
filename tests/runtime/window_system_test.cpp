// The test support for tests through the window system: a screen of the size asked for, on a
// display of its own, with a window manager, input and screenshots.
#include "tests/support/window_system.h"

#include <gtest/gtest.h>

using namespace vok::test;

TEST(WindowSystemTest, AScreenOfItsOwnWithAWindowManagerInputAndScreenshots) {
    const WindowSystem small(QSize(800, 600));
    ASSERT_TRUE(small.ready()) << small.problem().toStdString();
    const WindowSystem large(QSize(1024, 768));
    ASSERT_TRUE(large.ready()) << large.problem().toStdString();
    EXPECT_NE(small.environment().value("DISPLAY"), large.environment().value("DISPLAY"));
    EXPECT_EQ(small.environment().value("QT_QPA_PLATFORM"), "xcb");

    for (const WindowSystem* screen : {&small, &large}) {
        ASSERT_TRUE(screen->xdotool({"mousemove", "123", "45"}));
        QString where;
        ASSERT_TRUE(screen->xdotool({"getmouselocation", "--shell"}, &where));
        EXPECT_TRUE(where.startsWith("X=123\nY=45\n")) << where.toStdString();
        const QImage picture = screen->screenshot();
        EXPECT_EQ(picture.size(), screen->screen().size());
        EXPECT_FALSE(screen->xdotool({"no-such-command"}));
    }
    EXPECT_EQ(small.screen(), QRect(0, 0, 800, 600));
    EXPECT_EQ(large.screen(), QRect(0, 0, 1024, 768));
}
