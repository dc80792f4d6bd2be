#include "scroll_bar_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace vok {
namespace {

// The application's style, with the thumb of a scroll bar painted over in a mid grey with a dark
// edge; track and arrows stay as the style draws them.
class ThumbStyle : public QProxyStyle {
public:
    ThumbStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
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
        bar->setStyle(thumbStyle());
}

} // namespace vok
