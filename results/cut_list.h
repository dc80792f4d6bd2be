#pragma once

#include "model/cut_codes.h"
#include "runtime/dw/dw_definition.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vok {

// One sub-primal cut of the result table, in the order of cut_codes: its code and its name.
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

std::span<const Cut> cut_list();
std::span<const PrimalGroup> primal_groups();

// "b1s1" -> "b1s1_2_t": the text object that shows the cut's sub-primal name.
std::string sub_primal_object_name(std::string_view cut);

// The 72 columns of the result set (result_column_names), decimal with no places, shared by every
// definition that holds the result row.
const std::vector<dw::ColumnDef>& result_columns();

} // namespace vok
