#pragma once

#include <QWidget>

namespace vok {

// The client area of a frame: it holds the sheets, each filling the whole area.
class MdiClient : public QWidget {
public:
    MdiClient();

    void setBackColor(long color);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace vok
