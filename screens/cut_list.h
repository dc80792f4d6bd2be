#pragma once

#include "runtime/dw/dw_definition.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vok {

// One sub-primal cut: its code (b, primal number, s, sub-primal number) and its name. The order
// of the list is the order of the result table's lines and of its columns.
struct Cut {
    std::string_view code;
    std::string_view subPrimalName;
};

// One primal group and the cell that spans the lines of its cuts; the cell names do not follow
// the group numbers and are used as they stand.
struct PrimalGroup {
    std::string_view group;
    std::string_view name;
    std::string_view cellObject;
    int firstLine = 0;
    int lines = 0;
};

inline constexpr int kTendernessLevels = 3;

std::span<const Cut> cut_list();
std::span<const PrimalGroup> primal_groups();

// "b1s1", 2 -> "b1s1_2": the result column of a cut for a tenderness level (1 .. 3).
std::string result_column_name(std::string_view cut, int level);
// 1-based column number of line (1 .. 24) and level: the levels run fastest.
int result_column_number(int line, int level);
// "b1s1" -> "b1s1_2_t": the text object that shows the cut's sub-primal name.
std::string sub_primal_object_name(std::string_view cut);

// The 72 columns of the result set, decimal with no places, shared by every definition that
// holds the result row.
const std::vector<dw::ColumnDef>& result_columns();

} // namespace vok
