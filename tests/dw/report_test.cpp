/*
 * Tests how a control that holds a report is edited, supplied with rows and printed. The fixture
 * registers the report definition and loads it into a control, and the tests then change that
 * control's own copy by property commands, through its named objects or by the orientation call.
 * The registered definition must stay as designed, because a later setdataobject starts again from
 * it. Printing also depends on settings held outside the control (the output file, today's date,
 * the message texts). The PDF test reads its result back with the external programs pdfinfo and
 * pdftotext.
 */
#include "dw_test_definitions.h"
#include "runtime/app/runtime_texts.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/dw/expression.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/message_box.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vok;
using namespace vok::dw;

namespace {

// The parse result is dereferenced unchecked, so text has to be a valid decimal.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

// A small report: a heading, a print date, a logo, a trait cell and two figure cells.
Definition reportDefinition() {
    Definition d;
    d.name = "t_report";
    d.columns = {{"f_1", 0}, {"f_2", 0}};
    d.detail = {3808, 134217859};
    d.color = 33554431;
    d.objects.push_back(test::text_object("t_7", "Tamsivo", 1074, 216, 1024, 128));
    // text_object supplies the box and the common settings; changing the kind afterwards makes the
    // same string an expression to evaluate. With today set to 2024-03-05 it prints "출력일 :
    // 2024-03-05".
    ObjectDef date =
        test::text_object("compute_1", "\"출력일 : \" + string(today(), 'yyyy-mm-dd')", 2249, 512, 818, 68);
    date.kind = ObjectKind::Compute;
    date.alignment = 1;
    date.format = "[GENERAL]";
    d.objects.push_back(date);
    // A picture carries its file name in the text argument, and filename() returns it from there.
    ObjectDef logo = test::text_object("p_1", ".\\bmp\\sub02\\nuv_logo.JPG", 18, 344, 613, 220);
    logo.kind = ObjectKind::Picture;
    d.objects.push_back(logo);
    // Starts empty on purpose: tests write into it and expect it to be empty again after the data
    // object is reloaded.
    d.objects.push_back(test::text_object("t_33", "", 549, 620, 443, 76));
    d.objects.push_back(test::column_object("f_1", 1, 1449, 1472, 32766, 558, 84));
    d.objects.push_back(test::column_object("f_2", 2, 2574, 3496, 32766, 535, 84));
    // the right edge of the widest report object
    d.objects.push_back(test::text_object("t_edge", "끝", 3000, 3740, 109, 60));
    return d;
}

// GoogleTest builds a new fixture object for each test, so edits made to m_dw in one test do not
// reach the next.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_definition(reportDefinition());
        m_dw.setdataobject("t_report");
    }
    DataWindowControl m_dw;
};

TEST_F(ReportTest, ModifyTakesThePropertyCommandsAsSpelled) {
    const QString margins = QStringLiteral(" datawindow.print.margin.left = '250' ") +
                            " datawindow.print.margin.right = '250' " +
                            " datawindow.print.margin.top = '150' " +
                            " datawindow.print.margin.bottom = '150' " + "datawindow.print.preview = Yes";
    // The margin settings take 38, 39, 37 and 40 characters and the preview setting 30, which
    // makes 184. The count guards the spelling: the spaces around the equals signs and the double
    // spaces between the margins are part of what modify has to accept.
    ASSERT_EQ(margins.size(), 184);
    EXPECT_EQ(m_dw.modify(margins), "");
    EXPECT_EQ(m_dw.modify(" datawindow.print.preview.zoom = '84' "), "");
    // This reference is kept across the next modify call, so the checks after it also rely on
    // modify changing the control's definition in place.
    const PrintSettings& p = m_dw.definition()->print;
    EXPECT_EQ(p.marginLeft, 250);
    EXPECT_EQ(p.marginRight, 250);
    EXPECT_EQ(p.marginTop, 150);
    EXPECT_EQ(p.marginBottom, 150);
    EXPECT_TRUE(p.preview);
    EXPECT_EQ(p.previewZoom, 84);
    // Names match in any case, and double quotes serve as well as single ones.
    EXPECT_EQ(m_dw.modify("DataWindow.Print.Preview=\"no\""), "");
    EXPECT_FALSE(p.preview);
    EXPECT_EQ(find_definition("t_report")->print.marginLeft, 110) << "the stored definition never changes";
}

TEST_F(ReportTest, ModifyRefusesWhatItDoesNotKnowAndAppliesNothingOfIt) {
    const char* refused[] = {
        "datawindow.print.margin.left='1' datawindow.print.bogus='2'", // a known setting before an unknown
                                                                       // one
        "datawindow.print.margin.left 5",
        "datawindow.print.margin.left='-5'",
        "datawindow.print.margin.left='abc'",
        "datawindow.print.preview=maybe",
        "datawindow.print.preview.zoom='0'",
        "datawindow.print.margin.left='5",
        "t_33.text='x'",
        "destroy t_33",
        "datawindow.print.margin.left=",
    };
    for (const char* command : refused) {
        const QString error = m_dw.modify(QString::fromUtf8(command));
        EXPECT_FALSE(error.isEmpty()) << command;
        EXPECT_TRUE(error.startsWith("Line 1 Column ")) << error.toStdString();
        // The loop uses one control throughout, so a command applied in part would show here. In
        // the first entry margin.left='1' is valid by itself, yet the margin must still be 110
        // once the unknown setting is refused.
        EXPECT_EQ(m_dw.definition()->print.marginLeft, 110) << command;
    }
    // Without a data object there is no definition to change, so even a valid command returns an
    // error text.
    DataWindowControl empty;
    EXPECT_FALSE(empty.modify("datawindow.print.preview=yes").isEmpty());
}

