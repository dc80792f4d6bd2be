/*
 * Holds the entry form's definition to its expected columns, positions and looks. The form has ten
 * columns named a to j, each with a field of the same name and a label whose name adds "_t", and
 * the first test walks these pairs by index. The other two check selected boxes and use one pair
 * as a sample for the looks. Everything is found by name, so renaming a column breaks the lookups
 * before any value is compared.
 */
#include "definition_lookup.h"
#include "screens/dw_step_1.h"

#include <gtest/gtest.h>

#include <string>

namespace vok {
namespace {

using test::object_named;

TEST(DwStep1, TenDecimalColumnsWithOneDigitTabbedInColumnOrder) {
    const dw::Definition& form = dw_step_1_definition();
    ASSERT_EQ(form.columns.size(), 10u);
    ASSERT_EQ(form.objects.size(), 20u);
    const std::string letters = "abcdefghij";
    // One index ties together name, column number and tab order: for j, i is 9, the column is 10
    // and the tab order 100. Reordering the columns alone would break this.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string column(1, letters[i]);
        EXPECT_EQ(form.columns[i].name, column);
        EXPECT_EQ(form.columns[i].places, 1);
        const dw::ObjectDef& field = object_named(form, column);
        const dw::ObjectDef& label = object_named(form, column + "_t");
        EXPECT_EQ(field.tabOrder, 10 * static_cast<int>(i + 1));
        EXPECT_EQ(field.column, static_cast<int>(i + 1));
        EXPECT_EQ(label.kind, dw::ObjectKind::Text);
        // Strict, so a gap is required: a_t ends at 37 + 1317 = 1354 and its field starts at 1358.
        EXPECT_LT(label.x + label.width, field.x) << column;
    }
}

TEST(DwStep1, BandsAndIrregularPositions) {
    const dw::Definition& form = dw_step_1_definition();
    EXPECT_EQ(form.detail.height, 916);
    EXPECT_EQ(form.header.height + form.summary.height + form.footer.height, 0);
    EXPECT_EQ(form.color, 1073741824);

    struct Expected {
        const char* name;
        int x, y, width, height;
    };
    // The right half does not line up with the left: f_t starts at y 12, a_t at 4. Field g starts
    // 8 units below its label but is 8 units shorter, so both end at 304. Evening out these
    // positions would fail the test.
    const Expected cases[] = {
        {"a_t", 37, 4, 1317, 148},    {"a", 1358, 4, 599, 148},   {"e", 1358, 612, 599, 148},
        {"f_t", 2144, 12, 1317, 148}, {"f", 3465, 12, 599, 148},  {"g_t", 2144, 156, 1317, 148},
        {"g", 3465, 164, 599, 140},   {"j", 3465, 612, 599, 148},
    };
    for (const Expected& e : cases) {
        const dw::ObjectDef& object = object_named(form, e.name);
        EXPECT_EQ(object.x, e.x) << e.name;
        EXPECT_EQ(object.y, e.y) << e.name;
        EXPECT_EQ(object.width, e.width) << e.name;
        EXPECT_EQ(object.height, e.height) << e.name;
    }
    EXPECT_EQ(object_named(form, "a_t").text, "*육질등급");
    EXPECT_EQ(object_named(form, "j_t").text, "성숙도");
}

TEST(DwStep1, LabelAndFieldLooks) {
    const dw::Definition& form = dw_step_1_definition();
    const dw::ObjectDef& label = object_named(form, "c_t");
    EXPECT_EQ(label.font.face, "맑은 고딕");
    EXPECT_EQ(label.font.height, -20);
    EXPECT_EQ(label.font.weight, 400);
    EXPECT_EQ(label.font.charset, 129);
    EXPECT_EQ(label.backgroundMode, 2);
    EXPECT_EQ(label.backgroundColor, 33022547);
    EXPECT_EQ(label.alignment, 2);
    EXPECT_EQ(label.border, 2);

    // The field's font is compared with the label's, so a change of font has to be made in both.
    const dw::ObjectDef& field = object_named(form, "c");
    EXPECT_EQ(field.font.face, label.font.face);
    EXPECT_EQ(field.font.height, label.font.height);
    EXPECT_EQ(field.backgroundMode, 1);
    EXPECT_EQ(field.alignment, 1);
    EXPECT_EQ(field.border, 2);
    EXPECT_EQ(field.textColor, 33554432);
}

} // namespace
} // namespace vok
