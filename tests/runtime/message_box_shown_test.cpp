// Message boxes as the user sees them: Qt's own button texts in Korean, a box wide enough for
// the window manager to show its whole title, and a box that goes with its window.
#include "runtime/app/qt_translations.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/title_bar_width.h"
#include "runtime/ui/window_registry.h"

#include "tests/support/qt_application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace vok::test {
namespace {

struct Shown {
    int width = 0;
    QString title;
    QStringList buttons;
};

// Shows the box through messagebox() and reads it while it is up, then presses its button.
Shown show(const QString& title, const QString& text) {
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.width = box->width();
        shown.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        box->buttons().front()->click();
    });
    messagebox(title, text);
    return shown;
}

TEST(MessageBoxShown, ButtonsSpeakKoreanAndTheTitleFits) {
    ensure_qapplication();
    install_qt_translations();
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (const char* title :
         {"Cannot Connect to Database", "Database Error!", "인쇄오류", "Application: Open"}) {
        SCOPED_TRACE(title);
        const Shown shown = show(QString::fromUtf8(title), "x");
        EXPECT_EQ(shown.title, QString::fromUtf8(title));
        EXPECT_EQ(shown.buttons, QStringList{"확인"});
        EXPECT_GE(shown.width, title_bar_width(shown.title));
        // room for the title in bold and at least four square buttons beside it
        EXPECT_GE(title_bar_width(shown.title),
                  metrics.horizontalAdvance(shown.title) + 4 * metrics.height());
    }
}

// A window whose timer event runs `onTimer` once.
class t_boxed : public Window {
public:
    t_boxed() : Window("t_boxed", WindowType::Main, 3122, 2780) {}
    void timer() override {
        start_timer(0, *this);
        onTimer();
    }
    std::function<void()> onTimer;
};

// A window that goes while its box is up, closed or destroyed from its own timer event or from
// any timer, takes the box along: messagebox() returns. A closed window is deleted only once the
// code that showed the box has gone on.
TEST(MessageBoxShown, ABoxGoesWithItsWindow) {
    ensure_qapplication();
    register_window_class<t_boxed>("t_boxed");
    struct Case {
        const char* name;
        bool ownTimer;
        bool closed; // closed windows outlive the call that showed the box; destroyed ones do not
        std::function<void(Window*)> remove;
    };
    const Case cases[] = {
        {"closed from its own timer event", true, true, [](Window* w) { close_window(w); }},
        {"destroyed from its own timer event", true, false, [](Window*) { destroy_all_windows(); }},
        {"closed from a timer", false, true, [](Window* w) { close_window(w); }},
        {"destroyed from a timer", false, false, [](Window*) { destroy_all_windows(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = dynamic_cast<t_boxed*>(open_window("t_boxed"));
        ASSERT_NE(window, nullptr);
        QWidget* const windowWidget = window->widget();
        const QPointer<QWidget> alive = windowWidget;
        QWidget* boxParent = nullptr;
        const auto remove = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                boxParent = box->parentWidget();
            c.remove(window);
        };
        if (c.ownTimer) {
            window->onTimer = remove;
            start_timer(0.01, *window);
        } else {
            QTimer::singleShot(10, remove);
        }
        // A box left up without its window is answered here, and the case fails.
        bool leftUp = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.callOnTimeout([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                leftUp = true;
                box->buttons().front()->click();
            }
        });
        deadline.start(5000);
        messagebox("Application: Open", "x");
        EXPECT_FALSE(leftUp);
        EXPECT_EQ(boxParent, windowWidget) << "the box belonged to the window";
        if (c.closed) {
            ASSERT_FALSE(alive.isNull()) << "a closed window lives until the running event returns";
            EXPECT_EQ(window->className(), "t_boxed");
            EXPECT_FALSE(windowWidget->isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        destroy_all_windows();
    }
}

} // namespace
} // namespace vok::test
