// The preview's print with its cancel dialog, on the report itself: one page.
#include "report_fixture.h"
#include "window_system_click.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace vok::test {
namespace {

QProgressDialog* shownCancelDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

bool anyCancelDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(w))
            return true;
    }
    return false;
}

enum class CancelAt { Never, FirstEvents, AllPagesDone };

// What one round of events saw.
struct Round {
    bool dialogUp = false;
    bool allPagesDone = false;
    bool output = false;
};

// Notes every round of events while it lives: whether the cancel dialog is up, whether it shows
// all pages done, and whether the output file exists. Clicks the dialog's cancel button through
// the window system at the first round where the dialog is up at `at`.
class CancelDialogWatch {
public:
    CancelDialogWatch(CancelAt at, QString output) : m_output(std::move(output)) {
        m_timer.setInterval(0);
        m_timer.callOnTimeout([this, at] { look(at); });
        m_timer.start();
    }

    std::vector<Round> rounds;
    bool clicked = false;

private:
    void look(CancelAt at) {
        QProgressDialog* dialog = shownCancelDialog();
        const bool done = dialog && dialog->value() == dialog->maximum();
        rounds.push_back({dialog != nullptr, done, QFileInfo::exists(m_output)});
        if (!dialog || clicked || at == CancelAt::Never || (at == CancelAt::AllPagesDone && !done))
            return;
        clicked = true;
        auto* cancel = dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        click_through_window_system(*cancel);
    }

    QString m_output;
    QTimer m_timer;
};

class PrintCancelTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        m_preview = openPreviewOnTable();
        ASSERT_NE(m_preview, nullptr);
    }

    int pdfPages() const {
        QProcess info;
        info.start("pdfinfo", {m_pdf});
        info.waitForFinished(30000);
        const QRegularExpressionMatch pages =
            QRegularExpression("Pages:\\s+(\\d+)\\n").match(QString::fromUtf8(info.readAllStandardOutput()));
        return pages.hasMatch() ? pages.captured(1).toInt() : 0;
    }

    w_print* m_preview = nullptr;
    const QString m_pdf = m_dir.filePath("report.pdf");
};

// Events run with the dialog up until the page is done, and nothing goes out before the dialog
// goes; once it has gone, the page is out.
TEST_F(PrintCancelTest, TheDialogStaysUpUntilThePageIsHandedOver) {
    CancelDialogWatch watch(CancelAt::Never, m_pdf);
    click_through_window_system(*m_preview->p_1);
    const auto up =
        std::find_if(watch.rounds.begin(), watch.rounds.end(), [](const Round& r) { return r.dialogUp; });
    ASSERT_NE(up, watch.rounds.end()) << "no events ran with the dialog up";
    EXPECT_TRUE(
        std::any_of(up, watch.rounds.end(), [](const Round& r) { return r.dialogUp && r.allPagesDone; }));
    for (auto r = up; r != watch.rounds.end(); ++r) {
        SCOPED_TRACE(r - watch.rounds.begin());
        EXPECT_NE(r->dialogUp, r->output) << "the dialog goes as the page goes out";
    }
    EXPECT_FALSE(anyCancelDialog());
    EXPECT_EQ(pdfPages(), 1);
    EXPECT_TRUE(m_preview->isOpen());
}

TEST_F(PrintCancelTest, ACancelWhileTheDialogIsUpPrintsNothing) {
    for (const CancelAt at : {CancelAt::FirstEvents, CancelAt::AllPagesDone}) {
        SCOPED_TRACE(at == CancelAt::FirstEvents ? "at the first events" : "with the page done");
        {
            CancelDialogWatch watch(at, m_pdf);
            click_through_window_system(*m_preview->p_1);
            EXPECT_TRUE(watch.clicked);
        }
        EXPECT_FALSE(QFileInfo::exists(m_pdf)) << "no file, not even an empty one";
        EXPECT_FALSE(anyCancelDialog());
        EXPECT_TRUE(m_preview->isOpen());
        EXPECT_TRUE(m_boxes.records().empty());
    }
    // and the next print, not cancelled, goes out
    click_through_window_system(*m_preview->p_1);
    EXPECT_EQ(pdfPages(), 1);
}

} // namespace
} // namespace vok::test
