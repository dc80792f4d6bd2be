/*
 * Generates the result table from a geometry supplied by the caller. Header cells come first, then
 * the primal cells that span their cuts, then for each cut its name and its three level cells.
 * Vertical positions follow from a line number and the row pitch, horizontal ones from the grid
 * column. The cut list, the primal groups and the column names must therefore agree on the order
 * of the cuts.
 */
#include "result_table.h"

#include "model/result_column_names.h"
#include "model/tenderness_level.h"
#include "results/cut_list.h"
#include "results/object_style.h"

#include <string_view>

namespace vok {
namespace {

// Indexes into the geometry's x and width. Level1 is 2, and the other two levels follow as Level1
// + 1 and Level1 + 2.
enum Grid { Primal, SubPrimal, Level1 };

struct HeaderCell {
    std::string_view name;
    std::string_view text; // empty: the level's own header
    int gridColumn;
    int row; // 0 or 1: first or second header row
    int rows;
    bool spansLevels; // over the three level columns
};

// clang-format off
constexpr HeaderCell kHeaderCells[] = {
    {"t_1", "대분할",   Primal,     0, 2, false},
    {"t_2", "소분할",   SubPrimal,  0, 2, false},
    {"t_6", "숙성정도", Level1,     0, 1, true},
    {"t_3", "",         Level1,     1, 1, false},
    {"t_4", "",         Level1 + 1, 1, 1, false},
    {"t_5", "",         Level1 + 2, 1, 1, false},
};

const dw::FontDef kBoldFont{"맑은 고딕", -12, 700, 129, 1, 2};
const dw::FontDef kValueFont{"맑은 고딕", -12, 400, 129, 2, 2};

const ObjectStyle kHeaderStyle{kBoldFont, kColorWindowText, kFilled, kColorLabel, kAlignCenter, kBoxBorder};
const ObjectStyle kNameStyle{kBoldFont, kColorWindowText, kNotFilled, kColorTransparent, kAlignCenter, kBoxBorder};
const ObjectStyle kValueStyle{kValueFont, kColorWindowText, kNotFilled, kColorTransparent, kAlignCenter, kBoxBorder};
// clang-format on

int span_height(int rows) {
    // A spanning cell covers the gaps between its rows but not the one below the last: 4 rows give
    // 88 * 4 - 4 = 348.
    return kResultRowPitch * rows - (kResultRowPitch - kResultCellHeight);
}

} // namespace

std::vector<dw::ObjectDef> result_table_objects(const ResultTableGeometry& geometry) {
    const auto cellBox = [&geometry](int column, int y, int rows) {
        return Box{geometry.x[column], y, geometry.width[column], span_height(rows)};
    };
    const auto lineY = [&geometry](int line) { return geometry.headerY + kResultRowPitch * (line + 1); };

    std::vector<dw::ObjectDef> objects;
    for (const HeaderCell& cell : kHeaderCells) {
        Box box = cellBox(cell.gridColumn, geometry.headerY + kResultRowPitch * cell.row, cell.rows);
        if (cell.spansLevels) {
            box.width = geometry.levelHeaderWidth;
        }
        // An empty text is valid only in a level column: t_5 in column 4 takes entry 4 - 2 = 2,
        // while a column below Level1 would index outside the array.
        const std::string_view text =
            cell.text.empty() ? tenderness_levels[cell.gridColumn - Level1].header : cell.text;
        objects.push_back(styled_object(dw::ObjectKind::Text, std::string(cell.name), box, kHeaderStyle,
                                        std::string(text)));
    }
    for (const PrimalGroup& group : primal_groups()) {
        objects.push_back(styled_object(dw::ObjectKind::Text, std::string(group.cellObject),
                                        cellBox(Primal, lineY(group.firstLine), group.lines), kNameStyle,
                                        std::string(group.name)));
    }
    const auto cuts = cut_list();
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // Must agree with the firstLine values of the primal groups, which also count from 1.
        const int line = static_cast<int>(i) + 1;
        objects.push_back(styled_object(dw::ObjectKind::Text, sub_primal_object_name(cuts[i].code),
                                        cellBox(SubPrimal, lineY(line), 1), kNameStyle,
                                        std::string(cuts[i].subPrimalName)));
        for (const tenderness_level& level : tenderness_levels) {
            const std::size_t index = result_column_index(i, level.number);
            dw::ObjectDef cell =
                styled_object(dw::ObjectKind::Column, std::string(result_column_names[index]),
                              cellBox(Level1 + level.number - 1, lineY(line), 1), kValueStyle);
            // The index counts from 0 and the column number from 1, so the first name is column 1.
            cell.column = static_cast<int>(index) + 1;
            cell.format = "[general]";
            cell.tabOrder = dw::kNoTabStop;
            objects.push_back(std::move(cell));
        }
    }
    return objects;
}

} // namespace vok
