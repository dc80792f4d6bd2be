#include "mdi_client.h"

#include "runtime/ui/layout_units.h"

namespace vok {

MdiClient::MdiClient() {
    setAutoFillBackground(true);
}

void MdiClient::setBackColor(long color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color_from_number(color, p));
    setPalette(p);
}

void MdiClient::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* sheet : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        sheet->setGeometry(rect());
}

} // namespace vok
