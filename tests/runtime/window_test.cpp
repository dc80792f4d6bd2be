/*
 * Opens small test windows through the window registry and checks their life cycle, layout, input
 * and drawing. Window classes are registered by name, and the open functions create them from that
 * name. Their open and close events write to one shared log, which shows the order of events.
 * Closing hides a window and takes it out of the registry at once, but the object lives until
 * deferred deletes run, so tests run those explicitly before they check that it is gone. Many
 * tests also process events after a resize, before they read geometry.
 */
#include "runtime/app/standard_objects.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/ui/font_substitutions.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/non_client_margins.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"

#include "tests/support/placement_checks.h"
#include "tests/support/qt_application.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vok;

namespace {

// Log shared by the test windows, in the order their events ran. The fixture empties it before
// each test.
std::vector<std::string> g_events;

// The frame logs its close but not its open, so expected logs hold no "open t_frame".
class t_frame : public Window {
public:
    t_frame() : Window("t_frame", WindowType::Mdi, 4695, 2852) {
        setresizable(true);
        // Member initialisers run before the constructor body, so mdi_1 already exists here
        // although it is declared further down.
        setMdiClient(*mdi_1);
    }
    void close() override { g_events.push_back("close t_frame"); }
    MdiClient* mdi_1 = newControl<MdiClient>();
};

// A sheet whose controls overlap: p_front lies in front of the edits and p_back behind all.
class t_sheet : public Window {
public:
    // The class is registered under two names, so that two sheets can be open side by side. The
    // name given here is what the log shows.
    explicit t_sheet(const char* name = "t_sheet") : Window(name, WindowType::Main, 4690, 2736) {
        // The order of these calls sets the stacking: what is placed first lies in front. The
        // optional fifth number is the tab order, so sle_b (10) comes before sle_a (20) and dw_1
        // (30), and the pictures, without one, are left out.
        place(*p_front, {0, 0, 1000, 400});
        place(*sle_a, {0, 200, 640, 96, 20});
        place(*sle_b, {0, 600, 640, 96, 10});
        place(*dw_1, {279, 1500, 4101, 784, 30});
        place(*p_back, {0, 0, 4681, 2728});
        p_front->onClicked(this, &t_sheet::p_front_clicked);
    }
    void open() override {
        g_events.push_back("open " + className().toStdString());
        // Has to be noted inside the event, because the window is visible by the time open_window
        // returns.
        m_visibleInOpen = widget()->isVisible();
    }
    void close() override { g_events.push_back("close " + className().toStdString()); }
    void timer() override { ++m_timerEvents; }
    // Closes its own window, then goes on with its members and opens another window.
    void p_front_clicked() {
        // Closing the frame closes this sheet too, while its own click handler is still running.
        // The write to sle_a works only because deletion is deferred.
        if (m_closeFrameOnClick) {
            close_window(frame());
            sle_a->setText("written after the frame closed");
            return;
        }
        close_window(this);
        sle_a->setText("written after close");
        g_events.push_back("script went on: " + sle_a->text().toStdString());
        open_window("t_other");
    }

