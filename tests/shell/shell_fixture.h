#pragma once

#include "report/registration.h"
#include "runtime/app/application.h"
#include "runtime/app/standard_objects.h"
#include "runtime/core/trim.h"
#include "runtime/crypto/password_hash.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "shell/globals.h"
#include "shell/registration.h"
#include "shell/vok_application.h"
#include "shell/w_login.h"
#include "shell/w_reg.h"

#include "tests/support/environment_guard.h"
#include "tests/support/qt_application.h"
#include "tests/support/test_run_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vok::test {

// Stores `password` as a registration stores it.
inline void store_password(const TestRunFolder& folder, const QString& password) {
    folder.execute("INSERT INTO User_Info ( Pw ) VALUES ( ? ) ", {hash_password(trim(password)).value()});
}

// The QApplication, the window classes of every layer that the shell opens and the screens'
// DataWindow objects.
inline void prepare_windows() {
    ensure_qapplication();
    shell::register_shell();
    screens::register_screens();
    report::register_report();
}

// One run of the program per test, in a run folder of its own, with every message box recorded.
class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepare_windows(); }
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", (m_config.path() + "/config").toUtf8());
        reset_application_state();
        useFolder(TestRunFolder::Database::WithUserInfo);
    }
    void TearDown() override {
        stopProgram();
        m_folder.reset();
    }

    void useFolder(TestRunFolder::Database database) {
        m_folder.reset();
        m_folder = std::make_unique<TestRunFolder>(database);
    }
    // Creates the application object and runs its open event.
    void startProgram(int busyTimeout = 5000) {
        m_app = std::make_unique<vok_application>();
        sqlca.setBusyTimeout(busyTimeout);
        m_app->open(QString());
    }
    // Starts the program and closes the start window: the frame shows its first sheet.
    Window* startToFirstSheet(int busyTimeout = 5000) {
        startProgram(busyTimeout);
        close_window("w_start");
        return gs_winname.data();
    }
    void stopProgram() {
        destroy_all_windows();
        m_app.reset();
        reset_application_state();
    }
    void storePassword(const QString& password) const { store_password(*m_folder, password); }
    template <class W> W* sheet() const { return dynamic_cast<W*>(gs_winname.data()); }
    w_login* login(const QString& typed) {
        auto* sheet = find_window_as<w_login>("w_login");
        EXPECT_NE(sheet, nullptr);
        sheet->sle_1->setText(typed);
        sheet->p_2_clicked();
        return sheet;
    }
    w_reg* registerPassword(const QString& upper, const QString& lower) {
        auto* sheet = find_window_as<w_reg>("w_reg");
        EXPECT_NE(sheet, nullptr);
        sheet->sle_1->setText(upper);
        sheet->sle_2->setText(lower);
        sheet->p_2_clicked();
        return sheet;
    }
    // A first registration refused over `kept`, stored already: its box, the login, `kept` alone.
    void expectAlreadyRegistered(const QString& kept) const {
        ASSERT_EQ(m_boxes.records().size(), 1u);
        EXPECT_EQ(m_boxes.records()[0].title, "등록 불가");
        EXPECT_EQ(m_boxes.records()[0].text,
                  "비밀번호가 이미 등록되어 있습니다. 등록된 비밀번호로 들어가십시오.");
        EXPECT_EQ(gs_winname->className(), "w_login");
        const std::vector<QVariant> stored = storedPasswords();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_TRUE(verify_password(kept, stored[0].toString()));
    }
    // The stored Pw values.
    std::vector<QVariant> storedPasswords() const {
        std::vector<QVariant> values;
        for (const QVariantList& row : m_folder->rows("SELECT Pw FROM User_Info"))
            values.push_back(row.value(0));
        return values;
    }

    EnvironmentGuard m_environment{"XDG_CONFIG_HOME"};
    QTemporaryDir m_config;
    std::unique_ptr<TestRunFolder> m_folder;
    MessageBoxRecorder m_boxes;
    std::unique_ptr<vok_application> m_app;
};

} // namespace vok::test
