#include "message_box.h"

#include "runtime/ui/frontmost_window.h"
#include "runtime/ui/screen_placement.h"
#include "runtime/ui/title_bar_width.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace vok {
namespace {

MessageBoxHook& hook() {
    static MessageBoxHook h;
    return h;
}

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::StopSign:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// QMessageBox sizes itself to its text and allows its title too little room for a window
// manager's buttons, which then cut the title short. A spacer across the box's grid keeps it at
// least as wide as the whole title bar needs.
void widenToTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    grid->addItem(new QSpacerItem(title_bar_width(box.windowTitle()) - margins, 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Closes a box when the window it stands over is closed (hidden by the program, not minimised).
class CloseWithWindow : public QObject {
public:
    explicit CloseWithWindow(QMessageBox& box) : QObject(&box), m_box(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_box.reject();
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox& m_box;
};

} // namespace

void messagebox(const QString& title, const QString& text, MessageIcon icon) {
    if (hook()) {
        hook()({title, text, icon});
        return;
    }
    // The box is a Qt child of its window, so it lives on the heap: a window destroyed while
    // its box is up takes the box along, and exec returns. A window closed meanwhile closes the
    // box and is deleted only after the event that called messagebox has returned.
    const WindowDeletionHold hold;
    QWidget* const owner = frontmost_window();
    const QPointer<QMessageBox> box = new QMessageBox(toQtIcon(icon), title, text, QMessageBox::Ok, owner);
    if (owner)
        owner->installEventFilter(new CloseWithWindow(*box));
    widenToTitle(*box);
    keep_on_screen(*box);
    box->exec();
    delete box.data();
}

void set_message_box_hook(MessageBoxHook h) {
    hook() = std::move(h);
}

MessageBoxRecorder::MessageBoxRecorder() {
    set_message_box_hook([this](const MessageRecord& r) { m_records.push_back(r); });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    set_message_box_hook(nullptr);
}

} // namespace vok
