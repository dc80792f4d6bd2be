#include "mdi_client.h"

#include "runtime/ui/layout_units.h"

#include <QChildEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vok {

MdiClient::MdiClient()
    : m_hBar(new QScrollBar(Qt::Horizontal, this)), m_vBar(new QScrollBar(Qt::Vertical, this)),
      m_corner(new QWidget(this)) {
    setAutoFillBackground(true);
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
    QSize extent;
    for (const QWidget* sheet : all) {
        if (!sheet->isHidden())
            extent = extent.expandedTo(sheet->minimumSize());
    }
    // A bar along one edge takes room from the other direction, which may then need its bar too.
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize visible = size();
    bool horizontal = extent.width() > visible.width();
    bool vertical = extent.height() > visible.height();
    if (horizontal)
        visible.rheight() -= thickness;
    if (!vertical && extent.height() > visible.height())
        vertical = true;
    if (vertical)
        visible.rwidth() -= thickness;
    if (!horizontal && extent.width() > visible.width()) {
        horizontal = true;
        visible.rheight() -= thickness;
    }
    visible = visible.expandedTo(QSize(0, 0));

    m_hBar->setRange(0, horizontal ? extent.width() - visible.width() : 0);
    m_hBar->setPageStep(std::max(1, visible.width()));
    m_hBar->setSingleStep(20);
    m_hBar->setGeometry(0, visible.height(), visible.width(), thickness);
    m_hBar->setVisible(horizontal);
    m_vBar->setRange(0, vertical ? extent.height() - visible.height() : 0);
    m_vBar->setPageStep(std::max(1, visible.height()));
    m_vBar->setSingleStep(20);
    m_vBar->setGeometry(visible.width(), 0, thickness, visible.height());
    m_vBar->setVisible(vertical);
    m_corner->setGeometry(visible.width(), visible.height(), thickness, thickness);
    m_corner->setVisible(horizontal && vertical);

    const QPoint origin(-m_hBar->value(), -m_vBar->value());
    for (QWidget* sheet : all)
        sheet->setGeometry(QRect(origin, visible.expandedTo(sheet->minimumSize())));
    m_hBar->raise();
    m_vBar->raise();
    m_corner->raise();
    m_layingOut = false;
}

void MdiClient::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSheets();
}

void MdiClient::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && isSheet(event->child()))
        event->child()->installEventFilter(this);
    else if (event->removed() && m_hBar)
        layoutSheets();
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
