/*
 * Turns simulated key strokes into posted Qt key events. The Shift state lives in a static between
 * calls, so a Shift press holds until a Shift stroke with the key-up flag ends it, and Tab presses
 * in between become Backtab.
 */
#include "keybd_event.h"

#include "runtime/input/virtual_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vok {
namespace {

KeybdEventRecorder*& recorder() {
    static KeybdEventRecorder* r = nullptr;
    return r;
}

bool& shiftDown() {
    static bool down = false;
    return down;
}

} // namespace

void keybd_event(int bvk, int bscan, int dwflags, int dwextrainfo) {
    if (recorder())
        recorder()->m_strokes.push_back({bvk, bscan, dwflags, dwextrainfo});
    const bool up = (dwflags & kKeyEventKeyUp) != 0;
    if (bvk == kVkShift) {
        shiftDown() = !up;
        return;
    }
    if (bvk != kVkTab || up)
        return;
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent* event = shiftDown() ? new QKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier)
                                   : new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The event queue takes ownership of the event, so it must come from the heap and is not
    // deleted here.
    QCoreApplication::postEvent(target, event);
}

KeybdEventRecorder::KeybdEventRecorder() {
    recorder() = this;
}

KeybdEventRecorder::~KeybdEventRecorder() {
    recorder() = nullptr;
}

} // namespace vok
