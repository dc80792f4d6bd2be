// The data of a DataWindow runs without a QApplication: no widget takes part.
#include "dw_test_definitions.h"
#include "runtime/dw/dw_data.h"
#include "runtime/dw/dw_registry.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace vok;
using namespace vok::dw;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid number.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

class DwDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs under an application
        // object that would hide a dependency on one.
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
        register_definition(test::form("t_data", {"a", "b"}, 1));
    }
};

TEST_F(DwDataTest, RowsChangesAndSignalsWithoutWidgets) {
    DwData data;
    int rowsChanged = 0, cellsChanged = 0, definitionChanged = 0;
    QObject::connect(&data, &DwData::rowsChanged, [&] { ++rowsChanged; });
    QObject::connect(&data, &DwData::cellChanged, [&](int, int) { ++cellsChanged; });
    QObject::connect(&data, &DwData::definitionChanged, [&] { ++definitionChanged; });
    data.setdataobject("t_data");
    EXPECT_EQ(rowsChanged, 1); // its own empty rows
    EXPECT_EQ(data.insertrow(0), 1);
    EXPECT_EQ(data.setitem(1, "b", dec("2.25")), 1);
    // Column b declares one place, so 2.25 is rounded half away from zero when it is read back:
    // 2.3.
    EXPECT_EQ(data.getitemdecimal(1, "b"), dec("2.3"));
    EXPECT_EQ(cellsChanged, 1);
    EXPECT_EQ(data.modify("datawindow.print.preview=yes"), "");
    EXPECT_EQ(data.object("a_t").setText("가"), 1);
    EXPECT_EQ(data.object("a_t").text(), "가");
    EXPECT_EQ(data.setprintorientation(1), 1);
    EXPECT_EQ(definitionChanged, 3);
    EXPECT_TRUE(data.definition()->print.preview);
}

TEST_F(DwDataTest, SharedRowsOutliveTheirControlsForAPrint) {
    auto primary = std::make_unique<DwData>();
    DwData secondary;
    primary->setdataobject("t_data");
    primary->insertrow(0);
    primary->setitem(1, "a", dec("7"));
    secondary.setdataobject("t_data");
    ASSERT_EQ(primary->sharedata(secondary), 1);
    // This pointer shares ownership of the row buffer, which is what keeps the rows alive once the
    // primary is destroyed below.
    const std::shared_ptr<const RowBuffer> printing = secondary.sharedRows();
    EXPECT_EQ(secondary.sharedata(*primary), -1); // already the primary of these rows
    primary.reset();
    // The secondary drops to no rows at once, although the buffer it was showing still exists
    // through the pointer above.
    EXPECT_EQ(secondary.rowcount(), 0); // the share ended
    ASSERT_EQ(printing->rowCount(), 1); // the print still has the rows it started with
    // Rows count from 1 but the buffer's columns count from 0, so this is the cell that was set as
    // row 1, column "a".
    EXPECT_EQ(printing->item(1, 0), dec("7"));
}

} // namespace
