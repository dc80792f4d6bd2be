#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "screens/result_table_store.h"
#include "tests/support/qt_application.h"

#include <gtest/gtest.h>

using namespace vok;
using namespace vok::dw;

namespace {

Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

// Stores by the name form's rules: rounded to the column's places, in or out of the table's
// order; an unknown column or row stores nothing and does not end the run.
TEST(ResultTableStore, StoresByNameInAndOutOfOrder) {
    test::ensure_qapplication();
    Definition d;
    d.name = "t_result_store";
    d.columns = {{"a", 0}, {"b", 1}, {"c", 0}};
    register_definition(d);
    DataWindowControl table;
    table.setdataobject("t_result_store");
    table.insertrow(0);
    ResultTableStore store(table);
    struct Case {
        std::string_view column;
        const char* value;
        const char* a;
        const char* b;
        const char* c;
    };
    const Case cases[] = {
        {"a", "1.5", "2", "", ""}, // in order, rounded half away from zero
        {"b", "-2.25", "2", "-2.3", ""},  {"zz", "9", "2", "-2.3", ""}, // unknown: nothing stored
        {"c", "7", "2", "-2.3", "7"},     // in order again after the unknown one
        {"a", "-0.5", "-1", "-2.3", "7"}, // out of order
        {"b", "4", "-1", "4", "7"},
    };
    const auto text = [&table](const char* column) {
        const Decimal v = table.getitemdecimal(1, column);
        return v.isNull() ? std::string() : v.toString();
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(store.setitem(1, c.column, dec(c.value))) << c.column;
        EXPECT_EQ(text("a"), c.a) << c.column;
        EXPECT_EQ(text("b"), c.b) << c.column;
        EXPECT_EQ(text("c"), c.c) << c.column;
    }
    EXPECT_TRUE(store.setitem(2, "a", dec("5"))); // no row 2
    EXPECT_EQ(table.rowcount(), 1);
    EXPECT_EQ(table.setitem(1, 4, dec("1")), -1); // no column 4
    EXPECT_EQ(table.setitem(1, 0, dec("1")), -1);
}

} // namespace
