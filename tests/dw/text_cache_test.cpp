#include "dw_test_definitions.h"
#include "runtime/dw/band_layout.h"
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
    const auto add = [&d, &y](std::string text, int alignment, int border, int weight, int width,
                              int height) {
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
    QImage image(400, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.draw(painter, d, &rows, strip_layout(d, rows.rowCount()), QPoint(3, 2), options);
    return image;
}

// The pixels where two images differ, for the message.
std::string difference(const QImage& a, const QImage& b) {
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
    rows.setItem(1, 0, *Decimal::parse("-7"));
    DwRenderer renderer;
    for (double dpi : {96.0, 120.0, 80.64}) {
        const QImage fresh = draw(renderer, d, rows, dpi, false);
        for (const char* pass : {"laid out", "from the cache"}) {
            const QImage cached = draw(renderer, d, rows, dpi, true);
            EXPECT_TRUE(cached == fresh) << dpi << " " << pass << ": " << difference(cached, fresh);
        }
    }
}

} // namespace
