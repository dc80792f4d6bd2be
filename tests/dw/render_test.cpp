#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/display_format.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/dw/expression.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace vok;
using namespace vok::dw;

namespace {

Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

TEST(DisplayFormat, General) {
    struct Case {
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {Value{}, ""},
        {dec("12"), "12"},
        {dec("-3"), "-3"},
        {dec("1234567"), "1234567"},
        {dec("1.50"), "1.5"},
        {dec("-0.25"), "-0.25"},
        {dec("0.0"), "0"},
        {QDate(2024, 3, 5), "2024-03-05"},
        {QString("출력일"), "출력일"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_value(c.value, "[general]"), QString::fromUtf8(c.text));
        EXPECT_EQ(format_value(c.value, "[GENERAL]"), QString::fromUtf8(c.text));
    }
}

TEST(ComputedField, TodayAndStringWithMask) {
    const char* kPrintDate = "\"출력일 : \" + string(today(), 'yyyy-mm-dd')";
    const auto e = Expression::parse(kPrintDate);
    ASSERT_TRUE(e);
    struct Case {
        QDate today;
        const char* text;
    };
    const Case cases[] = {{QDate(2024, 3, 5), "출력일 : 2024-03-05"},
                          {QDate(2025, 12, 31), "출력일 : 2025-12-31"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::get<QString>(e->evaluate({nullptr, 1, c.today})), QString::fromUtf8(c.text));

    set_today_override(QDate(2001, 2, 3));
    EXPECT_EQ(expression_today(), QDate(2001, 2, 3));
    set_today_override(QDate());
    EXPECT_EQ(expression_today(), QDate::currentDate());

    const QDate day(2024, 3, 5);
    EXPECT_EQ(std::get<QString>(Expression::parse("'a~'b' + \"c\"")->evaluate({nullptr, 1, day})), "a'bc");
    EXPECT_EQ(
        std::get<QString>(Expression::parse("STRING(today(),\"yy/mm/dd\")")->evaluate({nullptr, 1, day})),
        "24/03/05");
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(Expression::parse("'a' + 1")->evaluate({nullptr, 1, day})));

    for (const char* bad : {"string(today(), 'yyyy-mm-dd'", "now()", "'open", "+ 'a'", "'a' 'b'", ""}) {
        std::string error;
        EXPECT_FALSE(Expression::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Renders a control into an image at 96 dpi.
QImage grab(DataWindowControl& dw) {
    QImage image(dw.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    dw.render(&image);
    return image;
}

TEST(Renderer, FilledTextBoxBorderAndValues) {
    Definition d;
    d.name = "t_render";
    d.columns = {{"v", 0}};
    d.detail = {400, 536870912};
    d.color = 16777215;
    ObjectDef label = test::text_object("v_t", "값", 32, 40, 320, 80); // 70 x 20 pixels at 7,10
    label.backgroundMode = 2;
    label.backgroundColor = 0x0000FF; // red
    label.border = 2;
    d.objects.push_back(label);
    d.objects.push_back(test::column_object("v", 1, 640, 40, 0, 640, 120));
    register_definition(d);

    DataWindowControl dw;
    dw.setborder(false);
    dw.resize(300, 60);
    dw.setdataobject("t_render");
    dw.insertrow(0);
    QImage image = grab(dw);
    EXPECT_EQ(image.pixelColor(65, 25), QColor(Qt::red));    // inside the filled box, past its text
    EXPECT_EQ(image.pixelColor(7, 25), QColor(Qt::black));   // its left frame
    EXPECT_EQ(image.pixelColor(200, 50), QColor(Qt::white)); // the definition's colour below

    // the value is drawn right-aligned in its box: ink appears near its right edge only once set
    const QRect value(140, 10, 140, 30);
    const auto inkIn = [](const QImage& img, const QRect& r) {
        int ink = 0;
        for (int y = r.top() + 3; y < r.bottom() - 2; ++y)
            for (int x = r.left() + 3; x < r.right() - 2; ++x)
                ink += img.pixelColor(x, y).lightness() < 128;
        return ink;
    };
    EXPECT_EQ(inkIn(image, value), 0);
    dw.setitem(1, "v", dec("-42"));
    image = grab(dw);
    EXPECT_GT(inkIn(image, QRect(230, 10, 50, 30)), 0);
    EXPECT_EQ(inkIn(image, QRect(140, 10, 60, 30)), 0);
    // and keeps clear of the frame: no ink in the three pixels inside its right edge
    int nearFrame = 0;
    for (int y = 13; y < 37; ++y)
        for (int x = 276; x < 279; ++x)
            nearFrame += image.pixelColor(x, y).lightness() < 128;
    EXPECT_EQ(nearFrame, 0);
}

TEST(Renderer, ScrollBarsWhenTheBandIsTallerThanTheControl) {
    Definition d = test::form("t_tall", {"a", "b", "c", "d"}, 0); // 400 units = 100 pixels high
    register_definition(d);
    DataWindowControl dw;
    dw.setborder(false);
    dw.resize(200, 60);
    dw.setdataobject("t_tall");
    dw.insertrow(0);
    EXPECT_EQ(dw.verticalScrollBar()->maximum(), 0) << "no scroll bar unless the control has one";
    dw.setvscrollbar(true);
    dw.show();
    EXPECT_GT(dw.verticalScrollBar()->maximum(), 0);
    dw.resize(200, 200);
    EXPECT_EQ(dw.verticalScrollBar()->maximum(), 0);
}

TEST(Renderer, TheScrollBarThumbStandsOutFromItsTrack) {
    Definition d = test::form("t_thumb", {"a", "b", "c", "d"}, 0); // 100 pixels high
    register_definition(d);
    // on a window, as controls are: the window hides before the control goes
    QWidget window;
    auto* dw = new DataWindowControl(&window);
    dw->resize(200, 60);
    dw->setdataobject("t_thumb");
    dw->insertrow(0);
    dw->setvscrollbar(true);
    window.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = dw->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->height(), 3 * bar->width());
    const QImage image = bar->grab().toImage();
    const int x = image.width() / 2;
    const int arrow = image.width();
    // at the top the thumb covers most of the track; the track shows just above the lower arrow
    const QColor thumb = image.pixelColor(x, arrow + (image.height() - 2 * arrow) / 4);
    const QColor track = image.pixelColor(x, image.height() - arrow - 3);
    EXPECT_GE(track.lightness() - thumb.lightness(), 40)
        << thumb.name().toStdString() << " on " << track.name().toStdString();
    // painted again from the pixmap cache, the same pixels
    EXPECT_EQ(bar->grab().toImage(), image);
    bar->setValue(bar->maximum());
    const QImage moved = bar->grab().toImage();
    EXPECT_NE(moved, image) << "a moved thumb is painted anew";
    EXPECT_EQ(bar->grab().toImage(), moved);
    // other colours paint the bar anew; the same colours in a palette of its own (as every new
    // window of the program has) give the same pixels
    const QPalette colours = bar->palette();
    QPalette other = colours;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        other.setColor(QPalette::ColorRole(role), QColor(40 + 8 * role, 60, 90));
    bar->setPalette(other);
    EXPECT_NE(bar->grab().toImage(), moved) << "other colours";
    QPalette same;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            same.setColor(group, QPalette::ColorRole(role), colours.color(group, QPalette::ColorRole(role)));
    ASSERT_NE(same.cacheKey(), colours.cacheKey());
    bar->setPalette(same);
    EXPECT_EQ(bar->grab().toImage(), moved) << "the same colours";
}

TEST(Renderer, PreviewShowsThePageOnAGreyBackdropAtItsZoom) {
    Definition d;
    d.name = "t_preview";
    d.columns = {{"v", 0}};
    d.detail = {400, 536870912};
    ObjectDef box = test::text_object("box", "", 0, 0, 438, 384); // one inch square
    box.backgroundMode = 2;
    box.backgroundColor = 0xFF0000; // blue
    d.objects.push_back(box);
    register_definition(d);

    DataWindowControl dw;
    dw.setborder(false);
    dw.resize(900, 300);
    dw.setdataobject("t_preview");
    dw.insertrow(0);
    ASSERT_EQ(dw.modify("datawindow.print.preview=yes datawindow.print.preview.zoom=50 "
                        "datawindow.print.margin.left=0 datawindow.print.margin.top=0"),
              "");
    const QImage image = grab(dw);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(128, 128, 128));
    // A4 at half size: 397 pixels wide, centred in 900
    const int left = (900 - 397) / 2;
    EXPECT_EQ(image.pixelColor(left + 20, 12 + 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(left + 60, 12 + 20), QColor(Qt::white)); // past the half-inch box
    EXPECT_EQ(image.pixelColor(left - 10, 100), QColor(128, 128, 128));

    // A page wider than the control: centred, both edges trimmed, unless it may scroll across.
    dw.resize(300, 300);
    const QImage narrow = grab(dw);
    EXPECT_EQ(dw.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(narrow.pixelColor(1, 100), QColor(Qt::white));
    EXPECT_EQ(narrow.pixelColor(298, 100), QColor(Qt::white));
    dw.sethscrollbar(true);
    EXPECT_GT(dw.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(grab(dw).pixelColor(1, 100), QColor(128, 128, 128));
}

} // namespace
