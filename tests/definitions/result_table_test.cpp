// The result table as the screen shows it (dw_step_2) and as the report repeats it (dw_print).
#include "definition_lookup.h"
#include "report/dw_print.h"
#include "results/cut_list.h"
#include "screens/dw_step_2.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vok {
namespace {

using test::object_named;

// An expected object: the name to look it up by and where it should lie.
struct Box {
    const char* name;
    int x, y, width, height;
};

// Holds only what differs between the two tables, namely positions and widths. Names and texts are
// shared and stay in the tests, which pair them with these arrays by index, so the order of the
// entries matters.
struct Layout {
    // A reference, so the definition must outlive the list.
    const dw::Definition& definition;
    std::array<Box, 6> header;
    std::array<int, 9> primalY;
    int lineOneY;
    std::array<int, 3> levelX;
    std::array<int, 3> levelWidth;
};

// The report's table is the screen's moved down: every y is 1292 larger (180 becomes 1472) and the
// left edge moves from 5 to 14. The value columns are narrower there, 558, 558 and 535 instead of
// 603, so x cannot be derived by one shift.
const std::array<Layout, 2>& layouts() {
    static const std::array<Layout, 2> list{{
        {dw_step_2_definition(),
         {{{"t_1", 5, 4, 713, 172},
           {"t_2", 722, 4, 713, 172},
           {"t_6", 1440, 4, 1819, 84},
           {"t_3", 1440, 92, 603, 84},
           {"t_4", 2048, 92, 603, 84},
           {"t_5", 2656, 92, 603, 84}}},
         {180, 268, 620, 708, 796, 1236, 1412, 1852, 2116},
         180,
         {1440, 2048, 2656},
         {603, 603, 603}},
        {dw_print_definition(),
         {{{"t_1", 14, 1296, 713, 172},
           {"t_2", 731, 1296, 713, 172},
           {"t_6", 1449, 1296, 1659, 84},
           {"t_3", 1449, 1384, 558, 84},
           {"t_4", 2011, 1384, 558, 84},
           {"t_5", 2574, 1384, 535, 84}}},
         {1472, 1560, 1912, 2000, 2088, 2528, 2704, 3144, 3408},
         1472,
         {1449, 2011, 2574},
         {558, 558, 535}},
    }};
    return list;
}

void expect_box(const dw::ObjectDef& object, int x, int y, int width, int height) {
    EXPECT_EQ(object.x, x) << object.name;
    EXPECT_EQ(object.y, y) << object.name;
    EXPECT_EQ(object.width, width) << object.name;
    EXPECT_EQ(object.height, height) << object.name;
}

TEST(ResultTable, ScreenTableCountsAndBand) {
    const dw::Definition& table = dw_step_2_definition();
    // 6 header cells, 9 primal cells, 24 cut names and 72 values.
    EXPECT_EQ(table.objects.size(), 111u);
    EXPECT_EQ(table.detail.height, 2292);
    EXPECT_EQ(table.header.height + table.summary.height + table.footer.height, 0);
    EXPECT_EQ(table.color, 1073741824);
}

TEST(ResultTable, ColumnsNumberedCutByCut) {
    const auto& columns = dw_step_2_definition().columns;
    ASSERT_EQ(columns.size(), 72u);
    const std::pair<int, const char*> cases[] = {{1, "b1s1_1"},  {3, "b1s1_3"},  {4, "b2s1_1"},
                                                 {18, "b3s1_3"}, {24, "b5s1_3"}, {67, "b9s1_1"},
                                                 {72, "b9s2_3"}};
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(columns[number - 1].name, name);
    }
    for (const dw::ColumnDef& column : columns) {
        EXPECT_EQ(column.places, 0) << column.name;
    }
}

// The primal groups cover the 24 lines in order, each over the cuts of its own number.
TEST(ResultTable, PrimalGroupsCoverTheirCuts) {
    const auto cuts = cut_list();
    // Asserted before the loop, which indexes the cuts by line number.
    ASSERT_EQ(cuts.size(), 24u);
    int nextLine = 1;
    for (const PrimalGroup& group : primal_groups()) {
        // Comparing with the running line rules out both gaps and overlaps between groups.
        EXPECT_EQ(group.firstLine, nextLine) << group.group;
        for (int line = group.firstLine; line < group.firstLine + group.lines; ++line) {
            // The "s" closes the comparison: group b3 must match the first three characters of
            // b3s1.
            EXPECT_EQ(cuts[line - 1].code.substr(0, 3), std::string(group.group) + "s") << line;
        }
        nextLine = group.firstLine + group.lines;
    }
    EXPECT_EQ(nextLine, 25);
}

TEST(ResultTable, HeaderCells) {
    // In the order of Layout::header, where t_6 comes third, ahead of t_3.
    const char* texts[] = {"대분할", "소분할", "숙성정도", "보통", "연함", "매우연함"};
    for (const Layout& layout : layouts()) {
        for (std::size_t i = 0; i < layout.header.size(); ++i) {
            const Box& e = layout.header[i];
            const dw::ObjectDef& cell = object_named(layout.definition, e.name);
            expect_box(cell, e.x, e.y, e.width, e.height);
            EXPECT_EQ(cell.text, texts[i]);
            EXPECT_EQ(cell.backgroundMode, 2);
            EXPECT_EQ(cell.backgroundColor, 33022547);
            EXPECT_EQ(cell.font.weight, 700);
        }
    }
}

