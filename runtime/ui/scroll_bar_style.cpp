#include "scroll_bar_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace vok {
namespace {

// What a scroll bar's picture depends on, as a key of the pixmap cache: its size, state and
// range, the pixel ratio that it is drawn at, and the colours of its palette's current group by
// value (each window of the program has a palette object of its own, with the same colours).
QString bar_key(const QStyleOptionSlider& bar, qreal pixelRatio) {
    QString key = QStringLiteral("vok_scroll_bar");
    for (qint64 part :
         {qint64(bar.rect.width()), qint64(bar.rect.height()), qint64(bar.orientation), qint64(bar.minimum),
          qint64(bar.maximum), qint64(bar.sliderPosition), qint64(bar.sliderValue), qint64(bar.pageStep),
          qint64(bar.upsideDown), qint64(bar.direction), qint64(bar.state), qint64(bar.subControls),
          qint64(bar.activeSubControls), qint64(pixelRatio * 1000), qint64(bar.palette.currentColorGroup())})
        key += u'_' + QString::number(part);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key += u'_' + QString::number(bar.palette.color(QPalette::ColorRole(role)).rgba(), 16);
    return key;
}

// Whether every pixel of `image` is opaque.
bool covers(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

// The application's style, with the thumb of a scroll bar painted over in a mid grey with a dark
// edge; track and arrows stay as the style draws them. A scroll bar is painted once per look and
// then copied from the pixmap cache: the style's gradients cost more than the table beside it.
class ThumbStyle : public QProxyStyle {
public:
    ThumbStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || painter->transform().type() > QTransform::TxTranslate) {
            drawBar(control, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString key = bar_key(*bar, ratio);
        QPixmap picture;
        if (QPixmapCache::find(key, &picture)) {
            painter->drawPixmap(bar->rect.topLeft(), picture);
            return;
        }
        QImage image(bar->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        onImage.translate(-bar->rect.topLeft());
        drawBar(control, option, &onImage, widget);
        onImage.end();
        // A bar that covers its rectangle is kept without alpha: Qt copies it row by row instead
        // of blending it span by span on its thread pool.
        picture = QPixmap::fromImage(covers(image) ? image.convertToFormat(QImage::Format_RGB32) : image);
        QPixmapCache::insert(key, picture);
        painter->drawPixmap(bar->rect.topLeft(), picture);
    }

private:
    void drawBar(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                 const QWidget* widget) const {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->minimum == bar->maximum)
            return;
        const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -2, -2);
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QColor(0x80, 0x7A, 0x6E));
        painter->setBrush(pressed ? QColor(0x96, 0x90, 0x84) : QColor(0xB0, 0xAA, 0x9E));
        painter->drawRoundedRect(QRectF(thumb).translated(0.5, 0.5), 2, 2);
        painter->restore();
    }
};

QStyle* thumbStyle() {
    // Owned by the application, so that it goes with it.
    static QPointer<ThumbStyle> style;
    if (!style) {
        style = new ThumbStyle;
        style->setParent(QApplication::instance());
    }
    return style;
}

} // namespace

void style_scroll_bars(QAbstractScrollArea& area) {
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
        style_scroll_bar(*bar);
}

void style_scroll_bar(QScrollBar& bar) {
    bar.setStyle(thumbStyle());
}

} // namespace vok