    Picture* p_front = newControl<Picture>();
    SingleLineEdit* sle_a = newControl<SingleLineEdit>();
    SingleLineEdit* sle_b = newControl<SingleLineEdit>();
    dw::DataWindowControl* dw_1 = newControl<dw::DataWindowControl>();
    Picture* p_back = newControl<Picture>();
    // Starts as true, so that the check for false also fails when the open event never ran.
    bool m_visibleInOpen = true;
    bool m_closeFrameOnClick = false;
    int m_timerEvents = 0;
};

// Takes its parameter from the global message during open, and closes itself there if it is given
// none.
class t_response : public Window {
public:
    t_response() : Window("t_response", WindowType::Response, 3122, 2780) {}
    void open() override {
        m_parm = message.powerObjectParm();
        if (!m_parm)
            close_window(this);
    }
    QObject* m_parm = nullptr;
};

// A window that centres itself, resizable or not.
class t_centred : public Window {
public:
    // Width and height are in layout units, as for the other windows, not in pixels.
    t_centred(bool resizable, int width, int height) : Window("t_centred", WindowType::Main, width, height) {
        setresizable(resizable);
        setcenter(true);
    }
};

// The classes are registered once for the whole suite. Windows are destroyed after each test,
// since one left open would be found by name in the next test.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Qt needs the application object before the first widget is made, so this comes first.
        test::ensure_qapplication();
        register_window_class<t_frame>("t_frame");
        register_window_class<t_sheet>("t_sheet");
        // Uses a factory because the constructor has to be given the other name.
        register_window_class("t_other", [] { return std::make_unique<t_sheet>("t_other"); });
        register_window_class<t_response>("t_response");
    }
    void SetUp() override { g_events.clear(); }
    void TearDown() override { destroy_all_windows(); }
};

} // namespace