TEST_F(ReportTest, ObjectTreeTextFilenameAndOrientation) {
    EXPECT_EQ(m_dw.object("t_33").setText("한우수소"), 1);
    EXPECT_EQ(m_dw.object("t_33").text(), "한우수소");
    // A null string is accepted as a text and empties the object; it does not count as a failure.
    EXPECT_EQ(m_dw.object("t_33").setText(QString()), 1);
    EXPECT_EQ(m_dw.object("t_33").text(), "");
    EXPECT_EQ(m_dw.object("p_1").filename(), ".\\bmp\\sub02\\nuv_logo.JPG");
    // Paths must come back character for character: a doubled backslash, a missing drive and
    // quotes in a directory name are neither tidied nor refused.
    for (const char* path : {"C:\\work\\bmp\\sub02\\nuv_logo.JPG", "C:\\\\bmp\\sub02\\nuv_logo.JPG",
                             "\\bmp\\sub02\\nuv_logo.JPG", "C:\\my 'dir'\\bmp\\sub02\\nuv_logo.JPG"}) {
        EXPECT_EQ(m_dw.object("p_1").setFilename(path), 1);
        EXPECT_EQ(m_dw.object("p_1").filename(), path);
    }
    EXPECT_EQ(m_dw.object("f_1").setText("x"), -1); // a column object has no text
    EXPECT_EQ(m_dw.object("t_33").setFilename("x"), -1);
    // An unknown name still yields an object that can be called; its setters return -1 and
    // exists() is false.
    EXPECT_EQ(m_dw.object("nothing").setText("x"), -1);
    EXPECT_FALSE(m_dw.object("nothing").exists());
    EXPECT_EQ(m_dw.printorientation(), 0);
    EXPECT_EQ(m_dw.setprintorientation(2), 1);
    EXPECT_EQ(m_dw.printorientation(), 2);
    EXPECT_EQ(m_dw.setprintorientation(7), -1);
    m_dw.setdataobject("t_report"); // a fresh copy starts from the design values
    EXPECT_EQ(m_dw.printorientation(), 0);
    EXPECT_EQ(m_dw.object("t_33").text(), "");
}

// Waits up to 30 seconds and returns what the program wrote to standard output. A program that
// cannot be started gives an empty string, so the caller's checks on the text fail.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ReportTest, PrintsOneA4PortraitPageToPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    set_print_to_file(pdf);
    set_today_override(QDate(2024, 3, 5));
    // The rows belong to a second control and reach the report by sharedata, so the printed
    // figures prove that shared rows are printed too.
    DataWindowControl source;
    source.setdataobject("t_report");
    source.insertrow(0);
    source.setitem(1, "f_1", dec("-7"));
    source.setitem(1, "f_2", dec("180"));
    ASSERT_EQ(source.sharedata(m_dw), 1);
    m_dw.modify(" datawindow.print.margin.left = '250'  datawindow.print.margin.right = '250' "
                " datawindow.print.margin.top = '150'  datawindow.print.margin.bottom = '150' "
                "datawindow.print.preview = Yes");
    m_dw.setprintorientation(2);
    m_dw.object("t_33").setText("한우수소");
    m_dw.object("p_1").setFilename(dir.filePath("missing\\nuv_logo.JPG")); // draws nothing, says nothing
    EXPECT_EQ(m_dw.print(true), 1);
    // Both settings live outside the controls and would otherwise carry over into later tests.
    set_print_to_file({});
    set_today_override({});

    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // A4 is 210 x 297 mm; at 72 points to the inch that is 595.28 x 841.89, hence 841 or 842
    // depending on rounding.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")))
        << info.toStdString();
    // The final "-" sends the text to standard output, which is what run returns.
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    for (const char* expected : {"Tamsivo", "출력일 : 2024-03-05", "한우수소", "-7", "180", "끝"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ReportTest, PrintWithoutPrinterFailsAndSaysSo) {
    // With a default printer present, print would have somewhere to go and the failure under test
    // would not arise.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    RuntimeTexts texts;
    texts.printTitle = "인쇄";
    texts.noPrinterText = "사용할 수 있는 프린터가 없습니다.\n프린터를 설치하십시오.";
    set_runtime_texts(texts);
    MessageBoxRecorder boxes;
    for (const bool cancelDialog : {true, false}) {
        EXPECT_EQ(m_dw.print(cancelDialog), -1);
        // Has to be an ASSERT, since the next lines read the first record.
        ASSERT_EQ(boxes.records().size(), 1u);
        EXPECT_EQ(boxes.records()[0].title, "인쇄");
        EXPECT_TRUE(boxes.records()[0].text.startsWith("사용할 수 있는 프린터가 없습니다."));
        // Emptied so that the next round, and the check after the loop, count from zero.
        boxes.clear();
    }
    DataWindowControl empty;
    EXPECT_EQ(empty.print(false), -1);
    EXPECT_TRUE(boxes.records().empty()) << "a control without a report has nothing to print";
}

} // namespace
