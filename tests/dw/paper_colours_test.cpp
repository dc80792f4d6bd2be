// A page takes the colours of its definition and of a light system scheme, in the preview and on
// paper, whatever colour scheme the desktop has.
#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/dw/report_printer.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vok;
using namespace vok::dw;

namespace {

// A page in the report's system colours: page and detail band in the window background, a heading
// and a framed cell in window text.
Definition pageDefinition() {
    Definition d;
    d.name = "t_paper";
    d.columns = {{"v", 0}};
    d.detail = {1600, 134217859};
    d.color = 33554431;
    // Full block characters at a large size give a solid area of ink, so few of its pixels are
    // blended edges.
    ObjectDef heading = test::text_object("t_heading", "██████", 0, 0, 2000, 400);
    heading.font.height = -48;
    d.objects.push_back(heading);
    // The cell has no text, so its frame is the one thing that puts ink there.
    ObjectDef cell = test::text_object("t_cell", "", 0, 800, 2000, 400);
    cell.border = 2;
    d.objects.push_back(cell);
    return d;
}

// Roles not set here keep the colours of the default palette.
QPalette darkScheme() {
    QPalette dark;
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Dark})
        dark.setColor(role, QColor(30, 30, 30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(235, 235, 235));
    return dark;
}

// Counts light and dark pixels of `area`: near white (the page) and near black (the ink).
struct Tally {
    int light = 0;
    int dark = 0;
    int other = 0;
};

// The limits are set against the dark scheme: its background of 30 counts as dark and its text of
// 235 as light, so a page painted in those colours would swap the two counts. The area must lie
// inside the image; its bottom and right edges are included.
Tally tally(const QImage& image, const QRect& area) {
    Tally t;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int l = image.pixelColor(x, y).lightness();
            (l > 230 ? t.light : l < 40 ? t.dark : t.other)++;
        }
    return t;
}

class PaperColoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_definition(pageDefinition());
        // The palette belongs to the whole application and is shared with the other tests, so it
        // is saved before it is replaced. The control is created after the change and so starts
        // out under the dark scheme.
        m_saved = QApplication::palette();
        QApplication::setPalette(darkScheme());
        m_control = std::make_unique<DataWindowControl>();
        dw().setborder(false);
        dw().resize(900, 600);
        dw().setdataobject("t_paper");
        dw().insertrow(0);
        // Zoom 100 and zero margins let the tests work out pixel positions directly from the
        // definition. An empty result means that every setting was taken.
        ASSERT_EQ(dw().modify("datawindow.print.preview=yes datawindow.print.preview.zoom=100 "
                              "datawindow.print.margin.left=0 datawindow.print.margin.top=0"),
                  "");
    }
    void TearDown() override {
        // The control goes first, so it does not have to react to the palette being restored.
        m_control.reset();
        QApplication::setPalette(m_saved);
    }

    QPalette m_saved;
    std::unique_ptr<DataWindowControl> m_control;
    DataWindowControl& dw() { return *m_control; }
};

TEST_F(PaperColoursTest, PreviewPageIsWhiteWithBlackInk) {
    // Proves that the control itself is dark; otherwise a white page would show nothing.
    ASSERT_EQ(dw().palette().color(QPalette::WindowText), QColor(235, 235, 235));
    QImage image(dw().size(), QImage::Format_ARGB32);
    dw().render(&image);
    // 210 mm at 96 dpi is 794 pixels, which leaves 53 on each side of the 900 wide control.
    const int left = (900 - 794) / 2; // A4 at 96 dpi, centred
    const Tally heading = tally(image, QRect(left + 10, 12 + 10, 400, 80));
    EXPECT_GT(heading.light, 1000) << "the page around the heading";
    EXPECT_GT(heading.dark, 1000) << "the heading's ink";
    // Blended edges of the glyphs are allowed up to a quarter of the ink; grey text would exceed
    // that.
    EXPECT_LT(heading.other, heading.dark / 4) << "no light-grey text";
    // The cell ends at y 1200, about 300 pixels down, and the band at 1600, about 400, so rows 320
    // to 399 hold bare band. All 32000 pixels must be light.
    const Tally band = tally(image, QRect(left + 10, 12 + 320, 400, 80)); // detail band, cell above
    EXPECT_EQ(band.light, 400 * 80);
    // the cell's frame
    EXPECT_LT(image.pixelColor(left, 12 + 200 + 50).lightness(), 40);
}

TEST_F(PaperColoursTest, PrintedPageIsWhiteWithBlackInk) {
    QTemporaryDir dir;
    set_print_to_file(dir.filePath("page.pdf"));
    const int printed = dw().print(false);
    // Printing to a file is a global setting. It is cleared before the result is asserted, so a
    // failed print does not redirect the prints of later tests.
    set_print_to_file({});
    ASSERT_EQ(printed, 1);
    QProcess pdftoppm;
    // Needs pdftoppm on the path; if it cannot start, the wait below returns false. At 96 dpi the
    // picture has the preview's scale, so the same areas apply without the offsets 53 and 12.
    pdftoppm.start("pdftoppm",
                   {"-r", "96", "-png", "-singlefile", dir.filePath("page.pdf"), dir.filePath("page")});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    const QImage image(dir.filePath("page.png"));
    ASSERT_FALSE(image.isNull());
    const Tally heading = tally(image, QRect(10, 10, 400, 80));
    EXPECT_GT(heading.light, 1000);
    EXPECT_GT(heading.dark, 1000);
    EXPECT_LT(heading.other, heading.dark / 4);
    EXPECT_EQ(tally(image, QRect(10, 320, 400, 80)).light, 400 * 80);
    // Two of the 20 pixel rows may be something other than light.
    EXPECT_GT(tally(image, QRect(0, 240, 400, 20)).light, 400 * 18) << "the page below the heading";
}

} // namespace
