/*
 * Drives the preview window over a source table, through its guards, its set-up, printing and
 * closing. Input reaches the window in two ways, the table as open parameter and the globals for
 * report name, folder, sex and traits, so a test sets the globals before it opens the preview.
 * Message boxes are recorded, which lets the tests tell a silent outcome from a reported one.
 */
#include "report_fixture.h"
#include "window_system_click.h"

#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>

namespace vok::test {
namespace {

Decimal dec(const char* text) {
    // Dereferenced unchecked, so the text must be a valid number.
    return *Decimal::parse(text);
}

// The ASSERT keeps records()[0] from being read on an empty list. It leaves only this helper; the
// calling test goes on.
void expectOneBox(const MessageBoxRecorder& boxes, const QString& title, const QString& text) {
    ASSERT_EQ(boxes.records().size(), 1u);
    EXPECT_EQ(boxes.records()[0].title, title);
    EXPECT_EQ(boxes.records()[0].text, text);
    EXPECT_EQ(boxes.records()[0].icon, MessageIcon::Exclamation);
}

using ReportWindowTest = ReportTest;

TEST_F(ReportWindowTest, GuardsShowOneMessageAndCloseBeforeTheSetUp) {
    // An empty report name would give the set-up's own message: it must never run.
    gsreportdw = "";
    // A valid object of the wrong type must be refused just like a null parameter, with the same
    // message.
    QObject notAControl;
    t_source* emptyTable = openSource(0);
    struct Case {
        QObject* parm;
        QString text;
    };
    const Case cases[] = {{nullptr, "원본 데이터윈도우 컨트롤이 전달되어야 합니다."},
                          {&notAControl, "원본 데이터윈도우 컨트롤이 전달되어야 합니다."},
                          {emptyTable->dw_1, "인쇄할 자료가 없습니다."}};
    for (const Case& c : cases) {
        // Cleared for each case, since expectOneBox counts all boxes recorded so far.
        m_boxes.clear();
        EXPECT_EQ(openPreview(c.parm), nullptr) << c.text.toStdString();
        expectOneBox(m_boxes, "인쇄오류", c.text);
        EXPECT_EQ(find_window("w_print"), nullptr);
    }
    // The refusal must not touch the source: no row is added to it and its window stays open.
    EXPECT_EQ(emptyTable->dw_1->rowcount(), 0);
    EXPECT_TRUE(emptyTable->isOpen());
}

// The guard asks for at least one row, not exactly one, and the report then shares both.
TEST_F(ReportWindowTest, TwoRowsPassTheGuard) {
    w_print* preview = openPreview(openSource(2)->dw_1);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(preview->dw_report->rowcount(), 2);
}

TEST_F(ReportWindowTest, SetUpSharesTheRowAndShowsThePreview) {
    t_source* source = openSource();
    w_print* preview = openPreview(source->dw_1);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(preview->title(), "미리보기");
    EXPECT_EQ(preview->windowType(), WindowType::Response);
    EXPECT_EQ(preview->idw_source, source->dw_1);
    EXPECT_EQ(preview->dw_report->dataobject(), "dw_print");
    // the very row of the table, not a copy
    source->dw_1->setitem(1, "b9s2_3", dec("-4"));
    EXPECT_EQ(preview->dw_report->getitemdecimal(1, "b9s2_3"), dec("-4"));
    // These values come from the set-up, not from the definition: the failure test below finds
    // margins of 110 and 96 where the set-up did not get this far.
    const dw::PrintSettings& print = preview->dw_report->definition()->print;
    EXPECT_EQ(print.marginLeft, 250);
    EXPECT_EQ(print.marginRight, 250);
    EXPECT_EQ(print.marginTop, 150);
    EXPECT_EQ(print.marginBottom, 150);
    EXPECT_TRUE(print.preview);
    EXPECT_EQ(print.previewZoom, 84);
    EXPECT_EQ(preview->dw_report->printorientation(), 2);
    EXPECT_TRUE(preview->redraw());
    EXPECT_EQ(preview->of_changereportdw(), 1);
    // picturename() gives the path as it was put together, backslashes included; hasImage() then
    // checks separately that each picture was loaded.
    const QString dir = gs_cur_dir + "\\bmp\\sub02\\";
    EXPECT_EQ(preview->p_1->picturename(), dir + "btn_print.gif");
    EXPECT_EQ(preview->p_2->picturename(), dir + "sub_mbg3.jpg");
    EXPECT_EQ(preview->p_3->picturename(), dir + "btn_종료.jpg");
    EXPECT_TRUE(preview->p_1->hasImage() && preview->p_2->hasImage() && preview->p_3->hasImage());
}

TEST_F(ReportWindowTest, TheButtonsAndTheWholeReportControlLieInTheClientArea) {
    w_print* preview = openPreviewOnTable();
    ASSERT_NE(preview, nullptr);
    const QRect client = preview->widget()->rect();
    // The list type is spelled out because the controls are pointers to different classes, from
    // which no common type could be deduced.
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{preview->p_1, preview->p_3, preview->dw_report}) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(client.contains(control->geometry()))
            << control->geometry().bottom() << " below " << client.bottom();
    }
}

