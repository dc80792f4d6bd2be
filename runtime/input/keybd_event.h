#pragma once

#include <vector>

namespace vok {

// Flag of keybd_event: the stroke releases the key.
inline constexpr int kKeyEventKeyUp = 2;

struct KeyStroke {
    int bvk;
    int bscan;
    int dwflags;
    int dwextrainfo;
    bool operator==(const KeyStroke&) const = default;
};

// Stand-in for the Windows function: a Tab pressed while Shift is held down by earlier strokes
// is posted as Shift+Tab, a Tab alone as Tab, to the widget that has the keyboard focus; it is
// handled after the current event has returned. Other strokes only move the Shift state.
void keybd_event(int bvk, int bscan, int dwflags, int dwextrainfo);

// Records every stroke while it lives (for tests).
class KeybdEventRecorder {
public:
    KeybdEventRecorder();
    ~KeybdEventRecorder();
    KeybdEventRecorder(const KeybdEventRecorder&) = delete;
    KeybdEventRecorder& operator=(const KeybdEventRecorder&) = delete;

    const std::vector<KeyStroke>& strokes() const { return m_strokes; }
    void clear() { m_strokes.clear(); }

private:
    friend void keybd_event(int, int, int, int);
    std::vector<KeyStroke> m_strokes;
};

} // namespace vok
