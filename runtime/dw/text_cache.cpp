/*
 * Draws single lines of text from prepared glyph layouts instead of shaping them on each paint. A
 * draw finds or builds the entry for its font and two dpi values, then finds or builds the
 * laid-out text in that entry's hash, and lastly works out the position itself, since a static
 * text is drawn at a point and knows nothing of boxes or alignment. The instance that shared()
 * hands out is a static of this file, so its emptying is tied to the application object.
 */
#include "text_cache.h"

#include "runtime/dw/dw_renderer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStaticText>

#include <cmath>

namespace vok::dw {
namespace {

// More texts than a screen shows at once: the cell values of many model runs.
constexpr qsizetype kMaxTexts = 4096;

TextCache g_shared;

void clear_shared() {
    g_shared.clear();
}

bool same_font(const FontDef& a, const FontDef& b) {
    return a.height == b.height && a.weight == b.weight && a.face == b.face;
}

} // namespace

struct TextCache::LaidOut {
    QStaticText glyphs;
    QSizeF size;
};

struct TextCache::Entry {
    FontDef def;
    double dpiY;
    double deviceDpiY;
    QFont font;
    double leading;
    QHash<QString, LaidOut> texts;
};

TextCache::TextCache() = default;
TextCache::~TextCache() = default;

void TextCache::clear() {
    m_entries.clear();
}

TextCache& TextCache::shared() {
    static QPointer<QCoreApplication> clearedWith;
    if (clearedWith != QCoreApplication::instance()) {
        clearedWith = QCoreApplication::instance();
        // Post routines run while the application object is being destroyed, so the static cache
        // lets go of its fonts before Qt's font system ends. They run once, so a later application
        // object needs its own registration; the QPointer turns null with the old one, which
        // exposes a new one even at the same address.
        qAddPostRoutine(clear_shared);
    }
    return g_shared;
}

TextCache::Entry& TextCache::entry(const FontDef& font, double dpiY, double deviceDpiY) {
    for (const std::unique_ptr<Entry>& e : m_entries) {
        if (e->dpiY == dpiY && e->deviceDpiY == deviceDpiY && same_font(e->def, font))
            return *e;
    }
    QFont built = DwRenderer::font(font, dpiY, deviceDpiY);
    const double leading = QFontMetricsF(built).leading();
    // Entries sit behind unique_ptr, so references to an entry or its font survive growth of the
    // vector and end only with clear() or the cache.
    m_entries.push_back(std::make_unique<Entry>(Entry{font, dpiY, deviceDpiY, built, leading, {}}));
    return *m_entries.back();
}

const QFont& TextCache::font(const FontDef& font, double dpiY, double deviceDpiY) {
    return entry(font, dpiY, deviceDpiY).font;
}

void TextCache::draw(QPainter& painter, const QRect& box, Qt::Alignment flags, const FontDef& font,
                     double dpiY, double deviceDpiY, const QString& text) {
    Entry& e = entry(font, dpiY, deviceDpiY);
    painter.setFont(e.font);
    // Breaks and tabs, which a single line turns into blanks, are left to drawText.
    if (text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t') ||
        text.contains(QChar::LineSeparator)) {
        painter.drawText(box, static_cast<int>(flags.toInt()) | Qt::TextSingleLine, text);
        return;
    }
    auto it = e.texts.find(text);
    if (it == e.texts.end()) {
        // The limit counts the texts of one font entry: the 4097th distinct text empties that
        // entry's hash and leaves the other entries alone.
        if (e.texts.size() >= kMaxTexts)
            e.texts.clear();
        QStaticText glyphs(text);
        glyphs.setTextFormat(Qt::PlainText);
        glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
        // Lays the text out now in the entry's font, so that the size read below is measured in
        // the font that draws it.
        glyphs.prepare(QTransform(), e.font);
        // Aligned by its advance, as drawText aligns it.
        const QSizeF size(QFontMetricsF(e.font).horizontalAdvance(text), glyphs.size().height());
        it = e.texts.insert(text, LaidOut{glyphs, size});
    }
    const QSizeF size = it->size;
    // As drawText places a single line: the leading above it, centred as a whole.
    const double leading = e.leading > 0 ? std::ceil(e.leading) : 0.0;
    // With a leading of 0.4 and a text 15 high, height is 1 + 15 = 16; centred in a box 20 high, y
    // is 2 and the glyphs start 3 below the box's top.
    const double height = leading + size.height();
    double x = 0;
    if (flags & Qt::AlignRight)
        x = box.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        x = (box.width() - size.width()) / 2.0;
    double y = 0;
    if (flags & Qt::AlignVCenter)
        y = (box.height() - height) / 2.0;
    // A text that is too wide gets a negative x when centred or right-aligned (120 in a box of
    // 100, centred: -10), so it would spill over both or the left side without the clip.
    const bool clip = size.width() > box.width() || height > box.height();
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    painter.drawStaticText(QPointF(box.x() + x, box.y() + y + leading), it->glyphs);
    if (clip)
        painter.restore();
}

} // namespace vok::dw