// Unlike the guards, a failure in the set-up leaves the preview open, with one message and no
// rows. The message begins with the report name as given, so the name of two blanks shows up as
// two leading blanks.
TEST_F(ReportWindowTest, SetUpFailuresShowTheirMessageAndLeaveTheWindowOpen) {
    struct Case {
        const char* name;
        const char* sourceObject;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {"", "dw_step_2", "인쇄오류", "[]은 존재하지 않는 양식입니다."},
        // blanks are a name: no such definition, so the sharing fails
        {"  ", "dw_step_2", "DW공유 실패", "  오브젝트와의 공유가 실패했습니다."},
        // the entry form's columns are not the report's
        {"dw_print", "dw_step_1", "DW공유 실패", "dw_print오브젝트와의 공유가 실패했습니다."},
    };
    for (const Case& c : cases) {
        gsreportdw = c.name;
        t_source* source = openSource();
        source->dw_1->setdataobject(c.sourceObject);
        // The row is added after the data object is changed, so that the guard against empty
        // tables is not what stops the preview.
        source->dw_1->insertrow(0);
        // Cleared only once the source is ready, so that the one box counted comes from the
        // preview.
        m_boxes.clear();
        w_print* preview = openPreview(source->dw_1);
        ASSERT_NE(preview, nullptr) << c.name;
        expectOneBox(m_boxes, c.title, c.text);
        EXPECT_TRUE(preview->redraw());
        EXPECT_EQ(preview->dw_report->rowcount(), 0);
        // Null when no definition was loaded, so these checks apply to the dw_print case, where
        // loading works and only the sharing fails.
        if (const dw::Definition* loaded = preview->dw_report->definition()) {
            // the definition's own print settings stay; the open event still sets its steps
            EXPECT_EQ(loaded->print.marginLeft, 110);
            EXPECT_EQ(loaded->print.marginTop, 96);
            EXPECT_FALSE(loaded->print.preview);
            EXPECT_EQ(preview->dw_report->printorientation(), 2);
            EXPECT_EQ(preview->dw_report->object("t_33").text(), "한우수소");
            // with no row the detail band, and every object in it, is not drawn
            const QImage image = preview->dw_report->viewport()->grab().toImage();
            // The corner pixel serves as the background colour. With a step of 3 both ways, a
            // drawn area of 3 x 3 pixels or more cannot be missed, and the ASSERT stops at the
            // first differing pixel.
            const QColor background = image.pixelColor(0, 0);
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3)
                    ASSERT_EQ(image.pixelColor(x, y), background) << x << "," << y;
        }
        EXPECT_EQ(preview->dw_report->dataobject(), QString(c.name)) << "only an empty name loads nothing";
        // The preview closes before the window it was opened on, and the next case starts with new
        // windows.
        close_window(preview);
        close_window(source);
    }
}

// No separator is added, dropped or converted: "C:\" gives two backslashes before bmp, "/opt/vok/"
// gives a slash followed by a backslash, and a null folder leaves the logo part alone. The quotes
// in 'dir' must come through unchanged too.
TEST_F(ReportWindowTest, LogoPathIsThePlainConcatenation) {
    const QString logo = "\\bmp\\sub02\\nuv_logo.JPG";
    for (const QString& dir :
         {QString("C:\\work"), QString("C:\\"), QString("/opt/vok/"), QString("C:\\my 'dir'"), QString()}) {
        gs_cur_dir = dir;
        w_print* preview = openPreviewOnTable();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->dw_report->object("p_1").filename(), dir + logo);
        EXPECT_EQ(preview->dw_report->printorientation(), 2);
        EXPECT_EQ(preview->dw_report->object("t_33").text(), "한우수소") << "a missing logo stops nothing";
        EXPECT_TRUE(m_boxes.records().empty());
        destroy_all_windows();
    }
}

