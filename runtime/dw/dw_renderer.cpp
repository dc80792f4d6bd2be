/*
 * Paints placed bands and their objects at the resolution given in the options, converting layout
 * units to device pixels. For each band draw() fills the colour, then works out the box and text
 * of each object and hands them to drawObject(), in definition order, so later objects cover
 * earlier ones. It must read the device's dpi first, because the fonts are sized from it. Parsed
 * expressions and pictures stay in the renderer between calls.
 */
#include "dw_renderer.h"

#include "runtime/dw/display_format.h"
#include "runtime/dw/row_buffer.h"
#include "runtime/ui/font_substitutions.h"
#include "runtime/ui/layout_units.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vok::dw {
namespace {

// A frame of `width` device pixels just inside the box.
void drawBox(QPainter& painter, const QRect& box, int width, const QColor& color) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), color);
    // QRect's bottom() and right() are the last pixel inside, hence the + 1: a box with top 10 and
    // height 20 has bottom() 29, and a frame of 2 starts at 28.
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), color);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), color);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), color);
}

// Places each word by the measured width of everything before it, blanks included, so the words
// stand where the whole text would have put them. In "ab cd" the second word starts after the
// width of "ab ".
void drawWordsApart(QPainter& painter, const QRect& box, int alignment, const QString& text) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double width = metrics.horizontalAdvance(text);
    const Qt::Alignment horizontal = DwRenderer::alignmentFlags(alignment) & Qt::AlignHorizontal_Mask;
    double left = box.left();
    // In a box from 0 with width 100, a text 30 wide starts at 70 when right-aligned and at 35
    // when centred. A text wider than the box can start left of it, and the clip below cuts it
    // off.
    if (horizontal == Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (horizontal == Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2.0;
    // drawText() with a point expects the baseline, not the top: with box height 20, font height
    // 14 and ascent 11 it lies 3 + 11 = 14 below the top.
    const double baseline = box.top() + (box.height() - metrics.height()) / 2.0 + metrics.ascent();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u' ')
            ++end;
        // Several blanks in a row give empty words, which are skipped.
        if (end > start)
            painter.drawText(QPointF(left + metrics.horizontalAdvance(text.left(start)), baseline),
                             text.mid(start, end - start));
        start = end + 1;
    }
    painter.restore();
}

} // namespace

