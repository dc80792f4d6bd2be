/*
 * Builds the trait entry form from one table, kFields, on the first request and hands out the same
 * definition afterwards. Each table row yields a column, a label and an entry field, so a trait is
 * added or moved by editing its row. Row order decides the column numbers, while tabOrder
 * separately decides how Tab walks the fields.
 */
#include "dw_step_1.h"

#include "results/object_style.h"

#include <string_view>

namespace vok {
namespace {

struct Field {
    std::string_view column;
    std::string_view label;
    std::string_view labelText;
    int labelX;
    int labelY;
    int fieldX;
    int fieldY;
    int fieldHeight;
    int tabOrder;
};

// The g field starts 8 units below its label and is 8 shorter, so both end at the same height: 156
// + 148 = 164 + 140 = 304.
constexpr Field kFields[] = {
    {"a", "a_t", "*육질등급", 37, 4, 1358, 4, 148, 10},
    {"b", "b_t", "등지방두께", 37, 156, 1358, 156, 148, 20},
    {"c", "c_t", "등심단면적", 37, 308, 1358, 308, 148, 30},
    {"d", "d_t", "도체중량", 37, 460, 1358, 460, 148, 40},
    {"e", "e_t", "육량지수", 37, 612, 1358, 612, 148, 50},
    {"f", "f_t", "근내지방도", 2144, 12, 3465, 12, 148, 60},
    {"g", "g_t", "육색", 2144, 156, 3465, 164, 140, 70},
    {"h", "h_t", "지방색", 2144, 308, 3465, 308, 148, 80},
    {"i", "i_t", "조직감", 2144, 460, 3465, 460, 148, 90},
    {"j", "j_t", "성숙도", 2144, 612, 3465, 612, 148, 100},
};

// Leaves a gap of 4 units before the field in both blocks: 37 + 1317 = 1354 against 1358, and 2144
// + 1317 = 3461 against 3465.
constexpr int kLabelWidth = 1317;
constexpr int kLabelHeight = 148;
constexpr int kFieldWidth = 599;

const dw::FontDef kFont{.face = "맑은 고딕", .height = -20, .weight = 400, .charset = 129};
// clang-format off
const ObjectStyle kLabelStyle{kFont, kColorWindowText, kFilled, kColorLabel, kAlignCenter, kBoxBorder};
const ObjectStyle kFieldStyle{kFont, kColorWindowText, kNotFilled, kColorTransparent, kAlignRight, kBoxBorder};
// clang-format on

dw::Definition build() {
    dw::Definition definition;
    definition.name = "dw_step_1";
    definition.detail.height = 916;
    definition.color = kColorWindowBackground;
    int number = 0;
    for (const Field& field : kFields) {
        definition.columns.push_back({std::string(field.column), 1});
        definition.objects.push_back(styled_object(dw::ObjectKind::Text, std::string(field.label),
                                                   {field.labelX, field.labelY, kLabelWidth, kLabelHeight},
                                                   kLabelStyle, std::string(field.labelText)));
        dw::ObjectDef entry =
            styled_object(dw::ObjectKind::Column, std::string(field.column),
                          {field.fieldX, field.fieldY, kFieldWidth, field.fieldHeight}, kFieldStyle);
        // Counts from 1 in step with the push to columns above, so a is 1 and j is 10; w_step_1
        // relies on 1 being the first field.
        entry.column = ++number;
        entry.format = "[general]";
        entry.tabOrder = field.tabOrder;
        definition.objects.push_back(std::move(entry));
    }
    return definition;
}

} // namespace

const dw::Definition& dw_step_1_definition() {
    static const dw::Definition definition = build();
    return definition;
}

} // namespace vok
