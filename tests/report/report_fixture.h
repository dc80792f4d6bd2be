/*
 * Gives each report test a fresh start: the window classes are registered once per suite, while
 * the globals, report name, sex code and print target are set again before each test. A test
 * adjusts the globals, opens a source window with a result table and then opens the preview on
 * that table. Printing goes to a file in a temporary folder, so no printer is needed.
 */
#pragma once

#include "report/registration.h"
#include "report/w_print.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "shell/globals.h"
#include "shell/vok_texts.h"

#include "tests/support/qt_application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vok::test {

// Stands in for the step 2 screen: a result table and a picture that counts its clicks.
class t_source : public Window {
public:
    t_source() : Window("t_source", WindowType::Main, 4594, 2736) {
        place(*p_1, {3049, 100, 421, 128});
        place(*dw_1, {329, 320, 3863, 1916, 10});
        p_1->onClicked(this, &t_source::p_1_clicked);
        dw_1->setdataobject("dw_step_2");
    }
    void p_1_clicked() { ++m_clicks; }

    Picture* p_1 = newControl<Picture>();
    dw::DataWindowControl* dw_1 = newControl<dw::DataWindowControl>();
    int m_clicks = 0;
};

// One preview per test, opened on a result table with `rows` rows; every message box recorded.
class ReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ensure_qapplication();
        set_runtime_texts(vok_runtime_texts());
        screens::register_screens();
        report::register_report();
        register_window_class<t_source>("t_source");
    }
    void SetUp() override {
        initialize_globals();
        // The preview builds its picture paths from this folder.
        gs_cur_dir = qEnvironmentVariable("VOK_SOURCE_DIR");
        gsreportdw = "dw_print";
        gs_sex = "3";
        dw::set_print_to_file(m_dir.filePath("report.pdf"));
    }
    // The print target outlives the fixture object; left set, it would name a folder that m_dir
    // deletes.
    void TearDown() override {
        dw::set_print_to_file({});
        destroy_all_windows();
        initialize_globals();
    }

    // With rows = 0 the table stays empty, which the preview's guard refuses.
    t_source* openSource(int rows = 1) {
        auto* source = dynamic_cast<t_source*>(open_window("t_source"));
        for (int i = 0; i < rows; ++i)
            source->dw_1->insertrow(0);
        return source;
    }
    // Null when the preview closed itself while opening, as the guards make it do.
    w_print* openPreview(QObject* parm) { return dynamic_cast<w_print*>(open_with_parm("w_print", parm)); }
    w_print* openPreviewOnTable() { return openPreview(openSource()->dw_1); }

    QTemporaryDir m_dir;
    MessageBoxRecorder m_boxes;
};

} // namespace vok::test
