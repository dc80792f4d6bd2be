/*
 * Starts the program and checks which sheet the frame opens first, how one sheet replaces another,
 * and how frame and sheet are torn down. The non-null passwords in User_Info decide the first
 * sheet: none, or no table at all, leads to w_reg, one leads to w_login. After that, switch_sheet
 * moves gs_winname to the new sheet, and the old one is first closed, then deleted once the
 * deferred deletes run.
 */
#include "tests/shell/shell_fixture.h"

#include "runtime/ui/mdi_client.h"
#include "screens/w_step_1.h"
#include "shell/switch_sheet.h"
#include "shell/w_main.h"

#include <functional>

using namespace vok;
using namespace vok::test;

namespace {

using FrameTest = ShellTest;

struct CountCase {
    const char* name;
    TestRunFolder::Database database;
    std::function<void(const TestRunFolder&)> arrange;
    const char* firstSheet;
};

// The sheets open in the frame's client area.
std::vector<QWidget*> visible_sheets(const w_main& frame) {
    // Every visible direct child counts, whatever its class. A sheet that is closed but not yet
    // deleted is left out because it is hidden.
    std::vector<QWidget*> sheets;
    for (QWidget* child : frame.mdi_1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            sheets.push_back(child);
    return sheets;
}

} // namespace

TEST_F(FrameTest, CountOfStoredPasswordsChoosesTheFirstSheet) {
    const CountCase cases[] = {
        {"empty table", TestRunFolder::Database::WithUserInfo, [](const TestRunFolder&) {}, "w_reg"},
        {"one password", TestRunFolder::Database::WithUserInfo,
         [](const TestRunFolder& f) { store_password(f, "pw"); }, "w_login"},
        {"null rows only", TestRunFolder::Database::WithUserInfo,
         [](const TestRunFolder& f) {
             f.execute("INSERT INTO User_Info ( Pw ) VALUES ( NULL ) ");
             f.execute("INSERT INTO User_Info ( Pw ) VALUES ( NULL ) ");
         },
         "w_reg"},
        {"no table", TestRunFolder::Database::WithoutUserInfo, [](const TestRunFolder&) {}, "w_reg"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        useFolder(c.database);
        // arrange writes to the database in m_folder, so it has to come after useFolder and before
        // the start, which chooses the sheet from the stored rows.
        c.arrange(*m_folder);
        Window* first = startToFirstSheet();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->className(), c.firstSheet);
        EXPECT_TRUE(first->isSheet());
        EXPECT_TRUE(m_boxes.records().empty()) << "the count is never reported";
        stopProgram();
    }
}

TEST_F(FrameTest, EverySwitchLeavesExactlyTheNewSheetOpenFillingTheClientArea) {
    startToFirstSheet();
    auto* frame = find_window_as<w_main>("w_main");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->mdiClient(), frame->mdi_1);
    QPointer<Window> previous = gs_winname;
    for (const char* next : {"w_login", "w_step_1", "w_reg", "w_login"}) {
        SCOPED_TRACE(next);
        switch_sheet(next);
        ASSERT_NE(gs_winname, nullptr);
        EXPECT_EQ(gs_winname->className(), next);
        EXPECT_EQ(find_window(next), gs_winname.data());
        // The old sheet is closed by now but still exists, which is why previous can be
        // dereferenced here; run_deferred_deletes below is what clears the pointer.
        EXPECT_FALSE(previous->isOpen());
        ASSERT_EQ(visible_sheets(*frame).size(), 1u);
        EXPECT_EQ(visible_sheets(*frame)[0], gs_winname->widget());
        EXPECT_EQ(gs_winname->widget()->geometry(), frame->mdi_1->rect());
        run_deferred_deletes();
        EXPECT_TRUE(previous.isNull()) << "the closed sheet is gone once the event has returned";
        EXPECT_EQ(frame->sheetCount(), 1u) << "the frame lets go of the closed sheet";
        previous = gs_winname;
    }
    close_window(frame);
    EXPECT_EQ(open_window_count(), 0) << "the sheet closes with the frame";
}

// The frame and its sheet can be deleted in either order while both are open.
TEST_F(FrameTest, FrameAndSheetAreDeletedInEitherOrder) {
    storePassword("pw");
    for (const bool frameFirst : {true, false}) {
        SCOPED_TRACE(frameFirst ? "frame first" : "sheet first");
        startToFirstSheet();
        login("pw");
        QPointer<Window> frame = find_window("w_main");
        QPointer<Window> sheet = gs_winname.data();
        ASSERT_TRUE(frame && sheet);
        ASSERT_EQ(sheet->className(), "w_step_1");
        const QPointer<QWidget> form = static_cast<QWidget*>(find_window_as<w_step_1>("w_step_1")->dw_1);
        delete (frameFirst ? frame.data() : sheet.data());
        // With the frame first, the QPointer is already null here and deleting null does nothing.
        // With the sheet first, this deletes the frame that is left without its sheet.
        delete frame.data();
        EXPECT_TRUE(frame.isNull() && sheet.isNull() && form.isNull());
        stopProgram();
    }
}
