#pragma once

#include "runtime/dw/dw_definition.h"

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QRect;

namespace vok::dw {

// The fonts and laid-out texts of the screen, kept between paints: a font is built once per
// definition font and dpi, a text shaped once per font. Entries are found by what they draw
// (font, dpi, text), so a changed cell, definition or dpi finds or makes its own and none goes
// stale; texts no longer shown are dropped when there are too many. One cache serves all
// controls, so that a screen opened again paints its texts from it.
class TextCache {
public:
    // The cache of the application's screens; emptied when the application goes, before its fonts.
    static TextCache& shared();

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font of a definition font at `dpiY`, for a painter on `deviceDpiY`.
    const QFont& font(const FontDef& font, double dpiY, double deviceDpiY);
    // Draws `text` on one line in `box` where QPainter::drawText(box, flags | TextSingleLine)
    // draws it, clipped to the box when it does not fit, with the painter's pen; the painter is
    // on a device of `deviceDpiY`.
    void draw(QPainter& painter, const QRect& box, Qt::Alignment flags, const FontDef& font, double dpiY,
              double deviceDpiY, const QString& text);
    void clear();

private:
    struct LaidOut;
    struct Entry;
    Entry& entry(const FontDef& font, double dpiY, double deviceDpiY);

    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace vok::dw
