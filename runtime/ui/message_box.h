#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vok {

// The platform's message-box icon values.
enum class MessageIcon { Information = 0, StopSign = 1, Exclamation = 2, Question = 3, None = 4 };

struct MessageRecord {
    QString title;
    QString text;
    MessageIcon icon;
};

// Shows a modal message box with an OK button and waits until the user closes it. Every box of
// the program goes through here.
void messagebox(const QString& title, const QString& text, MessageIcon icon = MessageIcon::Information);

// Test hook: while installed, boxes are handed to the hook instead of being shown.
using MessageBoxHook = std::function<void(const MessageRecord&)>;
void set_message_box_hook(MessageBoxHook hook);

// Records every box while it lives and answers each at once.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); }

private:
    std::vector<MessageRecord> m_records;
};

} // namespace vok