Qt::Alignment DwRenderer::alignmentFlags(int alignment) {
    switch (alignment) {
    case kAlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case kAlignCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QRect DwRenderer::objectRect(const ObjectDef& object, const BandPlacement& band,
                             const RenderOptions& options) {
    // An object's y counts from the top of its band, so the two are added while still in layout
    // units.
    return units_to_pixels(object.x, band.top + object.y, object.width, object.height, options.dpiX,
                           options.dpiY);
}

// Two resolutions matter: dpiY, with the zoom in it, sets the wanted pixel size, while Qt scales a
// point size by the device's own dpi.
QFont DwRenderer::font(const FontDef& font, double dpiY, double deviceDpiY) {
    install_font_substitutions();
    QFont f(QString::fromStdString(font.face));
    // Negative heights are points, positive ones pixels at 96 dpi.
    const double pixels = font.height < 0 ? -font.height * dpiY / 72.0 : font.height * dpiY / 96.0;
    // Height -10 at dpiY 192 on a 96 dpi device is 26.7 pixels, thus 20 points. The floor of 1
    // covers a height of 0, as Qt rejects point sizes of zero or less.
    f.setPointSizeF(std::max(1.0, pixels * 72.0 / deviceDpiY));
    f.setWeight(QFont::Weight(std::clamp(font.weight, 100, 900)));
    return f;
}

// Invisible objects count too, and a definition without objects gives 0.
int DwRenderer::contentWidth(const Definition& definition) {
    int width = 0;
    for (const ObjectDef& o : definition.objects)
        width = std::max(width, o.x + o.width);
    return width;
}

// A text that fails to parse is stored as an empty optional, so it is not parsed again on each
// repaint. The returned reference stays valid when the map grows.
const std::optional<Expression>& DwRenderer::expression(const std::string& text) {
    auto it = m_expressions.find(text);
    if (it == m_expressions.end())
        it = m_expressions.emplace(text, Expression::parse(text)).first;
    return it->second;
}

QString DwRenderer::displayText(const ObjectDef& object, const RowBuffer* rows, int row) {
    switch (object.kind) {
    case ObjectKind::Text:
        return QString::fromStdString(object.text);
    case ObjectKind::Column: {
        if (!rows)
            return {};
        const Decimal value = rows->item(row, object.column - 1);
        // A null decimal is turned into an empty Value, so that it is written as the empty text.
        return format_value(value.isNull() ? Value{} : Value{value}, object.format);
    }
    case ObjectKind::Compute: {
        const std::optional<Expression>& e = expression(object.text);
        return e ? format_value(e->evaluate({rows, row, expression_today()}), object.format) : QString();
    }
    case ObjectKind::Picture:
        break;
    }
    return {};
}

void DwRenderer::draw(QPainter& painter, const Definition& definition, const RowBuffer* rows,
                      const std::vector<BandPlacement>& bands, QPoint origin, const RenderOptions& options) {
    painter.save();
    painter.translate(origin);
    // Asked once: a widget finds its screen to answer.
    m_deviceDpiY = painter.device()->logicalDpiY();
    for (const BandPlacement& band : bands) {
        // A band without height is skipped together with its objects.
        if (band.height <= 0)
            continue;
        const BandDef& def = definition.detail;
        // Just the top and height of this strip are used; the painted width comes from bandWidth,
        // which is already in device pixels.
        const QRect strip = units_to_pixels(0, band.top, 0, band.height, options.dpiX, options.dpiY);
        if (!is_transparent_color(def.color))
            painter.fillRect(QRect(0, strip.top(), options.bandWidth, strip.height()),
                             color_from_number(def.color, options.palette));
        for (std::size_t i = 0; i < definition.objects.size(); ++i) {
            const ObjectDef& object = definition.objects[i];
            if (object.band != BandKind::Detail || !object.visible)
                continue;
            // The index counts through all objects of the definition, and the default of -1
            // matches none. A skipped cell loses its text but keeps its background and frame.
            const bool skipped = band.row == options.skipRow && int(i) == options.skipObject;
            const QString text = skipped ? QString() : displayText(object, rows, band.row);
            drawObject(painter, object, objectRect(object, band, options), text, options);
        }
    }
    painter.restore();
}

void DwRenderer::drawObject(QPainter& painter, const ObjectDef& object, const QRect& box, const QString& text,
                            const RenderOptions& options) {
    if (object.kind == ObjectKind::Picture) {
        const QImage& image = m_pictures.image(QString::fromStdString(object.text));
        if (!image.isNull()) {
            // Scaled to its box: a paper picture has more pixels than the screen shows.
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(box, image);
            painter.restore();
        }
    } else {
        if (object.backgroundMode != kTransparentMode && !is_transparent_color(object.backgroundColor))
            painter.fillRect(box, color_from_number(object.backgroundColor, options.palette));
        if (!text.isEmpty()) {
            painter.setPen(color_from_number(object.textColor, options.palette));
            // A framed text keeps clear of its frame, where the field editor puts it too.
            const double inset = object.border == kBoxBorder ? 4.0 : 2.0;
            // The inset grows with the resolution: a framed text gets 4 pixels at 96 dpi and 25 at
            // 600.
            const int padding = int(std::lround(inset * options.dpiX / 96.0));
            const QRect inner = box.adjusted(padding, 0, -padding, 0);
            // The cache takes precedence: with cachedTexts set, wordsApart has no effect.
            if (options.cachedTexts) {
                TextCache::shared().draw(painter, inner, alignmentFlags(object.alignment), object.font,
                                         options.dpiY, m_deviceDpiY, text);
            } else {
                painter.setFont(font(object.font, options.dpiY, m_deviceDpiY));
                if (options.wordsApart && text.contains(u' '))
                    drawWordsApart(painter, inner, object.alignment, text);
                else
                    painter.drawText(inner,
                                     static_cast<int>(alignmentFlags(object.alignment).toInt()) |
                                         Qt::TextSingleLine,
                                     text);
            }
        }
    }
    // Drawn last so that the background or picture cannot cover the frame. It is at least one
    // pixel wide, and 6 at 600 dpi.
    if (object.border == kBoxBorder)
        drawBox(painter, box, std::max(1, int(std::lround(options.dpiY / 96.0))),
                options.palette.color(QPalette::WindowText));
}

} // namespace vok::dw
