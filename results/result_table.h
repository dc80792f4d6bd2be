#pragma once

#include "runtime/dw/dw_definition.h"

#include <array>
#include <vector>

namespace vok {

// Where a definition places the result table: the x and width of its five grid columns (primal,
// sub-primal, levels _1, _2, _3), the y of the first header row and the width of the header cell
// over the three level columns. Rows are 84 high at a pitch of 88.
struct ResultTableGeometry {
    std::array<int, 5> x{};
    std::array<int, 5> width{};
    int headerY = 0;
    int levelHeaderWidth = 0;
};

inline constexpr int kResultRowPitch = 88;
inline constexpr int kResultCellHeight = 84;

// The 111 objects of the result table (six header cells, nine primal cells, 24 sub-primal texts,
// 72 value cells), laid out on the given grid; the value cells show the columns of result_columns().
std::vector<dw::ObjectDef> result_table_objects(const ResultTableGeometry& geometry);

} // namespace vok
