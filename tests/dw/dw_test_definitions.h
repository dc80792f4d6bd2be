/*
 * Builds definitions in memory so that tests need no report files. A form is assembled from label
 * and field objects, and a field starts as a text object that is then turned into a column. The
 * result is a plain value that a test may alter before registering it.
 */
#pragma once

#include "runtime/dw/dw_definition.h"

#include <string>
#include <vector>

// Small definitions of the tests' own.
namespace vok::dw::test {

inline ObjectDef text_object(std::string name, std::string text, int x, int y, int w = 300, int h = 80) {
    ObjectDef o;
    o.kind = ObjectKind::Text;
    o.name = std::move(name);
    o.text = std::move(text);
    o.x = x;
    o.y = y;
    o.width = w;
    o.height = h;
    o.font.face = "맑은 고딕";
    return o;
}

inline ObjectDef column_object(std::string name, int column, int x, int y, int tabOrder = 0, int w = 300,
                               int h = 80) {
    ObjectDef o = text_object(std::move(name), "", x, y, w, h);
    // Overrides the text kind set by the helper; the geometry and the font stay.
    o.kind = ObjectKind::Column;
    o.column = column;
    o.tabOrder = tabOrder;
    o.format = "[general]";
    o.alignment = 1;
    o.border = 2;
    return o;
}

// A form of `names` decimal columns with `places` each, one field per column, labelled
// `<name>_t` "<name> 항목", tab order 10, 20, ...
inline Definition form(std::string name, const std::vector<std::string>& names, int places) {
    Definition d;
    d.name = std::move(name);
    d.detail.height = 100 * int(names.size());
    int i = 0;
    for (const std::string& column : names) {
        d.columns.push_back({column, places});
        d.objects.push_back(text_object(column + "_t", column + " 항목", 10, 10 + 100 * i));
        // Column numbers start at 1. The second name gets column 2, y 110 and tab order 20. Label
        // and field alternate, so the label of name i is object 2 * i.
        d.objects.push_back(column_object(column, i + 1, 400, 10 + 100 * i, 10 * (i + 1)));
        ++i;
    }
    return d;
}

} // namespace vok::dw::test