TEST(ResultTable, PrimalCellsKeepTheirOddNames) {
    struct Primal {
        const char* name;
        const char* text;
        int height;
    };
    const Primal cells[] = {
        {"b1s1_1_t", "안심", 84},  {"b2s1_1_t", "등심", 348},   {"b4s1_1_t", "채끝", 84},
        {"b4s2_1_t", "목심", 84},  {"b5s2_1_t", "앞다리", 436}, {"b6s1_1_t", "우둔살", 172},
        {"b7s1_1_t", "설도", 436}, {"b8s1_1_t", "양지", 260},   {"b9s1_1_t", "사태", 172}};
    for (const Layout& layout : layouts()) {
        // The primal column has the same x as its header cell, so it is read from there.
        const int primalX = layout.header[0].x;
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            const dw::ObjectDef& cell = object_named(layout.definition, cells[i].name);
            expect_box(cell, primalX, layout.primalY[i], 713, cells[i].height);
            EXPECT_EQ(cell.text, cells[i].text);
            EXPECT_EQ(cell.backgroundMode, 1);
        }
    }
}

// Line n at the first line's y + 88 (n - 1); the three value cells of a cut on its line.
TEST(ResultTable, LinesAndValueCells) {
    for (const Layout& layout : layouts()) {
        const auto& columns = layout.definition.columns;
        for (int line = 1; line <= 24; ++line) {
            const int y = layout.lineOneY + 88 * (line - 1);
            const std::string cut = columns[3 * (line - 1)].name.substr(0, 4);
            // The name of the cut stands under the second header cell and carries "_2_t", while
            // the primal cells carry "_1_t".
            expect_box(object_named(layout.definition, cut + "_2_t"), layout.header[1].x, y, 713, 84);
            for (int level = 1; level <= 3; ++level) {
                const dw::ObjectDef& cell =
                    object_named(layout.definition, cut + "_" + std::to_string(level));
                expect_box(cell, layout.levelX[level - 1], y, layout.levelWidth[level - 1], 84);
                EXPECT_EQ(cell.column, 3 * (line - 1) + level);
                EXPECT_EQ(cell.tabOrder, 32766) << cell.name;
                EXPECT_EQ(cell.font.weight, 400);
            }
        }
    }
    // The last line worked out by hand, as a check on the formula: 180 + 88 * 23 = 2204, and 1472
    // + 2024 = 3496.
    EXPECT_EQ(object_named(dw_step_2_definition(), "b9s2_2_t").y, 2204);
    EXPECT_EQ(object_named(dw_print_definition(), "b9s2_2_t").y, 3496);
    EXPECT_EQ(object_named(dw_step_2_definition(), "b6s1_2_t").text, "우둔살");
    EXPECT_EQ(object_named(dw_print_definition(), "b3s1_2_t").text, "채끝살");
}

// The report repeats the screen's table object for object: same names, texts and looks.
TEST(ResultTable, ReportRepeatsTheScreenTable) {
    const dw::Definition& screen = dw_step_2_definition();
    const dw::Definition& report = dw_print_definition();
    // Asserted because the loop uses one index for both vectors.
    ASSERT_EQ(report.columns.size(), screen.columns.size());
    for (std::size_t i = 0; i < screen.columns.size(); ++i) {
        EXPECT_EQ(report.columns[i].name, screen.columns[i].name);
        EXPECT_EQ(report.columns[i].places, screen.columns[i].places);
    }
    // Runs over the screen's objects only, so the report's 28 further objects are left out.
    // Positions are not compared here, since they differ by design; LinesAndValueCells and the
    // header and primal tests cover them.
    for (const dw::ObjectDef& mine : screen.objects) {
        const dw::ObjectDef& theirs = object_named(report, mine.name);
        EXPECT_EQ(theirs.kind, mine.kind) << mine.name;
        EXPECT_EQ(theirs.text, mine.text) << mine.name;
        EXPECT_EQ(theirs.font.face, mine.font.face) << mine.name;
        EXPECT_EQ(theirs.font.height, mine.font.height) << mine.name;
        EXPECT_EQ(theirs.font.weight, mine.font.weight) << mine.name;
        EXPECT_EQ(theirs.font.charset, mine.font.charset) << mine.name;
        EXPECT_EQ(theirs.backgroundMode, mine.backgroundMode) << mine.name;
        EXPECT_EQ(theirs.backgroundColor, mine.backgroundColor) << mine.name;
        // Text colour, alignment and border are compared with constants, not with the screen's
        // object, so this loop says nothing about the screen's own values for them.
        EXPECT_EQ(theirs.textColor, 33554432) << mine.name;
        EXPECT_EQ(theirs.alignment, 2) << mine.name;
        EXPECT_EQ(theirs.border, 2) << mine.name;
        EXPECT_EQ(theirs.column, mine.column) << mine.name;
        EXPECT_EQ(theirs.format, mine.format) << mine.name;
    }
}

} // namespace
} // namespace vok
