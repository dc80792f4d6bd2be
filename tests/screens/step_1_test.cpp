// Step 1 on its own: the sex buttons, the arrow keys of the form and the buttons that leave it.
#include "screens_fixture.h"

#include "runtime/input/keybd_event.h"
#include "shell/switch_sheet.h"

#include <functional>

using namespace vok;
using namespace vok::test;

namespace {

using StepOneTest = ScreensTest;

// Which of p_3, p_4, p_5 show their selected image ("1", "2", "3" in that order).
std::string selected_buttons(w_step_1& screen) {
    // The codes are joined rather than the first one returned, so the result also shows a wrong
    // count: "" when no button is selected, "12" when p_3 and p_4 both are. Comparing it with a
    // single code therefore proves that exactly one is selected.
    std::string selected;
    const std::pair<Picture*, const char*> buttons[] = {
        {screen.p_3, "1"}, {screen.p_4, "2"}, {screen.p_5, "3"}};
    for (const auto& [button, code] : buttons) {
        EXPECT_TRUE(button->hasImage()) << button->picturename().toStdString();
        if (button->picturename().endsWith("_o.jpg"))
            selected += code;
    }
    return selected;
}

} // namespace

TEST_F(StepOneTest, OpeningShowsAnEmptyFormAndEveryPicture) {
    w_step_1& screen = *step1();
    EXPECT_EQ(screen.dw_1->dataobject(), "dw_step_1");
    EXPECT_EQ(screen.dw_1->rowcount(), 1);
    for (const TraitGlobal& trait : trait_globals())
        EXPECT_TRUE(screen.dw_1->getitemdecimal(1, trait.column).isNull());
    for (Picture* p : {screen.p_1, screen.p_2, screen.p_3, screen.p_4, screen.p_5, screen.p_6, screen.p_7,
                       screen.p_8, screen.p_9, screen.p_10, screen.p_11, screen.p_12, screen.p_13}) {
        EXPECT_TRUE(p->picturename().startsWith(gs_cur_dir + "\\bmp\\")) << p->picturename().toStdString();
        EXPECT_TRUE(p->hasImage()) << p->picturename().toStdString();
    }
    // p_14 is checked apart from the loop above because its path is relative and does not begin
    // with gs_cur_dir.
    EXPECT_EQ(screen.p_14->picturename(), ".\\bmp\\sub02\\btn_prev.gif") << "keeps its design picture";
    EXPECT_TRUE(screen.p_14->hasImage());
}

TEST_F(StepOneTest, SexButtonsKeepTheChosenClassAcrossOpenings) {
    EXPECT_EQ(gs_sex, "1") << "the first opening makes an empty class steer";
    EXPECT_EQ(selected_buttons(*step1()), "1");
    struct Case {
        Picture* w_step_1::*button;
        const char* code;
    };
    // p_4 comes twice to show that a click on the selected button leaves it selected instead of
    // toggling it. The button is held as a member pointer because every round replaces the sheet,
    // so it has to be looked up in the step 1 that is open at that moment.
    const Case cases[] = {
        {&w_step_1::p_4, "2"}, {&w_step_1::p_4, "2"}, {&w_step_1::p_5, "3"}, {&w_step_1::p_3, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTest::keyClicks(focusForm(), "5");
        click(*(step1()->*c.button));
        EXPECT_EQ(gs_sex, c.code);
        EXPECT_EQ(selected_buttons(*step1()), c.code);
        EXPECT_EQ(step1()->dw_1->accepttext(), 1);
        EXPECT_EQ(step1()->dw_1->getitemdecimal(1, "a").toString(), "5") << "the form is left as it is";
        // a new step 1 shows the class chosen before
        switch_sheet("w_login");
        switch_sheet("w_step_1");
        EXPECT_EQ(selected_buttons(*step1()), c.code);
    }
    // a class other than the three shows the design's steer and stays as it is
    gs_sex = "9";
    switch_sheet("w_login");
    switch_sheet("w_step_1");
    EXPECT_EQ(selected_buttons(*step1()), "1");
    EXPECT_EQ(gs_sex, "9");
    // Blanks count as empty: three spaces become "1" on the next opening, while the "9" above was
    // kept.
    gs_sex = "   ";
    switch_sheet("w_login");
    switch_sheet("w_step_1");
    EXPECT_EQ(gs_sex, "1");
}

TEST_F(StepOneTest, ArrowKeysWalkTheFieldsInTabOrder) {
    // Up is sent as Shift+Tab, so shift is pressed before the tab and released after it; the 2 in
    // the third place tells the release from the press.
    const KeyStroke shiftDown{16, 0, 0, 0}, tab{9, 0, 0, 0}, shiftUp{16, 0, 2, 0};
    struct Case {
        const char* name;
        Qt::Key key;
        int from;
        int to;
        std::vector<KeyStroke> strokes;
    };
    // The two ends of the form differ. Up in column 1 sends nothing, while down in column 10 still
    // sends a tab and the column stays 10. Left, enter and a digit send no strokes and stay in
    // column 3.
    const Case cases[] = {
        {"up in a", Qt::Key_Up, 1, 1, {}},
        {"down in a", Qt::Key_Down, 1, 2, {tab}},
        {"up in b", Qt::Key_Up, 2, 1, {shiftDown, tab, shiftUp}},
        {"down from e", Qt::Key_Down, 5, 6, {tab}},
        {"up from f", Qt::Key_Up, 6, 5, {shiftDown, tab, shiftUp}},
        {"down in j", Qt::Key_Down, 10, 10, {tab}},
        {"left", Qt::Key_Left, 3, 3, {}},
        {"enter", Qt::Key_Return, 3, 3, {}},
        {"digit", Qt::Key_7, 3, 3, {}},
    };
    KeybdEventRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* editor = focusForm();
        ASSERT_EQ(step1()->dw_1->setcolumn(c.from), 1);
        recorder.clear();
        QTest::keyClick(editor, c.key);
        // The strokes are compared before events are processed and the column after, so that
        // strokes still queued have been delivered by the time getcolumn is asked.
        EXPECT_EQ(recorder.strokes(), c.strokes);
        QCoreApplication::processEvents();
        EXPECT_EQ(step1()->dw_1->getcolumn(), c.to);
        EXPECT_TRUE(editor->hasFocus());
    }
}

