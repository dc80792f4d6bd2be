#pragma once

#include "runtime/dw/band_layout.h"
#include "runtime/dw/dw_definition.h"
#include "runtime/dw/expression.h"
#include "runtime/dw/picture_cache.h"
#include "runtime/dw/text_cache.h"

#include <QPalette>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace vok::dw {

class RowBuffer;

struct RenderOptions {
    // Device dots per inch with the zoom applied: a widget's logical dpi, a printer's resolution.
    double dpiX = 96.0;
    double dpiY = 96.0;
    QPalette palette;
    // Width in device pixels over which band colours are painted.
    int bandWidth = 0;
    // The cell under the field editor, whose value the editor shows instead.
    int skipRow = 0;
    int skipObject = -1;
    // Draws the words of a text one by one, without blank glyphs: some PDF fonts map the blank
    // to no character, and text taken from the page would lose its blanks.
    bool wordsApart = false;
    // Draws texts from the renderer's text cache, as the screen and the preview repaint often;
    // the paper draws each text afresh.
    bool cachedTexts = false;
};

// Draws a definition's bands and objects with QPainter, the same for screen, preview and paper.
class DwRenderer {
public:
    void draw(QPainter& painter, const Definition& definition, const RowBuffer* rows,
              const std::vector<BandPlacement>& bands, QPoint origin, const RenderOptions& options);

    // The box of an object of a placed band, in device pixels from the origin of the drawing.
    static QRect objectRect(const ObjectDef& object, const BandPlacement& band, const RenderOptions& options);
    // The font of an object at the options' dpi, for a painter on `deviceDpiY`.
    static QFont font(const FontDef& font, double dpiY, double deviceDpiY);
    // An object's alignment value (0 left, 1 right, 2 centre), vertically centred.
    static Qt::Alignment alignmentFlags(int alignment);
    // Extent of the objects: the right edge of the rightmost one, in layout units.
    static int contentWidth(const Definition& definition);

    QString displayText(const ObjectDef& object, const RowBuffer* rows, int row);

private:
    void drawObject(QPainter& painter, const ObjectDef& object, const QRect& box, const QString& text,
                    const RenderOptions& options);
    const std::optional<Expression>& expression(const std::string& text);

    PictureCache m_pictures;
    double m_deviceDpiY = 96.0; // of the painter being drawn on
    std::unordered_map<std::string, std::optional<Expression>> m_expressions;
};

} // namespace vok::dw
