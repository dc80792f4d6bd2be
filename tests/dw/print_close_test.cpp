#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/dw/report_printer.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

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

void register_three_pages() {
    Definition d = test::form("t_three_pages", {"a"}, 0);
    d.detail.height = 2000;
    register_definition(d);
}

// A window with a control whose five tall rows print on three pages, printing to a PDF file.
class PrintWhileEventsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_three_pages();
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

// What the print picture's clicked event of t_printing saw, kept outside the window.
struct PrintOutcome {
    int printed = 0;
    int rowsAfter = 0;
};

// A window whose print picture prints its table of three pages and then reads the table again,
// as a script goes on after print() returns. Its timer event closes it the way the test says.
class t_printing : public Window {
public:
    t_printing() : Window("t_printing", WindowType::Main, 3000, 2400) {
        place(*p_1, {100, 100, 421, 128});
        place(*dw_1, {100, 300, 2800, 1900});
        p_1->onClicked(this, &t_printing::p_1_clicked);
        dw_1->setdataobject("t_three_pages");
        for (int i = 0; i < 5; ++i)
            dw_1->insertrow(0);
    }
    void p_1_clicked() {
        // The timer is due by the time the print first lets events run.
        start_timer(0.001, *this);
        QTest::qSleep(20);
        const int printed = dw_1->print(true);
        m_outcome->printed = printed;
        m_outcome->rowsAfter = dw_1->rowcount();
    }
    void timer() override { m_closeFromTimer(*this); }

    Picture* p_1 = newControl<Picture>();
    DataWindowControl* dw_1 = newControl<DataWindowControl>();
    std::function<void(Window&)> m_closeFromTimer;
    PrintOutcome* m_outcome = nullptr;
};

// A window closed while its click event prints stays until that event has returned: the script
// goes on with its window and its print, and the window is deleted afterwards.
TEST(PrintInAWindowThatCloses, TheWindowIsDeletedOnlyAfterTheClickEventHasReturned) {
    register_three_pages();
    register_window_class<t_printing>("t_printing");
    QTemporaryDir dir;
    set_print_to_file(dir.filePath("pages.pdf"));
    const std::pair<const char*, std::function<void(Window&)>> roads[] = {
        {"close_window", [](Window& w) { close_window(&w); }},
        {"the title bar's close", [](Window& w) { w.widget()->close(); }},
    };
    for (const auto& [road, close] : roads) {
        SCOPED_TRACE(road);
        QPointer<t_printing> window(dynamic_cast<t_printing*>(open_window("t_printing")));
        ASSERT_NE(window, nullptr);
        PrintOutcome outcome;
        window->m_outcome = &outcome;
        window->m_closeFromTimer = close;
        QWindow* handle = window->widget()->windowHandle();
        ASSERT_NE(handle, nullptr);
        QTest::mouseClick(handle, Qt::LeftButton, {}, window->p_1->geometry().center());
        EXPECT_EQ(outcome.printed, 1);
        EXPECT_EQ(outcome.rowsAfter, 5);
        EXPECT_EQ(find_window("t_printing"), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(cancelDialog(), nullptr);
    }
    set_print_to_file({});
    destroy_all_windows();
}

} // namespace