TEST_F(WindowTest, OpenRunsBeforeShowingAndCloseHidesThenDeletesLater) {
    auto* sheet = find_window_as<t_sheet>("t_sheet");
    EXPECT_EQ(sheet, nullptr);
    sheet = dynamic_cast<t_sheet*>(open_window("t_sheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->m_visibleInOpen);
    EXPECT_TRUE(sheet->widget()->isVisible());
    EXPECT_EQ(find_window("t_sheet"), sheet);
    // The second call returns the same object and runs no second open event, which the log below
    // confirms.
    EXPECT_EQ(open_window("t_sheet"), sheet) << "an open window is only brought to the front";
    EXPECT_EQ(g_events, (std::vector<std::string>{"open t_sheet"}));

    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // deletion, when the plain pointer no longer may be used.
    QPointer<Window> alive = sheet;
    EXPECT_EQ(close_window(sheet), 1);
    // The object still exists but is already closed, so a second close is refused with -1 and runs
    // no second close event.
    EXPECT_EQ(close_window(sheet), -1);
    EXPECT_EQ(g_events.back(), "close t_sheet");
    EXPECT_FALSE(sheet->widget()->isVisible());
    EXPECT_EQ(find_window("t_sheet"), nullptr);
    ASSERT_FALSE(alive.isNull()) << "deleted only after the running event";
    test::run_deferred_deletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(open_window("no_such_window"), nullptr);
}

TEST_F(WindowTest, ScriptGoesOnAfterClosingItsOwnWindow) {
    auto* sheet = dynamic_cast<t_sheet*>(open_window("t_sheet"));
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->p_front, Qt::LeftButton, {}, QPoint(5, 5));
    // "script went on" between the close and the next open shows that the handler ran to its end
    // on a closed window.
    EXPECT_EQ(g_events, (std::vector<std::string>{"open t_sheet", "close t_sheet",
                                                  "script went on: written after close", "open t_other"}));
    test::run_deferred_deletes();
    EXPECT_EQ(find_window("t_sheet"), nullptr);
    EXPECT_NE(find_window("t_other"), nullptr);
}

TEST_F(WindowTest, SheetsFillTheClientAreaAndCloseWithTheirFrame) {
    auto* frame = dynamic_cast<t_frame*>(open_window("t_frame"));
    ASSERT_NE(frame, nullptr);
    Window* first = open_sheet("t_sheet", *frame, 0, 1);
    Window* second = open_sheet("t_other", *frame, 0, 1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(second->isSheet());
    EXPECT_EQ(second->widget()->parentWidget(), frame->mdi_1);
    EXPECT_EQ(second->widget()->geometry(), frame->mdi_1->rect());
    frame->widget()->resize(1300, 900);
    QCoreApplication::processEvents();
    // The sheet opened first is resized as well, although the second one was opened after it.
    EXPECT_EQ(first->widget()->geometry(), frame->mdi_1->rect());
    EXPECT_EQ(frame->mdi_1->height(), 900);

    bool lastClosed = false;
    // The handler refers to a local variable, so it is taken out again right after the close and
    // cannot be called once the variable is gone.
    set_last_window_closed_handler([&] { lastClosed = true; });
    close_window(frame);
    set_last_window_closed_handler(nullptr);
    // The sheets close in the order they were opened, and the frame's own close event comes after
    // theirs.
    EXPECT_EQ(g_events, (std::vector<std::string>{"open t_sheet", "open t_other", "close t_sheet",
                                                  "close t_other", "close t_frame"}));
    EXPECT_TRUE(lastClosed);
    EXPECT_EQ(open_window_count(), 0);
    test::run_deferred_deletes();
}

// Windows, their widgets and controls go in any order: by delete, by close and deferred
// delete, and from inside an event of the sheet itself.
TEST_F(WindowTest, WindowsAreDeletedSafelyInAnyOrder) {
    struct Case {
        const char* name;
        std::function<void(t_frame*, t_sheet*)> remove;
    };
    const Case cases[] = {
        {"frame before sheet", [](t_frame* frame, t_sheet*) { delete frame; }},
        {"sheet before frame",
         [](t_frame* frame, t_sheet* sheet) {
             delete sheet;
             // A sheet deleted directly leaves the frame's count at once, without waiting for
             // deferred deletes.
             EXPECT_EQ(frame->sheetCount(), 0u);
             delete frame;
         }},
        {"sheet closed, frame deleted before the sheet's deferred delete",
         [](t_frame* frame, t_sheet* sheet) {
             // The sheet's deferred delete is still waiting when the frame is destroyed. Running
             // it afterwards must not delete anything twice.
             close_window(sheet);
             delete frame;
             test::run_deferred_deletes();
         }},
        {"frame closed from a click on its sheet",
         [](t_frame*, t_sheet* sheet) {
             // Makes the click handler close the frame, so the sheet is closed from inside its own
             // event.
             sheet->m_closeFrameOnClick = true;
             QTest::mouseClick(sheet->p_front, Qt::LeftButton, {}, QPoint(5, 5));
             test::run_deferred_deletes();
         }},
        {"all at the end", [](t_frame*, t_sheet*) { destroy_all_windows(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* frame = dynamic_cast<t_frame*>(open_window("t_frame"));
        ASSERT_NE(frame, nullptr);
        auto* sheet = dynamic_cast<t_sheet*>(open_sheet("t_sheet", *frame));
        ASSERT_NE(sheet, nullptr);
        // Taken before remove runs, because the plain pointers may dangle afterwards. It covers
        // windows, their widgets and controls, so a part that outlives its owner is noticed.
        const QPointer<QObject> watched[] = {frame,           frame->widget(), frame->mdi_1, sheet,
                                             sheet->widget(), sheet->p_front,  sheet->dw_1};
        c.remove(frame, sheet);
        for (const QPointer<QObject>& object : watched)
            EXPECT_TRUE(object.isNull());
        EXPECT_EQ(open_window_count(), 0);
    }
}

TEST_F(WindowTest, TheFrameKeepsOnlyTheSheetsStillAlive) {
    auto* frame = dynamic_cast<t_frame*>(open_window("t_frame"));
    ASSERT_NE(frame, nullptr);
    Window* previous = nullptr;
    // The names alternate, so that the previous sheet is still open under a different name when
    // the next one opens.
    for (const char* name : {"t_sheet", "t_other", "t_sheet", "t_other"}) {
        Window* sheet = open_sheet(name, *frame);
        ASSERT_NE(sheet, nullptr);
        close_window(previous);
        // On the first pass there is no previous sheet and the count is 1. From the second pass
        // on, the closed sheet and the new one are both counted until the deferred deletes run.
        EXPECT_EQ(frame->sheetCount(), previous ? 2u : 1u) << "a closed sheet lives until deleted";
        test::run_deferred_deletes();
        EXPECT_EQ(frame->sheetCount(), 1u) << name;
        previous = sheet;
    }
}

namespace {

// The frame's client area scroll bars, horizontal and vertical.
std::pair<QScrollBar*, QScrollBar*> client_bars(const t_frame& frame) {
    // Only direct children are searched, so scroll bars inside a sheet or its DataWindow control
    // are not mistaken for those of the client area. Hidden bars are found too; a null means that
    // there is no such bar.
    std::pair<QScrollBar*, QScrollBar*> found{nullptr, nullptr};
    for (QScrollBar* bar : frame.mdi_1->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        (bar->orientation() == Qt::Horizontal ? found.first : found.second) = bar;
    return found;
}

} // namespace

// A frame smaller than its sheet scrolls it: the bars reach the whole sheet, its bottom-right
// corner included. In a direction in which the sheet fits -- its design size less the caption
// and borders that it is shown without -- there is no bar and the sheet fills the area.
TEST_F(WindowTest, TheClientAreaScrollsASheetLargerThanItself) {
    auto* frame = dynamic_cast<t_frame*>(open_window("t_frame"));
    ASSERT_NE(frame, nullptr);
    QWidget* sheet = open_sheet("t_sheet", *frame)->widget();
    const QSize whole = units_to_pixels(0, 0, 4690, 2736).size();
    // The smallest area the sheet fills without a bar. When it scrolls, its full design size
    // counts instead, which is why the corner below is taken from whole.
    const QSize fits = whole.shrunkBy(non_client_margins(WindowType::Main));
    const auto [horizontal, vertical] = client_bars(*frame);
    ASSERT_TRUE(horizontal && vertical);
    struct Case {
        QSize frameSize;
        bool horizontalBar;
        bool verticalBar;
    };
    // The extra 40 pixels leave room for the other direction's bar, so one bar does not bring the
    // second. In the fifth case the area is one pixel too narrow: the horizontal bar takes height
    // from an exact fit, and so the vertical bar is needed too.
    const Case cases[] = {{{600, 400}, true, true},
                          {{fits.width() + 40, 400}, false, true},
                          {{600, fits.height() + 40}, true, false},
                          {fits, false, false},
                          {{fits.width() - 1, fits.height()}, true, true},
                          {{1400, 900}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair{c.frameSize.width(), c.frameSize.height()}));
        frame->widget()->resize(c.frameSize);
        QCoreApplication::processEvents();
        EXPECT_EQ(horizontal->isVisible(), c.horizontalBar);
        EXPECT_EQ(vertical->isVisible(), c.verticalBar);
        // The part of the client area that the bars leave free. QRect's right and bottom are the
        // last pixels inside, hence the - 1 next to a bar.
        QRect visible = frame->mdi_1->rect();
        if (c.horizontalBar)
            visible.setBottom(horizontal->geometry().top() - 1);
        if (c.verticalBar)
            visible.setRight(vertical->geometry().left() - 1);
        horizontal->setValue(horizontal->maximum());
        vertical->setValue(vertical->maximum());
        // The last pixel of the design size, in client area coordinates. At the end of the scroll
        // range it must lie exactly on the last free pixel: short of it leaves a gap, beyond it
        // hides part of the sheet.
        const QPoint corner = sheet->mapTo(frame->mdi_1, QPoint(whole.width() - 1, whole.height() - 1));
        if (c.horizontalBar) {
            EXPECT_EQ(corner.x(), visible.right()) << "scrolled to the end, the sheet's right edge shows";
        } else {
            EXPECT_EQ(sheet->width(), visible.width());
            EXPECT_GE(visible.width(), fits.width());
        }
        if (c.verticalBar) {
            EXPECT_EQ(corner.y(), visible.bottom()) << "scrolled to the end, the sheet's bottom edge shows";
        } else {
            EXPECT_EQ(sheet->height(), visible.height());
            EXPECT_GE(visible.height(), fits.height());
        }
        // Asks which widget is really on top at that pixel. A control of the sheet counts as well,
        // so its descendants are accepted.
        const QWidget* atCorner = frame->mdi_1->childAt(visible.bottomRight());
        EXPECT_TRUE(atCorner == sheet || sheet->isAncestorOf(atCorner)) << "not covered by a bar";
        // Scrolls back, so that the next size starts from the top-left corner.
        horizontal->setValue(0);
        vertical->setValue(0);
        EXPECT_EQ(sheet->geometry().topLeft(), QPoint(0, 0));
        if (!c.horizontalBar && !c.verticalBar) {
            EXPECT_EQ(sheet->geometry(), frame->mdi_1->rect());
        }
    }
}

// The sheets scroll together; the next one opens at its top-left corner, not where the one
// before it was left.
TEST_F(WindowTest, ANewSheetOpensAtItsTopLeftCorner) {
    auto* frame = dynamic_cast<t_frame*>(open_window("t_frame"));
    ASSERT_NE(frame, nullptr);
    Window* first = open_sheet("t_sheet", *frame);
    frame->widget()->resize(600, 400);
    QCoreApplication::processEvents();
    const auto [horizontal, vertical] = client_bars(*frame);
    ASSERT_TRUE(horizontal && vertical);
    horizontal->setValue(horizontal->maximum());
    vertical->setValue(vertical->maximum());
    // Makes sure the first sheet really was scrolled away; otherwise the zero positions below
    // would prove nothing.
    ASSERT_NE(first->widget()->pos(), QPoint(0, 0));
    // Opened while the scrolled sheet is still there, so the new one could take over its position.
    Window* next = open_sheet("t_other", *frame);
    close_window(first);
    QCoreApplication::processEvents();
    EXPECT_EQ(horizontal->value(), 0);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(next->widget()->pos(), QPoint(0, 0));
    // A range of zero would force the value 0 as well. This shows that the bar could have stood
    // elsewhere.
    EXPECT_GT(vertical->maximum(), 0) << "it scrolls as the one before it did";
}

// On each axis: a window that fits the screen is centred on it, its outer frame included; one
// larger than the screen has its top and left edge on the screen's, and one that can be resized
// is made no larger than the screen.
TEST_F(WindowTest, ACentredWindowCentresItsOuterFrameOnTheScreenAndStaysOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        bool resizable;
        int width;
        int height;
    };
    const Case cases[] = {{"fixed size", false, 3122, 2780},
                          {"resizable", true, 3122, 2780},
                          {"fixed, taller than the screen", false, 3122, 6000},
                          {"fixed, larger than the screen", false, 7000, 6000},
                          {"resizable, larger than the screen", true, 7000, 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same name is registered anew for each case. The case is captured by copy, so the
        // factory stays valid after the loop has moved on.
        register_window_class("t_centred",
                              [c] { return std::make_unique<t_centred>(c.resizable, c.width, c.height); });
        Window* window = open_window("t_centred");
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents();
        // frameGeometry includes the title bar and borders, geometry does not. The two must
        // differ, or the test could not tell whether the outer frame was centred.
        const QRect frame = window->widget()->frameGeometry();
        SCOPED_TRACE(testing::Message()
                     << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height());
        EXPECT_NE(frame, window->widget()->geometry()) << "the platform draws a frame";
        // A window of fixed size keeps its size, so it may reach past the right and bottom edge
        // and is not held to this.
        if (c.resizable) {
            EXPECT_TRUE(screen.contains(frame)) << "made no larger than the screen";
        }
        test::expect_placed(screen, frame, true);
        close_window(window);
        test::run_deferred_deletes();
    }
}

TEST_F(WindowTest, ControlsLieFrontToBackInPlacingOrderAndTabByTabOrder) {
    auto* sheet = dynamic_cast<t_sheet*>(open_window("t_sheet"));
    ASSERT_NE(sheet, nullptr);
    QWidget* w = sheet->widget();
    // p_front (0..218 x 0..100 px) covers the top of sle_a (y 50 px); p_back lies behind all.
    EXPECT_EQ(w->childAt(10, 60), sheet->p_front);
    // sle_b starts at 600 units, which is 150 px down, and is 96 units or 24 px high, so y = 160
    // falls inside it.
    EXPECT_EQ(w->childAt(10, 160), sheet->sle_b);
    // The DataWindow control spans y = 375 to 570 px (1500 and 784 units), so at y = 650 only
    // p_back is left.
    EXPECT_EQ(w->childAt(500, 650), sheet->p_back);
    EXPECT_EQ(sheet->p_back->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w->focusWidget(), sheet->sle_b) << "the first control in tab order";
    QTest::keyClick(sheet->sle_b, Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), sheet->sle_a);
    // Any widget of the runtime takes its place the same way, the DataWindow control too.
    EXPECT_EQ(sheet->dw_1->geometry(), units_to_pixels(279, 1500, 4101, 784));
    EXPECT_TRUE(sheet->dw_1->isAncestorOf(w->childAt(300, 450))) << "in front of p_back";
    // Tab goes from 20 to 30, so the DataWindow control takes part in the same order as the edits.
    QTest::keyClick(sheet->sle_a, Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), sheet->dw_1);
}

TEST_F(WindowTest, OpenWithParmHandsTheObjectThroughMessage) {
    QObject parameter;
    auto* response = dynamic_cast<t_response*>(open_with_parm("t_response", &parameter));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->m_parm, &parameter);
    EXPECT_EQ(response->widget()->windowModality(), Qt::ApplicationModal);
    close_window(response);
    // With a null parameter the window closes itself before the call returns, so the caller gets
    // null and not a window that is already closed.
    EXPECT_EQ(open_with_parm("t_response", nullptr), nullptr) << "it closed itself in its open event";
    EXPECT_EQ(open_window_count(), 0);
}

TEST_F(WindowTest, TimerRunsTheTimerEventUntilTheWindowCloses) {
    auto* sheet = dynamic_cast<t_sheet*>(open_window("t_sheet"));
    ASSERT_NE(sheet, nullptr);
    // The interval is given in seconds and read back in milliseconds: 3 becomes 3000.
    start_timer(3, *sheet);
    EXPECT_EQ(sheet->timerInterval(), 3000);
    start_timer(0.01, *sheet);
    // Waiting for two events shows that the timer repeats. The wait ends as soon as they have
    // come, at the latest after 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->m_timerEvents >= 2; }, 5000));
    start_timer(0, *sheet);
    EXPECT_EQ(sheet->timerInterval(), 0);
    // Started again, so that it is the close and not the earlier stop that brings the interval to
    // 0. The sheet can still be read because its deletion is deferred.
    start_timer(0.01, *sheet);
    close_window(sheet);
    EXPECT_EQ(sheet->timerInterval(), 0);
}

TEST_F(WindowTest, PictureFollowsThePathRuleDrawsAndClicks) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("bmp/main");
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.path() + "/bmp/main/red.jpg", "JPG"));

    Picture picture;
    // Twice the size of the 10x10 image, so that the pixel at (15, 15) is covered only when the
    // image is stretched.
    picture.resize(20, 20);
    picture.setpicturename(dir.path() + "\\bmp\\main\\red.jpg");
    EXPECT_TRUE(picture.hasImage());
    EXPECT_EQ(picture.picturename(), dir.path() + "\\bmp\\main\\red.jpg") << "kept as given";
    picture.setoriginalsize(false);
    // Draws the widget into an image without showing it. The colour is tested with some tolerance
    // because JPEG does not keep exact values.
    const auto is_red = [&](int x, int y) {
        const QColor c = picture.grab().toImage().pixelColor(x, y);
        return c.red() > 200 && c.green() < 60;
    };
    EXPECT_TRUE(is_red(15, 15)) << "stretched";
    picture.setoriginalsize(true);
    EXPECT_TRUE(is_red(5, 5));
    EXPECT_FALSE(is_red(15, 15)) << "at its own size";

    // The current directory belongs to the whole process, so it is put back before other tests
    // depend on it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    picture.setpicturename(".\\bmp\\main\\red.jpg");
    EXPECT_TRUE(picture.hasImage()) << "relative to the current directory";
    QDir::setCurrent(previous);
    // A file that cannot be found also drops the image loaded before, so no old picture stays on
    // display.
    picture.setpicturename(dir.path() + "\\bmp\\main\\missing.jpg");
    EXPECT_FALSE(picture.hasImage());

    struct Clicks : Window {
        Clicks() : Window("clicks", WindowType::Main, 100, 100) {}
        void clicked() { ++count; }
        int count = 0;
    } target;
    picture.onClicked(&target, &Clicks::clicked);
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
    // Pressed inside but released at (50, 50), outside the 20x20 picture, so this does not count
    // and the total stays at 1.
    QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(50, 50)); // released outside
    EXPECT_EQ(target.count, 1);
}

