/*
 * Translates Qt key events into Windows virtual-key codes, computing digits, letters and F1 to F12
 * from their contiguous ranges and looking up the rest in a table.
 */
#include "virtual_key.h"

#include <QKeyEvent>

namespace vok {
namespace {

struct KeyCode {
    int qt;
    int vk;
};

// Different Qt keys may share a code: Qt reports Shift+Tab as Backtab, which maps to 9 like Tab,
// and Return and Enter both give 13.
constexpr KeyCode kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, kVkTab},     {Qt::Key_Backtab, kVkTab}, {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, kVkShift}, {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},        {Qt::Key_Left, 37},        {Qt::Key_Up, kVkUp},
    {Qt::Key_Right, 39},    {Qt::Key_Down, kVkDown},   {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
    {Qt::Key_Period, 190},  {Qt::Key_Minus, 189},      {Qt::Key_Plus, 187},
};

} // namespace

int virtual_key(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // The key 5 gives 48 + 5 = 53 on the main row and 96 + 5 = 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? 96 : 48) + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    for (const KeyCode& k : kKeys) {
        if (k.qt == key)
            return k.vk;
    }
    return 0;
}

// The flags combine as bits, so Ctrl+Shift gives 3.
unsigned long key_flags(const QKeyEvent& event) {
    unsigned long flags = 0;
    if (event.modifiers().testFlag(Qt::ShiftModifier))
        flags |= 1;
    if (event.modifiers().testFlag(Qt::ControlModifier))
        flags |= 2;
    return flags;
}

} // namespace vok
