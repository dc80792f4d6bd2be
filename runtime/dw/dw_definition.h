#pragma once

#include <string>
#include <vector>

namespace vok::dw {

// A DataWindow object held as data: what the engine needs to host, edit, draw and print it.
// Positions and sizes are layout units; colours are the platform's colour numbers; strings are
// UTF-8. Screens and reports write their definitions as tables of these records.

enum class BandKind { Header, Detail, Summary, Footer };
enum class ObjectKind { Text, Column, Compute, Picture };

struct FontDef {
    std::string face;
    int height = -10; // negative: points
    int weight = 400;
    int charset = 0;
    int family = 2;
    int pitch = 2;
};

struct ColumnDef {
    std::string name;
    int places = 0; // declared as decimal(places)
};

struct ObjectDef {
    ObjectKind kind = ObjectKind::Text;
    std::string name;
    BandKind band = BandKind::Detail;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    FontDef font;
    long textColor = 33554432;
    int backgroundMode = 1; // 1 transparent, 2 filled with backgroundColor
    long backgroundColor = 536870912;
    int alignment = 0;  // 0 left, 1 right, 2 centre
    int border = 0;     // 0 none, 2 box
    std::string text;   // Text: its text; Compute: its expression; Picture: its file name
    int column = 0;     // Column: 1-based column number
    std::string format; // Column and Compute: display format, e.g. "[general]"
    int tabOrder = 0;   // Column: 0 or 32766 means no tab stop
    bool visible = true;
};

// Values of ObjectDef's background mode, alignment, border and tab order.
inline constexpr int kTransparentMode = 1;
inline constexpr int kFilledMode = 2;
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCenter = 2;
inline constexpr int kNoBorder = 0;
inline constexpr int kBoxBorder = 2;
inline constexpr int kNoTabStop = 32766;

struct PrintSettings {
    int marginLeft = 110;
    int marginRight = 110;
    int marginTop = 96;
    int marginBottom = 96;
    int orientation = 0;
    bool preview = false;
    int previewZoom = 100;
    std::string printerName;
    std::string documentName;
};

// The screen the definition was laid out on: the system font's character cell (pixels) and the
// dots per inch across and down.
struct DesignMetrics {
    int charWidth = 8;
    int charHeight = 16;
    int dpiX = 96;
    int dpiY = 96;
};

struct BandDef {
    int height = 0;
    long color = 536870912;
};

struct Definition {
    std::string name;
    std::vector<ColumnDef> columns;
    BandDef header;
    BandDef detail;
    BandDef summary;
    BandDef footer;
    long color = 1073741824;
    PrintSettings print;
    std::vector<ObjectDef> objects;
    DesignMetrics design;
};

} // namespace vok::dw
