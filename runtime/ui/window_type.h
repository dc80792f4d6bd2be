#pragma once

namespace vok {

// The platform's window types, by their design values.
enum class WindowType {
    Child = 0,
    Main = 1,     // a window of its own, or a sheet when opened with open_sheet
    Popup = 2,    // a window of its own; without a title bar it has no frame at all
    Response = 3, // modal: the other windows take no input while it is open
    Mdi = 4,      // the frame whose client area holds the sheets
};

} // namespace vok
