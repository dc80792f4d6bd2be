// Message boxes as the user sees them: Qt's own button texts in Korean, and a box wide enough
// for the window manager to show its whole title.
#include "runtime/app/qt_translations.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/title_bar_width.h"

#include "tests/support/qt_application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace
} // namespace vok::test
