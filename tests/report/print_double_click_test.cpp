// A double-click on the print button of step 2, through the real window system: Xvfb with
// openbox, the clicks by xdotool.
#include "tests/screens/screens_fixture.h"
#include "tests/support/window_system.h"

#include "report/w_print.h"
#include "runtime/dw/report_printer.h"

#include <QFileInfo>
#include <QProcess>

namespace vok::test {
namespace {

// The screen of this program's tests, 1024 x 768 as the frame is designed for. The application
// connects to it when it is made, before the first test. The screen has no session bus, and
// none is started for it.
const WindowSystem& screen() {
    static const WindowSystem s(QSize(1024, 768));
    return s;
}

const bool kOnTheScreen = [] {
    if (!screen().ready())
        return false;
    qputenv("DISPLAY", screen().environment().value("DISPLAY").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus");
    return true;
}();

QRect on_screen(const QWidget& control) {
    return {control.mapToGlobal(QPoint(0, 0)), control.size()};
}

// Counts the presses, double-clicks included, that the window system delivers to the preview.
class PreviewPresses : public QObject {
public:
    PreviewPresses() { qApp->installEventFilter(this); }
    ~PreviewPresses() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const Window* preview = find_window("w_print");
        if (preview && receiver == preview->widget()->windowHandle() &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
            ++count;
        return false;
    }
};

class PrintDoubleClickTest : public ScreensTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(kOnTheScreen) << screen().problem().toStdString();
        ScreensTest::SetUp();
        dw::set_print_to_file(m_printed.filePath("report.pdf"));
    }
    void TearDown() override {
        dw::set_print_to_file({});
        ScreensTest::TearDown();
    }

    // Runs xdotool while this program handles the events it sends, as a user's clicks are.
    static void xdotool(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(screen().environment());
        process.start("xdotool", arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // what it sent is handled
        QTest::qWait(300);
    }
    // Moves the pointer to `point` on the screen and clicks there as `clicks` says.
    static void clickAt(QPoint point, const QStringList& clicks) {
        xdotool(QStringList{"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()),
                            "click"} +
                clicks);
    }

    QTemporaryDir m_printed;
};

TEST_F(PrintDoubleClickTest, OpensOnePreviewAndPrintsNothing) {
    w_step_2* step = evaluateBullExample();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(step->widget()->window()));

    // One click opens the preview, whose print button lies under step 2's.
    clickAt(on_screen(*step->p_1).center(), {"1"});
    auto* preview = find_window_as<w_print>("w_print");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview->widget()));
    const QRect under = on_screen(*step->p_1) & on_screen(*preview->p_1);
    ASSERT_FALSE(under.isEmpty()) << "the preview's print button is not under step 2's";
    preview->p_3_clicked();
    run_deferred_deletes();
    ASSERT_EQ(find_window("w_print"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return step->widget()->window()->isActiveWindow(); }, 5000));

    // A double-click where both lie: its second half reaches the preview, and clicks nothing.
    const PreviewPresses presses;
    clickAt(under.center(), {"--repeat", "2", "--delay", "150", "1"});
    preview = find_window_as<w_print>("w_print");
    ASSERT_NE(preview, nullptr) << "the first click opens the preview";
    EXPECT_GE(presses.count, 1) << "the second press did not reach the preview";
    EXPECT_FALSE(QFileInfo::exists(m_printed.filePath("report.pdf"))) << "printed";
    QString windows;
    ASSERT_TRUE(screen().xdotool({"search", "--onlyvisible", "--name", "미리보기"}, &windows));
    EXPECT_EQ(windows.trimmed().split('\n').size(), 1) << windows.toStdString();
    EXPECT_TRUE(m_boxes.records().empty());
}

} // namespace
} // namespace vok::test
