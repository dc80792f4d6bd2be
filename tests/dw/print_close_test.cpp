#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/dw/report_printer.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vok;
using namespace vok::dw;

namespace {

QProgressDialog* cancelDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(w))
            return dialog;
    }
    return nullptr;
}

// A window with a control whose five tall rows print on three pages, printing to a PDF file.
class PrintWhileEventsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Definition d = test::form("t_three_pages", {"a"}, 0);
        d.detail.height = 2000;
        register_definition(d);
        m_window = new QWidget;
        m_dw = new DataWindowControl(m_window);
        m_dw->setdataobject("t_three_pages");
        for (int i = 0; i < 5; ++i)
            m_dw->insertrow(0);
        m_window->show();
        set_print_to_file(m_dir.filePath("pages.pdf"));
    }
    void TearDown() override {
        set_print_to_file({});
        delete m_window.data();
    }

    QTemporaryDir m_dir;
    QPointer<QWidget> m_window;
    QPointer<DataWindowControl> m_dw;
};

TEST_F(PrintWhileEventsRunTest, AllPagesGoOutAndTheCancelDialogGoesWithThePrint) {
    EXPECT_EQ(m_dw->print(true), 1);
    EXPECT_EQ(cancelDialog(), nullptr);
    QProcess info;
    info.start("pdfinfo", {m_dir.filePath("pages.pdf")});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+3\\n"))) << text.toStdString();
}

TEST_F(PrintWhileEventsRunTest, CancelStopsThePrint) {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (QProgressDialog* dialog = cancelDialog())
                dialog->cancel();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(m_dw->print(true), -1);
    EXPECT_EQ(cancelDialog(), nullptr);
    EXPECT_EQ(m_dw->print(true), 1); // and a later print goes out again
}

// A close that arrives between two pages destroys the window with its control: the print
// stops without touching them.
TEST_F(PrintWhileEventsRunTest, AWindowDestroyedBetweenPagesStopsThePrint) {
    QMetaObject::invokeMethod(
        qApp, [this] { delete m_window.data(); }, Qt::QueuedConnection);
    EXPECT_EQ(m_dw->print(true), -1);
    EXPECT_TRUE(m_window.isNull());
    EXPECT_TRUE(m_dw.isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelDialog(), nullptr);
}

} // namespace
