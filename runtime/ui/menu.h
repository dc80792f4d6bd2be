#pragma once

#include <QString>

#include <vector>

class QMenuBar;
class QWidget;

namespace vok {

// The look of a menu and its items as the designs store it (colour numbers; text size in points).
struct MenuStyle {
    long textColor = 33554432;
    long backColor = 1073741824;
    long highlightColor = 134217741;
    int textSize = 8;
    int weight = 400;
    QString face = QStringLiteral("Tahoma");
    long titleBackColor = 134217730;
    long bitmapBackColor = 12632256;
    bool menuBitmaps = true;
    bool titleGradient = true;
    long toolbarTextColor = 134217746;
    long toolbarBackColor = 67108864;
    long toolbarHighlightColor = 134217741;
    bool toolbarGradient = true;
    bool bitmapGradient = true;
};

// A frame's menu: its items in order. Only visible items are shown; a menu without one shows no
// menu bar at all.
class Menu {
public:
    struct Item {
        QString name;
        QString text;
        bool visible = true;
        MenuStyle style;
    };

    virtual ~Menu();

    void setStyle(const MenuStyle& style) { m_style = style; }
    const MenuStyle& style() const { return m_style; }
    void addItem(const Item& item) { m_items.push_back(item); }
    const std::vector<Item>& items() const { return m_items; }

    // The menu bar for `parent`, or null when no item is visible.
    QMenuBar* createMenuBar(QWidget* parent) const;

private:
    MenuStyle m_style;
    std::vector<Item> m_items;
};

} // namespace vok
