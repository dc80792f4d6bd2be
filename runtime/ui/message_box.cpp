#include "message_box.h"

#include "runtime/ui/frontmost_window.h"

#include <QApplication>
#include <QMessageBox>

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

} // namespace

void messagebox(const QString& title, const QString& text, MessageIcon icon) {
    if (hook()) {
        hook()({title, text, icon});
        return;
    }
    QMessageBox box(toQtIcon(icon), title, text, QMessageBox::Ok, frontmost_window());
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
