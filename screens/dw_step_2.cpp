/*
 * Builds the result table's definition once, on first use, from the shared result columns and the
 * cell objects laid out by kGeometry.
 */
#include "dw_step_2.h"

#include "results/cut_list.h"
#include "results/object_style.h"
#include "results/result_table.h"

namespace vok {
namespace {

// primal, sub-primal, levels _1 .. _3; first header row at y 4
const ResultTableGeometry kGeometry{{5, 722, 1440, 2048, 2656}, {713, 713, 603, 603, 603}, 4, 1819};

dw::Definition build() {
    dw::Definition definition;
    definition.name = "dw_step_2";
    // Taking the shared list keeps column numbers in line with result_column_number: b1s1_2 is
    // column 2.
    definition.columns = result_columns();
    definition.detail.height = 2292;
    definition.color = kColorWindowBackground;
    definition.objects = result_table_objects(kGeometry);
    return definition;
}

} // namespace

const dw::Definition& dw_step_2_definition() {
    static const dw::Definition definition = build();
    return definition;
}

} // namespace vok
