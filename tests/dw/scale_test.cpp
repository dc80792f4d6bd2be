// Windows and DataWindows use one scale for layout units, so a table fills its control alike at
// any screen dpi. Run at 96 dpi and, by the environment, at a larger font dpi (VOK_EXPECT_DPI).
#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>

using namespace vok;
using namespace vok::dw;

namespace {

constexpr int kWidth = 2000;
constexpr int kHeight = 400;

Definition table(const std::string& name, int width, int height) {
    Definition d;
    d.name = name;
    d.columns = {{"a", 0}};
    d.detail.height = height;
    d.objects.push_back(test::column_object("a", 1, 0, 0, 0, width, height));
    return d;
}

class t_scale : public Window {
public:
    explicit t_scale(const QString& dataobject) : Window("t_scale", WindowType::Main, 4000, 3000) {
        dw_1 = new DataWindowControl;
        dw_1->setborder(false);
        dw_1->sethscrollbar(true);
        dw_1->setvscrollbar(true);
        place(*dw_1, {100, 100, kWidth, kHeight, 0});
        dw_1->setdataobject(dataobject);
        dw_1->insertrow(0);
    }
    DataWindowControl* dw_1;
};

int pixelsX(int units) {
    return int(std::lround(units_to_pixels_x(units, screen_dpi_x())));
}

int pixelsY(int units) {
    return int(std::lround(units_to_pixels_y(units, screen_dpi_y())));
}

TEST(LayoutScale, ATableFillsItsControlAtTheScreensDpi) {
    const double expected = qEnvironmentVariableIsSet("VOK_EXPECT_DPI")
                                ? qEnvironmentVariable("VOK_EXPECT_DPI").toDouble()
                                : 96.0;
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), expected);
    EXPECT_EQ(screen_dpi_x(), expected);
    register_definition(table("t_fits", kWidth, kHeight));
    register_definition(table("t_wider", kWidth + 200, kHeight + 100));

    t_scale fits("t_fits");
    EXPECT_EQ(fits.dw_1->size(),
              units_to_pixels(100, 100, kWidth, kHeight, screen_dpi_x(), screen_dpi_y()).size());
    EXPECT_EQ(fits.dw_1->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(fits.dw_1->verticalScrollBar()->maximum(), 0);

    // A table larger than its control overflows by its extra units at the same scale.
    t_scale wider("t_wider");
    fits.widget()->show();
    wider.widget()->show();
    const QScrollBar* across = wider.dw_1->horizontalScrollBar();
    const QScrollBar* down = wider.dw_1->verticalScrollBar();
    EXPECT_NEAR(across->maximum() + across->pageStep(), pixelsX(kWidth + 200), 1);
    EXPECT_NEAR(down->maximum() + down->pageStep(), pixelsY(kHeight + 100), 1);
}

} // namespace
