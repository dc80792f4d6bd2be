#include "message_box.h"

#include "runtime/ui/frontmost_window.h"
#include "runtime/ui/screen_placement.h"
#include "runtime/ui/title_bar_width.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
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

} // namespace

void messagebox(const QString& title, const QString& text, MessageIcon icon) {
    if (hook()) {
        hook()({title, text, icon});
        return;
    }
    QMessageBox box(toQtIcon(icon), title, text, QMessageBox::Ok, frontmost_window());
    widenToTitle(box);
    keep_on_screen(box);
    box.exec();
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