// A window with a picture that counts its clicks.
class t_clicks : public Window {
public:
    t_clicks() : Window("t_clicks", WindowType::Main, 2000, 1000) {
        place(*p_1, {100, 100, 421, 128});
        p_1->onClicked(this, &t_clicks::p_1_clicked);
    }
    void p_1_clicked() { ++m_clicks; }
    Picture* p_1 = newControl<Picture>();
    int m_clicks = 0;
};

TEST_F(WindowTest, APictureClicksOnceForAClickOrADoubleClickAndNotForAnEarlierPress) {
    register_window_class<t_clicks>("t_clicks");
    struct Gesture {
        const char* name;
        std::function<void(t_clicks&)> make;
        int clicks;
    };
    // The picture's centre. The mouse events go to the native window and not to the widget, so Qt
    // itself has to find the picture at this point.
    const auto where = [](const t_clicks& w) { return w.p_1->geometry().center(); };
    const Gesture gestures[] = {
        {"a click",
         [&](t_clicks& w) { QTest::mouseClick(w.widget()->windowHandle(), Qt::LeftButton, {}, where(w)); },
         1},
        {"a double-click",
         [&](t_clicks& w) { QTest::mouseDClick(w.widget()->windowHandle(), Qt::LeftButton, {}, where(w)); },
         1},
        {"a press before the window was shown",
         [&](t_clicks& w) {
             // The press belongs to the earlier showing of the window. The release after hide and
             // show finds no press of its own and must not make a click.
             QTest::mousePress(w.widget()->windowHandle(), Qt::LeftButton, {}, where(w));
             w.widget()->hide();
             w.widget()->show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget()));
             QTest::mouseRelease(w.widget()->windowHandle(), Qt::LeftButton, {}, where(w));
         },
         0},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        auto* window = dynamic_cast<t_clicks*>(open_window("t_clicks"));
        ASSERT_NE(window, nullptr);
        // Mouse events sent to the native window need it to be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
        gesture.make(*window);
        EXPECT_EQ(window->m_clicks, gesture.clicks);
        close_window(window);
        test::run_deferred_deletes();
    }
}

TEST_F(WindowTest, DesignFacesAreSubstitutedAndEditsMaskWithoutLimit) {
    install_font_substitutions();
    // QFont holds the face asked for, QFontInfo the one really used, so this shows that the
    // substitution took effect. It needs the substitute fonts to be installed.
    EXPECT_EQ(QFontInfo(QFont("맑은 고딕")).family(), "NanumGothic");
    EXPECT_EQ(QFontInfo(QFont("돋움체")).family(), "NanumGothicCoding");
    EXPECT_EQ(QFontInfo(QFont("Tahoma")).family(), "DejaVu Sans");

    SingleLineEdit edit;
    edit.setpassword(true);
    // A limit of 0 means no limit, not an empty field: all 10000 characters are kept.
    edit.setlimit(0);
    edit.setText(QString(10000, u'a'));
    EXPECT_EQ(edit.text().size(), 10000);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    // Masking changes only what is shown; text() still returns the characters that were set.
    EXPECT_NE(edit.displayText(), edit.text());
}
