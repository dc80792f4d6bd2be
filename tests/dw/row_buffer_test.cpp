/*
 * Tests the rows behind a control through the control's own calls: storing and rounding cells,
 * inserting and clearing rows, and sharing one set of rows between controls. A control needs a
 * known data object before it can take rows or share them. Bad rows and columns are reported by
 * return value, -1 from setitem and null from getitemdecimal. After sharedata the target works on
 * the owner's rows until either control is destroyed or is given a data object again, even the
 * same one.
 */
#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vok;
using namespace vok::dw;

namespace {

// Only for literals known to be valid decimals, as the parse result is not checked.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

// Registers definitions that differ from t_no_place in one respect each: the declared places, a
// column name, the number of columns or their order. The last argument of form is the number of
// decimal places.
class RowBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_definition(test::form("t_one_place", {"a", "b"}, 1));
        register_definition(test::form("t_no_place", {"a", "b"}, 0));
        register_definition(test::form("t_other_names", {"a", "c"}, 0));
        register_definition(test::form("t_three", {"a", "b", "c"}, 0));
        Definition reordered = test::form("t_reordered", {"b", "a"}, 0);
        register_definition(reordered);
    }
};

TEST_F(RowBufferTest, SetItemRoundsToDeclaredPlacesAndRefusesWhatCannotBeStored) {
    DataWindowControl dw;
    dw.setdataobject("t_one_place");
    EXPECT_EQ(dw.dataobject(), "t_one_place");
    EXPECT_EQ(dw.insertrow(0), 1);
    EXPECT_EQ(dw.insertrow(0), 2);
    EXPECT_EQ(dw.rowcount(), 2);
    EXPECT_TRUE(dw.getitemdecimal(1, "a").isNull());

    struct Case {
        const char* in;
        const char* stored;
    };
    // Halves round away from zero on both sides, so 1.25 becomes 1.3 and -1.25 becomes -1.3. A
    // carry may lengthen the number (99.99 to 100), and -0.04 ends up equal to plain 0.
    const Case cases[] = {{"12", "12"},     {"1.25", "1.3"}, {"-1.25", "-1.3"},
                          {"1.24", "1.2"},  {"0.05", "0.1"}, {"-0.04", "0"},
                          {"99.99", "100"}, {"7.0", "7"},    {"+3.1", "3.1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(dw.setitem(2, "b", dec(c.in)), 1) << c.in;
        EXPECT_EQ(dw.getitemdecimal(2, "b"), dec(c.stored)) << c.in;
    }
    // Null is a value that can be stored, and it replaces the number left by the last case.
    EXPECT_EQ(dw.setitem(2, "b", Decimal::null()), 1);
    EXPECT_TRUE(dw.getitemdecimal(2, "b").isNull());

    // Rows count from 1 and two exist, so 3 and 0 both lie outside.
    EXPECT_EQ(dw.setitem(3, "a", dec("1")), -1);
    EXPECT_EQ(dw.setitem(0, "a", dec("1")), -1);
    EXPECT_EQ(dw.setitem(1, "zz", dec("1")), -1);
    EXPECT_TRUE(dw.getitemdecimal(9, "a").isNull());
    EXPECT_TRUE(dw.getitemdecimal(1, "nope").isNull());
}

TEST_F(RowBufferTest, InsertResetAndUnknownDataObject) {
    DataWindowControl dw;
    EXPECT_EQ(dw.insertrow(0), -1);
    EXPECT_EQ(dw.reset(), -1);
    dw.setdataobject("t_no_place");
    // Row 0 means append; the return value is the new row's number.
    EXPECT_EQ(dw.insertrow(0), 1);
    dw.setitem(1, "a", dec("1"));
    EXPECT_EQ(dw.insertrow(1), 1); // before row 1: the old row moves to 2
    EXPECT_EQ(dw.getitemdecimal(2, "a"), dec("1"));
    EXPECT_EQ(dw.insertrow(5), -1);
    EXPECT_EQ(dw.reset(), 1);
    EXPECT_EQ(dw.rowcount(), 0);

    // The control keeps the unknown name but has no definition, and the rows of the previous data
    // object are gone.
    dw.setdataobject("no_such_object");
    EXPECT_EQ(dw.dataobject(), "no_such_object");
    EXPECT_EQ(dw.definition(), nullptr);
    EXPECT_EQ(dw.insertrow(0), -1);
    EXPECT_EQ(dw.rowcount(), 0);
}

TEST_F(RowBufferTest, SharedataShowsTheVeryRowsBothWays) {
    DataWindowControl owner, report;
    owner.setdataobject("t_no_place");
    owner.insertrow(0);
    owner.setitem(1, "a", dec("4"));
    report.setdataobject("t_no_place");
    // The report gets two rows of its own so that the drop to one after sharing shows they were
    // replaced, not merged.
    report.insertrow(0);
    report.insertrow(0);
    ASSERT_EQ(owner.sharedata(report), 1);
    EXPECT_EQ(report.rowcount(), 1);
    EXPECT_EQ(report.getitemdecimal(1, "a"), dec("4"));
    report.setitem(1, "b", dec("-7"));
    EXPECT_EQ(owner.getitemdecimal(1, "b"), dec("-7"));
    owner.setitem(1, "a", Decimal::null());
    EXPECT_TRUE(report.getitemdecimal(1, "a").isNull());

    // a control that the report shares onward joins the same rows
    DataWindowControl third;
    third.setdataobject("t_no_place");
    EXPECT_EQ(report.sharedata(third), 1);
    third.setitem(1, "a", dec("9"));
    EXPECT_EQ(owner.getitemdecimal(1, "a"), dec("9"));
}

TEST_F(RowBufferTest, SharedataRefusals) {
    struct Case {
        const char* owner;
        const char* target;
    };
    const Case cases[] = {
        {"t_no_place", "t_one_place"},   // type (declared places) differs
        {"t_no_place", "t_other_names"}, // names differ
        {"t_no_place", "t_three"},       // number differs
        {"t_no_place", "t_reordered"},   // order differs
        {"t_no_place", "unknown"},       // target without definition
        {"unknown", "t_no_place"},       // owner without definition
    };
    for (const Case& c : cases) {
        DataWindowControl owner, target;
        owner.setdataobject(c.owner);
        // The row is there so that a share wrongly accepted would show as a row count of 1 in the
        // target.
        owner.insertrow(0);
        target.setdataobject(c.target);
        EXPECT_EQ(owner.sharedata(target), -1) << c.owner << " " << c.target;
        EXPECT_EQ(target.rowcount(), 0);
    }
    DataWindowControl self;
    self.setdataobject("t_no_place");
    EXPECT_EQ(self.sharedata(self), -1);
}

TEST_F(RowBufferTest, ShareEndsWhenEitherSideIsDestroyedOrChangesItsDataObject) {
    auto owner = std::make_unique<DataWindowControl>();
    auto report = std::make_unique<DataWindowControl>();
    owner->setdataobject("t_no_place");
    owner->insertrow(0);
    report->setdataobject("t_no_place");
    ASSERT_EQ(owner->sharedata(*report), 1);
    // This is the unique_ptr's reset, which destroys the control, not the control's own reset()
    // that clears rows.
    owner.reset();
    EXPECT_EQ(report->rowcount(), 0);
    EXPECT_EQ(report->insertrow(0), 1); // works on its own rows again

    // The report now holds a row of its own and is shared into once more by a new owner.
    owner = std::make_unique<DataWindowControl>();
    owner->setdataobject("t_no_place");
    owner->insertrow(0);
    ASSERT_EQ(owner->sharedata(*report), 1);
    report.reset(); // the owner must not keep a dangling secondary
    owner->setitem(1, "a", dec("1"));
    owner->setdataobject("t_no_place");
    EXPECT_EQ(owner->rowcount(), 0);

    DataWindowControl other;
    other.setdataobject("t_no_place");
    owner->insertrow(0);
    ASSERT_EQ(owner->sharedata(other), 1);
    // Loading the same name again still ends the share, so the 3 stored below must not reach the
    // owner, whose cell was never set.
    other.setdataobject("t_no_place");
    other.insertrow(0);
    other.setitem(1, "a", dec("3"));
    EXPECT_TRUE(owner->getitemdecimal(1, "a").isNull());
    owner->setdataobject("t_no_place"); // the owner's new definition ends no one else's rows twice
    EXPECT_EQ(other.getitemdecimal(1, "a"), dec("3"));
}

} // namespace
