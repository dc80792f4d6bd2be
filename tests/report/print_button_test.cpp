// The print button of the step 2 screen and the preview over the real screens.
#include "tests/screens/screens_fixture.h"
#include "window_system_click.h"

#include "report/w_print.h"

namespace vok::test {
namespace {

using PrintButtonTest = ScreensTest;

TEST_F(PrintButtonTest, OpensTheModalPreviewAndLeavesTheTableAsItWas) {
    w_step_2* screen = evaluateBullExample();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> shown = resultCells();
    ASSERT_EQ(shown[0], "12");

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        click(*screen->p_1);
        auto* preview = find_window_as<w_print>("w_print");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(gsreportdw, "dw_print");
        EXPECT_FALSE(preview->isSheet());
        EXPECT_EQ(preview->idw_source, screen->dw_1);
        EXPECT_EQ(preview->dw_report->getitemdecimal(1, "b9s2_3").toString(), "32");
        EXPECT_EQ(preview->dw_report->object("t_33").text(), "한우수소");
        EXPECT_EQ(preview->dw_report->object("t_24").text(), "66");
        // while it is open, the screen's previous and print buttons take no click
        click_through_window_system(*screen->p_8);
        click_through_window_system(*screen->p_1);
        EXPECT_EQ(gs_winname, screen);
        EXPECT_EQ(find_window("w_print"), preview);

        click_through_window_system(*preview->p_3);
        EXPECT_EQ(find_window("w_print"), nullptr);
        run_deferred_deletes();
        EXPECT_EQ(gs_winname, screen);
        EXPECT_EQ(resultCells(), shown);
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

} // namespace
} // namespace vok::test
