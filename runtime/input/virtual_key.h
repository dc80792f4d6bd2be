#pragma once

class QKeyEvent;

namespace vok {

// Windows virtual-key codes of the keys the program names.
inline constexpr int kVkTab = 9;
inline constexpr int kVkShift = 16;
inline constexpr int kVkUp = 38;
inline constexpr int kVkDown = 40;

// The virtual-key code of a Qt key event (0 for a key without one) and the platform's key
// flags of its modifiers: 1 Shift, 2 Ctrl.
int virtual_key(const QKeyEvent& event);
unsigned long key_flags(const QKeyEvent& event);

} // namespace vok
