#include "mdi_client.h"

#include "runtime/ui/layout_units.h"
#include "runtime/ui/scroll_bar_style.h"
#include "runtime/ui/window_widget.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace vok {
namespace {

// How far a sheet reaches when the area scrolls it: a window's whole design size.
QSize extent_of(const QWidget& sheet) {
    const auto* window = dynamic_cast<const WindowWidget*>(&sheet);
    return window ? window->sheetExtent().expandedTo(sheet.minimumSize()) : sheet.minimumSize();
}

} // namespace

MdiClient::MdiClient() {
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    m_corner = new QWidget(this);
    setAutoFillBackground(true);
    style_scroll_bar(*m_hBar);
    style_scroll_bar(*m_vBar);
    m_hBar->hide();
    m_vBar->hide();
    m_corner->setAutoFillBackground(true);
    m_corner->setBackgroundRole(QPalette::Button);
    m_corner->hide();
    connect(m_hBar, &QScrollBar::valueChanged, this, &MdiClient::layoutSheets);
    connect(m_vBar, &QScrollBar::valueChanged, this, &MdiClient::layoutSheets);
}

void MdiClient::setbackcolor(long color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color_from_number(color, p));
    setPalette(p);
}

bool MdiClient::isSheet(const QObject* child) const {
    return child != m_hBar && child != m_vBar && child != m_corner && child->isWidgetType();
}

QList<QWidget*> MdiClient::sheets() const {
    QList<QWidget*> result = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    result.removeIf([this](const QWidget* w) { return !isSheet(w); });
    return result;
}

void MdiClient::layoutSheets() {
    if (m_layingOut)
        return;
    m_layingOut = true;
    const QList<QWidget*> all = sheets();
    // The sheets fit where their minimum sizes do; where they do not, the bars reach their whole
    // extents.
    QSize fits;
    QSize extent;
    for (const QWidget* sheet : all) {
        if (!sheet->isHidden()) {
            fits = fits.expandedTo(sheet->minimumSize());
            extent = extent.expandedTo(extent_of(*sheet));
        }
    }
    // A bar along one edge takes room from the other direction, which may then need its bar too.
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize visible = size();
    bool horizontal = fits.width() > visible.width();
    bool vertical = fits.height() > visible.height();
    if (horizontal)
        visible.rheight() -= thickness;
    if (!vertical && fits.height() > visible.height())
        vertical = true;
    if (vertical)
        visible.rwidth() -= thickness;
    if (!horizontal && fits.width() > visible.width()) {
        horizontal = true;
        visible.rheight() -= thickness;
    }
    visible = visible.expandedTo(QSize(0, 0));

    m_hBar->setRange(0, horizontal ? std::max(0, extent.width() - visible.width()) : 0);
    m_hBar->setPageStep(std::max(1, visible.width()));
    m_hBar->setSingleStep(20);
    m_hBar->setGeometry(0, visible.height(), visible.width(), thickness);
    m_hBar->setVisible(horizontal);
    m_vBar->setRange(0, vertical ? std::max(0, extent.height() - visible.height()) : 0);
    m_vBar->setPageStep(std::max(1, visible.height()));
    m_vBar->setSingleStep(20);
    m_vBar->setGeometry(visible.width(), 0, thickness, visible.height());
    m_vBar->setVisible(vertical);
    m_corner->setGeometry(visible.width(), visible.height(), thickness, thickness);
    m_corner->setVisible(horizontal && vertical);

    const QPoint origin(-m_hBar->value(), -m_vBar->value());
    for (QWidget* sheet : all) {
        QSize sheetSize = visible.expandedTo(sheet->minimumSize());
        if (horizontal)
            sheetSize.setWidth(std::max(sheetSize.width(), extent_of(*sheet).width()));
        if (vertical)
            sheetSize.setHeight(std::max(sheetSize.height(), extent_of(*sheet).height()));
        sheet->setGeometry(QRect(origin, sheetSize));
    }
    m_hBar->raise();
    m_vBar->raise();
    m_corner->raise();
    m_layingOut = false;
}

void MdiClient::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSheets();
}

// A new sheet opens at its top-left corner.
void MdiClient::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (!m_corner)
        return; // the bars and the corner are being made
    if (event->added() && isSheet(event->child())) {
        event->child()->installEventFilter(this);
        m_hBar->setValue(0);
        m_vBar->setValue(0);
    } else if (event->removed()) {
        layoutSheets();
    }
}

// The wheel over a sheet that does not take it itself scrolls the area, as over its bars;
// sideways where it turns sideways.
void MdiClient::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    QCoreApplication::sendEvent(std::abs(delta.x()) > std::abs(delta.y()) ? m_hBar : m_vBar, event);
}

// A sheet shown, hidden or raised changes what the bars cover: lay out again, bars on top.
bool MdiClient::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        if (watched->parent() == this)
            layoutSheets();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vok
