/*
 * Loads two pictures, one placed with a file path and one that only has a name set: the load must
 * not throw, the first gets gs_cur_dir in front of its path and the second keeps its name.
 */
#include "screens/screen_window.h"
#include "shell/globals.h"

#include "tests/support/qt_application.h"

#include <gtest/gtest.h>

using namespace vok;

namespace {

class TwoPictures : public ScreenWindow {
public:
    TwoPictures() : ScreenWindow("two_pictures", WindowType::Main, 400, 400) {
        placePicture(m_placed, {0, 0, 100, 100}, kOwnSize, "\\bmp\\sub02\\logo.jpg");
        m_other.setpicturename("kept.jpg");
    }
    void load() { loadPictures({&m_placed, &m_other}); }
    Picture m_placed;
    Picture m_other;
};

} // namespace

TEST(ScreenWindow, LoadingPicturesNeverThrowsForOneWithoutAFile) {
    test::ensure_qapplication();
    gs_cur_dir = "C:\\run";
    TwoPictures window;
    EXPECT_NO_THROW(window.load());
    EXPECT_EQ(window.m_placed.picturename(), "C:\\run\\bmp\\sub02\\logo.jpg");
    EXPECT_EQ(window.m_other.picturename(), "kept.jpg");
    // A global, so it is emptied again for later tests.
    gs_cur_dir.clear();
}