TEST_F(StepOneTest, PreviousReachesThePasswordChange) {
    click(*step1()->p_14);
    ASSERT_NE(sheet<w_reg>(), nullptr);
    EXPECT_EQ(gs_pw, "pw") << "the sheet changes the stored password";
    registerPassword("new", "new");
    const std::vector<QVariant> stored = storedPasswords();
    ASSERT_EQ(stored.size(), 1u) << "changed, not added";
    // The stored value is a hash, so it has to go through verify_password and cannot be compared
    // with "new" directly.
    EXPECT_TRUE(verify_password("new", stored[0].toString()));
    EXPECT_EQ(gs_winname->className(), "w_login");
}

TEST_F(StepOneTest, ExitButtonsCloseTheFrame) {
    struct Case {
        const char* name;
        std::function<void()> exit;
    };
    const Case cases[] = {
        {"step 1", [this] { click(*step1()->p_13); }},
        {"step 2",
         [this] {
             click(*step1()->p_8);
             click(*step2()->p_3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An exit closes every window, so each case needs a fresh start; the first stopProgram
        // ends the run that the fixture had already brought to step 1. The lambdas ask for step1()
        // only when called, so they act on the sheet of the new run.
        stopProgram();
        startToFirstSheet();
        login("pw");
        c.exit();
        EXPECT_EQ(find_window("w_main"), nullptr);
        EXPECT_EQ(open_window_count(), 0);
        EXPECT_TRUE(m_boxes.records().empty()) << "no question asked";
    }
}

// A text the form refuses is refused by next only: a form whose sheet is switched away or
// closed is not validated.
TEST_F(StepOneTest, ARefusedTextStopsNextButNotLeavingTheScreen) {
    const auto type_refused_text = [this] { QTest::keyClicks(focusForm(), "x"); };

    // This first round is the control: it proves that "x" really is refused. Without it, the
    // checks below for no message would pass even if the form accepted the text.
    type_refused_text();
    click(*step1()->p_8);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "입력 오류");
    m_boxes.clear();

    struct Case {
        const char* name;
        std::function<void()> leave;
        const char* sheetAfter;
    };
    const Case cases[] = {
        {"previous", [this] { click(*step1()->p_14); }, "w_reg"},
        {"switched away", [] { switch_sheet("w_login"); }, "w_login"},
        {"closed", [this] { close_window(step1()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!step1())
            switch_sheet("w_step_1");
        ASSERT_NE(step1(), nullptr);
        type_refused_text();
        c.leave();
        EXPECT_EQ(find_window("w_step_1"), nullptr);
        if (c.sheetAfter) {
            EXPECT_EQ(gs_winname->className(), c.sheetAfter);
        }
        // The streamed title is evaluated only when the check fails, so records()[0] is not read
        // from an empty list.
        EXPECT_TRUE(m_boxes.records().empty()) << m_boxes.records()[0].title.toStdString();
        m_boxes.clear();
    }
}
