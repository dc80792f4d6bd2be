/*
 * Checks that drawing with cached texts gives the same pixels as drawing without them. The first
 * test calls the renderer directly and switches the cache by an option. The others paint a control
 * once so that its old texts are cached, change something, and compare the repaint with a new
 * control brought to the same state. The cache is shared between controls, so the reference
 * empties it before painting.
 */
#include "dw_test_definitions.h"
#include "runtime/dw/band_layout.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/dw/dw_renderer.h"
#include "runtime/dw/row_buffer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vok;
using namespace vok::dw;

namespace {

// Texts of every alignment, framed and not, bold, wider and taller than their boxes.
Definition mixed_texts() {
    Definition d;
    d.name = "t_text_cache";
    d.columns = {{"v", 0}};
    d.detail = {1200, 536870912};
    int y = 10;
    // Stacks the boxes downwards with a gap of 12 units: the first is at y 10 and 84 high, so the
    // second starts at 106.
    const auto add = [&d, &y](std::string text, int alignment, int border, int weight, int width,
                              int height) {
        // The name comes from the number of objects so far (t0, t1 and so on). Another test
        // renames "t1", so changing the order of the add calls changes which label it edits.
        ObjectDef o =
            test::text_object("t" + std::to_string(d.objects.size()), std::move(text), 20, y, width, height);
        o.alignment = alignment;
        o.border = border;
        o.font.weight = weight;
        d.objects.push_back(o);
        y += height + 12;
    };
    add("대분할", 2, 2, 700, 400, 84);
    add("숙성정도 (일)", 0, 0, 400, 600, 84);
    add("-12", 1, 2, 400, 300, 84);
    add("매우연함 매우연함 매우연함", 2, 2, 400, 300, 84); // wider than its box
    add("Tahoma 7", 1, 0, 400, 300, 30);                   // taller than its box
    add("두 줄\n둘째", 0, 0, 400, 300, 84);
    // Stands at x 700, clear of the labels, the widest of which ends at 620.
    ObjectDef value = test::column_object("v", 1, 700, 10, 0, 300, 84);
    value.alignment = 2;
    d.objects.push_back(value);
    return d;
}

QImage draw(DwRenderer& renderer, const Definition& d, const RowBuffer& rows, double dpi, bool cached) {
    RenderOptions options;
    options.dpiX = options.dpiY = dpi;
    options.bandWidth = 600;
    options.cachedTexts = cached;
    // Large enough for the highest dpi used: at 120 dpi the 1200-unit band takes 1200 / 384 * 120
    // = 375 of the 480 rows.
    QImage image(400, 480, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill two equal drawings could compare
    // as different.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.draw(painter, d, &rows, strip_layout(d, rows.rowCount()), QPoint(3, 2), options);
    return image;
}

// The pixels where two images differ, for the message.
std::string difference(const QImage& a, const QImage& b) {
    // Counts the differing pixels and grows one rectangle around them. Both images must have the
    // same size, as the loops follow the first; equal images give "0 pixels differ in 0,0 0x0".
    int count = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    return std::to_string(count) + " pixels differ in " + std::to_string(where.x()) + "," +
           std::to_string(where.y()) + " " + std::to_string(where.width()) + "x" +
           std::to_string(where.height());
}

TEST(TextCache, DrawsWhatDrawTextDraws) {
    const Definition d = mixed_texts();
    RowBuffer rows(d.columns);
    rows.insertRow(0);
    // The buffer counts rows from 1 but columns from 0, whereas the control's setitem counts
    // columns from 1 as well.
    rows.setItem(1, 0, *Decimal::parse("-7"));
    DwRenderer renderer;
    // 80.64 brings in a dpi that is not a whole number, where box edges fall between pixels.
    for (double dpi : {96.0, 120.0, 80.64}) {
        const QImage fresh = draw(renderer, d, rows, dpi, false);
        // The same drawing is made twice because the first pass may have to lay the texts out
        // while the second finds them stored; both must match the uncached image.
        for (const char* pass : {"laid out", "from the cache"}) {
            const QImage cached = draw(renderer, d, rows, dpi, true);
            EXPECT_TRUE(cached == fresh) << dpi << " " << pass << ": " << difference(cached, fresh);
        }
    }
}

// A value field and two labels over two columns; the second definition has the same columns
// in other fonts and texts.
void register_forms() {
    Definition d = mixed_texts();
    // Column w declares one decimal place, so a 3.25 stored in it reads 3.3.
    d.columns = {{"v", 0}, {"w", 1}};
    ObjectDef second = test::column_object("w", 2, 700, 130, 0, 300, 84);
    d.objects.push_back(second);
    register_definition(d);
    // Building on the same d keeps the columns identical, which sharedata demands before it joins
    // two controls.
    d.name = "t_text_cache_bold";
    for (ObjectDef& o : d.objects) {
        o.font.weight = 700;
        o.font.height = -14;
        if (o.kind == ObjectKind::Text)
            o.text += " 굵게";
    }
    register_definition(d);
}

QImage grab(DataWindowControl& dw) {
    QImage image(dw.size(), QImage::Format_ARGB32);
    // The fixed colour gives pixels that the control leaves unpainted the same value in both
    // images being compared.
    image.fill(Qt::magenta);
    dw.render(&image);
    return image;
}

// A control set up as `setUp` leaves it, painted for the first time with nothing cached.
template <typename SetUp> QImage fresh(SetUp setUp) {
    // Cleared before the control exists, so no text laid out for an earlier control can reach the
    // reference image.
    TextCache::shared().clear();
    DataWindowControl dw;
    dw.resize(320, 200);
    setUp(dw);
    return grab(dw);
}

// Also works on a control already in use: setdataobject drops its rows and edits, so the inserted
// row is row 1 again.
void fill(DataWindowControl& dw, const QString& name, const char* v, const char* w) {
    dw.setdataobject(name);
    dw.insertrow(0);
    dw.setitem(1, "v", *Decimal::parse(v));
    dw.setitem(1, "w", *Decimal::parse(w));
}

// After each change a painted control shows what a control painted for the first time shows.
TEST(TextCache, RepaintsFollowEveryChange) {
    register_forms();
    DataWindowControl dw;
    dw.resize(320, 200);
    fill(dw, "t_text_cache", "1", "2.5");
    // The image is thrown away; the call is there to get the old texts cached before anything
    // changes.
    grab(dw);

    dw.setitem(1, "v", *Decimal::parse("-88"));
    // Addresses column w by number. The reference control is given 3.3 directly, the value after
    // rounding.
    dw.setitem(1, 2, *Decimal::parse("3.25"));
    EXPECT_EQ(grab(dw), fresh([](DataWindowControl& f) { fill(f, "t_text_cache", "-88", "3.3"); }))
        << "a stored cell";

    ASSERT_EQ(dw.object("t1").setText("숙성 일수"), 1);
    // Changes add up on dw, so a reference has to repeat the earlier ones; this step is reused for
    // the zoom check below.
    const auto renamed = [](DataWindowControl& f) {
        fill(f, "t_text_cache", "-88", "3.3");
        f.object("t1").setText("숙성 일수");
    };
    EXPECT_EQ(grab(dw), fresh(renamed)) << "a text object's text";

    ASSERT_EQ(dw.modify("datawindow.print.preview=yes datawindow.print.preview.zoom=100"), "");
    // Painting at zoom 100 first leaves the zoom as the only difference, so texts cached for one
    // dpi must not be reused at the other.
    grab(dw);
    ASSERT_EQ(dw.modify("datawindow.print.preview.zoom=60"), "");
    EXPECT_EQ(grab(dw), fresh([&renamed](DataWindowControl& f) {
                  renamed(f);
                  f.modify("datawindow.print.preview=yes datawindow.print.preview.zoom=60");
              }))
        << "the preview's zoom, a dpi of its own";

    // Loading another data object also discards the new label text and the preview settings, which
    // is why this reference needs nothing but fill.
    fill(dw, "t_text_cache_bold", "-88", "3.3");
    EXPECT_EQ(grab(dw), fresh([](DataWindowControl& f) { fill(f, "t_text_cache_bold", "-88", "3.3"); }))
        << "another dataobject";
}

// A store through one control repaints another that shows the same rows with the new text.
TEST(TextCache, ASharedRowRepaintsWithTheNewText) {
    register_forms();
    DataWindowControl primary;
    DataWindowControl secondary;
    secondary.resize(320, 200);
    fill(primary, "t_text_cache", "1", "2");
    secondary.setdataobject("t_text_cache_bold");
    ASSERT_EQ(primary.sharedata(secondary), 1);
    // Caches the old value "1" in the secondary's own fonts before the primary changes it.
    grab(secondary);
    primary.setitem(1, "v", *Decimal::parse("64"));
    // The reference shares nothing: it holds its own row with 64 and 2 under the bold definition,
    // and the secondary must look the same.
    EXPECT_EQ(grab(secondary), fresh([](DataWindowControl& f) { fill(f, "t_text_cache_bold", "64", "2"); }));
}

} // namespace
