// A field's refusal box while a timer takes the field's control away: the control destroyed, or
// its sheet closed. Every road into accepttext stops without touching the control.
#include "dw_test_definitions.h"
#include "runtime/app/runtime_texts.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vok;
using namespace vok::dw;

namespace {

class t_frame : public Window {
public:
    // The member initialiser creates the client after the base constructor and before this body,
    // so it can be handed over here.
    t_frame() : Window("t_frame", WindowType::Mdi, 4695, 2852) { setMdiClient(*mdi_1); }
    MdiClient* mdi_1 = newControl<MdiClient>();
};

// A sheet with two rows of the fields a and b, and an edit below them.
class t_form : public Window {
public:
    t_form() : Window("t_form", WindowType::Main, 4690, 2736) {
        place(*dw_1, {0, 0, 3000, 1600, 10});
        place(*sle_1, {0, 1800, 640, 96, 20});
        // The definition must be registered by now, which the suite's set-up sees to.
        dw_1->setdataobject("t_refused");
        dw_1->insertrow(0);
        dw_1->insertrow(0);
    }
    DataWindowControl* dw_1 = newControl<DataWindowControl>();
    SingleLineEdit* sle_1 = newControl<SingleLineEdit>();
};

// Sends the press without a release, since the target may be destroyed while the press is handled.
// The call returns after the handler has finished, including the time its box is open.
void pressKey(QWidget& target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

class RefusalBoxTest : public ::testing::Test {
protected:
    // Once for the suite: definitions and window classes serve every case, while the windows are
    // made anew for each test.
    static void SetUpTestSuite() {
        register_definition(test::form("t_refused", {"a", "b"}, 0));
        register_window_class<t_frame>("t_frame");
        register_window_class<t_form>("t_form");
    }
    void SetUp() override {
        m_frame = open_window("t_frame");
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override { destroy_all_windows(); }

    Window* m_frame = nullptr;
};

TEST_F(RefusalBoxTest, EveryRoadStopsWhenTheControlGoesWhileTheBoxIsUp) {
    // Each road starts with a refused text in the focused field a and must lead to the box.
    struct Road {
        const char* name;
        std::function<void(t_form&, QLineEdit&)> take;
    };
    const Road roads[] = {
        {"Return", [](t_form&, QLineEdit& editor) { pressKey(editor, Qt::Key_Return); }},
        {"Tab", [](t_form&, QLineEdit& editor) { pressKey(editor, Qt::Key_Tab); }},
        {"Down", [](t_form&, QLineEdit& editor) { pressKey(editor, Qt::Key_Down); }},
        {"mouse press on another field",
         [](t_form& form, QLineEdit& editor) {
             // Fields are 100 units apart in the form, so one step in pixels below the editor's
             // centre hits field b.
             const int fieldStep = int(units_to_pixels_y(100, screen_dpi_y()));
             QTest::mousePress(form.dw_1->viewport(), Qt::LeftButton, {},
                               editor.geometry().center() + QPoint(0, fieldStep));
         }},
        {"focus-out", [](t_form& form, QLineEdit&) { form.sle_1->setFocus(Qt::MouseFocusReason); }},
        {"setcolumn", [](t_form& form, QLineEdit&) { EXPECT_EQ(form.dw_1->setcolumn(2), -1); }},
        {"accepttext", [](t_form& form, QLineEdit&) { EXPECT_EQ(form.dw_1->accepttext(), -1); }},
    };
    // Deleting the control destroys it at once, inside the call that opened the box. Closing the
    // sheet leaves it alive until the running event has returned, so both kinds of disappearance
    // are covered.
    struct Removal {
        const char* name;
        std::function<void(t_form&)> remove;
    };
    const Removal removals[] = {
        {"control destroyed", [](t_form& form) { delete form.dw_1; }},
        {"sheet closed", [](t_form& form) { close_window(&form); }},
    };
    for (const Removal& removal : removals) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(removal.name) + ", " + road.name);
            m_frame->widget()->activateWindow(); // back from the last box
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->widget()));
            // Every combination needs a new sheet, because the previous one has lost its control
            // or been closed.
            const QPointer<t_form> form = dynamic_cast<t_form*>(open_sheet("t_form", *m_frame));
            ASSERT_NE(form, nullptr);
            // Becomes null when the control is destroyed, so it can be tested afterwards without
            // touching the control.
            const QPointer<DataWindowControl> control = form->dw_1;
            auto* editor = control->findChild<QLineEdit*>();
            ASSERT_TRUE(editor && editor->hasFocus());
            // Not a number, so accepttext has to refuse it.
            QTest::keyClicks(editor, "x");

            // Once the box is up the control goes (a closed sheet is kept until the running
            // event has returned); once it has gone the box is answered.
            QString boxTitle;
            int ticks = 0;
            QTimer timer;
            // Runs in the event loop of the box, while the road's call is still waiting for the
            // answer.
            timer.callOnTimeout([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // The empty title doubles as the mark that the removal is still to be done, so it
                // happens once per case.
                if (boxTitle.isEmpty()) {
                    boxTitle = box->windowTitle();
                    removal.remove(*form);
                } else if (control.isNull() || !form || !form->isOpen() || ++ticks > 500) {
                    box->buttons().front()->click();
                }
            });
            // Must start before the road is taken, as that call may block until the box is
            // answered.
            timer.start(10);
            road.take(*form, *editor);
            // A field that the focus leaves shows its box once the focus has moved.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !boxTitle.isEmpty() && !QApplication::activeModalWidget(); }));
            timer.stop();

            EXPECT_EQ(boxTitle, runtime_texts().inputErrorTitle);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            // After a destroyed control the sheet is still open and has to be closed here; a
            // closed sheet may already be gone, hence the null check first.
            if (form && form->isOpen())
                close_window(form.data());
            // Carries out pending deferred deletions now, so that a closed sheet and its control
            // are gone before the check below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(control.isNull());
        }
    }
}

} // namespace