TEST_F(ReportWindowTest, SexLabel) {
    // The code must match exactly: " 1" is not trimmed to 1, and an unknown, empty or null code
    // gives an empty label without a message.
    const std::pair<QString, QString> cases[] = {{"1", "한우거세"}, {"2", "한우암소"}, {"3", "한우수소"},
                                                 {"", ""},          {" 1", ""},        {"4", ""},
                                                 {QString(), ""}};
    for (const auto& [code, label] : cases) {
        gs_sex = code;
        w_print* preview = openPreviewOnTable();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->dw_report->object("t_33").text(), label) << code.toStdString();
        destroy_all_windows();
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

// The traits a to j go to t_20 to t_29 in order. A null gives an empty text, not 0, and -0 loses
// its sign.
TEST_F(ReportWindowTest, TraitTextsKeepDigitsAndSign) {
    gdec_a = dec("3");
    gdec_b = dec("6.25");
    gdec_c = Decimal::null();
    gdec_d = dec("-1.5");
    gdec_e = dec("66");
    gdec_f = dec("0.005");
    gdec_g = dec("-0");
    gdec_h = dec("3");
    // Its 21 digits are more than a double can hold, so a detour through floating point would
    // change the text.
    gdec_i = dec("12345678901234567890.5");
    gdec_j = Decimal::null();
    w_print* preview = openPreviewOnTable();
    ASSERT_NE(preview, nullptr);
    const std::pair<const char*, QString> cells[] = {
        {"t_20", "3"},    {"t_21", "6.25"}, {"t_22", ""},
        {"t_23", "-1.5"}, {"t_24", "66"},   {"t_25", "0.005"},
        {"t_26", "0"},    {"t_27", "3"},    {"t_28", "12345678901234567890.5"},
        {"t_29", ""}};
    for (const auto& [cell, text] : cells)
        EXPECT_EQ(preview->dw_report->object(cell).text(), text) << cell;
}

TEST_F(ReportWindowTest, PrintLeavesThePreviewOpenAndPrintsAgain) {
    t_source* source = openSource();
    source->dw_1->setitem(1, "b1s1_1", dec("12"));
    w_print* preview = openPreview(source->dw_1);
    ASSERT_NE(preview, nullptr);
    const QString pdf = m_dir.filePath("report.pdf");
    preview->p_1_clicked();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Without the removal, the file of the first print would satisfy the second check.
    QFile::remove(pdf);
    preview->p_1_clicked();
    EXPECT_TRUE(QFileInfo::exists(pdf)) << "a second click prints again";
    EXPECT_TRUE(preview->isOpen());
    EXPECT_EQ(preview->ue_print(), 1);
    // a failed print says nothing and is not reported to the caller
    dw::set_print_to_file(m_dir.filePath("no/such/folder/report.pdf"));
    // The target folder does not exist, so the print fails. The control returns -1, but of_print
    // returns 1 for the same failure, so its result cannot be used to detect one.
    EXPECT_EQ(preview->dw_report->ue_print(false), -1);
    EXPECT_EQ(preview->of_print(false), 1);
    EXPECT_EQ(preview->of_print(true), 1);
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_TRUE(preview->isOpen());
    EXPECT_EQ(preview->dw_report->getitemdecimal(1, "b1s1_1"), dec("12"));
}

TEST_F(ReportWindowTest, PrintWithNoPrinterSaysSoAndLeavesThePreviewOpen) {
    // With the file target cleared below, a default printer would receive a real page.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    dw::set_print_to_file({});
    w_print* preview = openPreviewOnTable();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(m_boxes.records().empty());
    preview->p_1_clicked();
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "인쇄");
    EXPECT_EQ(m_boxes.records()[0].text, "사용할 수 있는 프린터가 없습니다.\n"
                                         "프린터를 설치하고 기본 프린터로 지정한 뒤 다시 인쇄하십시오.");
    EXPECT_EQ(m_boxes.records()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(preview->isOpen());
    // of_print returns 1 here as well; the second message box is the only sign that nothing was
    // printed.
    EXPECT_EQ(preview->of_print(true), 1);
    EXPECT_EQ(m_boxes.records().size(), 2u) << "every print tells it again";
    EXPECT_TRUE(preview->isOpen());
}

TEST_F(ReportWindowTest, ExitAndTitleBarCloseOnlyThePreview) {
    t_source* source = openSource();
    source->dw_1->setitem(1, "b1s1_1", dec("12"));
    // Both ways out are tried on the same source: the exit button's handler, and closing the
    // widget as the title bar does.
    for (const bool titleBar : {false, true}) {
        w_print* preview = openPreview(source->dw_1);
        ASSERT_NE(preview, nullptr);
        if (titleBar)
            preview->widget()->close();
        else
            preview->p_3_clicked();
        // The window leaves the registry at once, while its object may live until the deferred
        // deletes run. The source is checked after those, since deleting the preview must not take
        // the shared row with it.
        EXPECT_EQ(find_window("w_print"), nullptr);
        run_deferred_deletes();
        EXPECT_TRUE(source->isOpen());
        EXPECT_EQ(source->dw_1->rowcount(), 1);
        EXPECT_EQ(source->dw_1->getitemdecimal(1, "b1s1_1"), dec("12"));
    }
    EXPECT_EQ(gsreportdw, "dw_print");
}

TEST_F(ReportWindowTest, ThePreviewIsModal) {
    t_source* source = openSource();
    w_print* preview = openPreview(source->dw_1);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), preview->widget());
    // Sent through the window system because a direct call of the handler would bypass the modal
    // block and count the click.
    click_through_window_system(*source->p_1);
    EXPECT_EQ(source->m_clicks, 0);
    click_through_window_system(*preview->p_3);
    EXPECT_EQ(find_window("w_print"), nullptr);
    click_through_window_system(*source->p_1);
    EXPECT_EQ(source->m_clicks, 1) << "the screen takes clicks again once the preview is closed";
}

} // namespace
} // namespace vok::test
