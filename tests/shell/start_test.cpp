/*
 * Exercises the start of the program, from the environment check and the database connection to
 * the start window and the frame with its first sheet. Failed connections go through
 * run_application, whose return value is the exit status; the other tests run the open event
 * directly and inspect globals, windows and boxes. gs_cur_dir stays empty after a failed
 * connection and holds the current directory after a good one. Tests that start the program in a
 * loop stop it at the end of each pass, because TearDown runs only once per test.
 */
#include "tests/runtime/db_holder.h"
#include "tests/shell/shell_fixture.h"

#include "runtime/app/environment.h"
#include "shell/w_start.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>
#include <optional>

using namespace vok;
using namespace vok::test;

namespace {

using StartTest = ShellTest;

struct StartFailure {
    const char* name;
    TestRunFolder::Database database;
    // Runs after the folder is made and before its snapshot, so what it changes belongs to the
    // state that must be kept. The optional stays empty unless a case needs a second process,
    // which is built in place because a QProcess cannot be copied or moved.
    std::function<void(TestRunFolder&, std::optional<QProcess>&)> arrange;
    const char* text;
};

} // namespace

TEST_F(StartTest, FailedConnectionShowsTheEnginesTextOpensNothingAndEndsWithAFailure) {
    const StartFailure cases[] = {
        {"no db file", TestRunFolder::Database::None, [](TestRunFolder&, std::optional<QProcess>&) {},
         "unable to open database file"},
        {"wrong database password", TestRunFolder::Database::WithUserInfo,
         [](TestRunFolder&, std::optional<QProcess>&) { qputenv("VOK_DB_PASSWORD", "Wrong99"); },
         "file is encrypted or is not a database"},
        {"no password setting", TestRunFolder::Database::WithUserInfo,
         [](TestRunFolder&, std::optional<QProcess>&) { qunsetenv("VOK_DB_PASSWORD"); },
         "There is no database password setting"},
        {"not a database", TestRunFolder::Database::WithUserInfo,
         [](TestRunFolder& folder, std::optional<QProcess>&) {
             // Truncating alone would leave an empty file, which SQLite accepts as a new database;
             // the 8192 filler bytes make one that it must refuse. The file is closed, and so
             // flushed, when the lambda ends.
             QFile file(folder.databasePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(8192, '\x5a'));
         },
         "file is encrypted or is not a database"},
        {"locked exclusively by another program", TestRunFolder::Database::WithUserInfo,
         [](TestRunFolder&, std::optional<QProcess>& holder) { start_holder(holder.emplace(), "exclusive"); },
         "database is locked"},
    };
    for (const StartFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the folder also undoes what the last case did to VOK_DB_PASSWORD: the old
        // folder's destructor runs first, then the new constructor sets a password of its own.
        useFolder(c.database);
        std::optional<QProcess> holder;
        c.arrange(*m_folder, holder);
        const auto before = m_folder->snapshot();
        m_boxes.clear();

        m_app = std::make_unique<vok_application>();
        // Keeps the wait short in the case with the exclusive lock.
        sqlca.setBusyTimeout(200);
        static char name[] = "vok";
        char* argv[] = {name, nullptr};
        EXPECT_EQ(run_application(*m_app, 1, argv), 1);

        ASSERT_EQ(m_boxes.records().size(), 1u);
        EXPECT_EQ(m_boxes.records()[0].title, "Cannot Connect to Database");
        EXPECT_TRUE(m_boxes.records()[0].text.contains(c.text)) << m_boxes.records()[0].text.toStdString();
        EXPECT_FALSE(m_boxes.records()[0].text.contains(m_folder->password()));
        EXPECT_EQ(open_window_count(), 0);
        EXPECT_EQ(gs_cur_dir, "");
        // Compared while the holder still runs, so that its ending cannot alter the files in
        // between.
        EXPECT_EQ(m_folder->snapshot(), before) << "nothing created or changed";
        if (holder)
            stop_holder(*holder);
        stopProgram();
    }
}

// main starts the connection before the application object exists; the open event takes it over.
TEST_F(StartTest, ConnectionStartedAheadIsTakenOverAndNoCopyOfThePasswordStays) {
    start_database_connect();
    m_app = std::make_unique<vok_application>();
    m_app->open(QString());
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_TRUE(sqlca.isConnected());
    EXPECT_NE(find_window("w_start"), nullptr);
    EXPECT_EQ(gs_cur_dir, QDir::currentPath());
    EXPECT_FALSE(sqlca.dbparm().contains(m_folder->password()));
    EXPECT_TRUE(sqlca.dbparm().isEmpty());
}

TEST_F(StartTest, ConnectionStartedAheadFailsWithTheSameBoxAndNoWindow) {
    // The wrong password has to be in place before the connection starts. The failure still comes
    // out of run_application, with the same title and exit status as without the early start.
    qputenv("VOK_DB_PASSWORD", "Wrong99");
    start_database_connect();
    m_app = std::make_unique<vok_application>();
    static char name[] = "vok";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(run_application(*m_app, 1, argv), 1);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "Cannot Connect to Database");
    EXPECT_EQ(m_boxes.records()[0].text, "file is encrypted or is not a database");
    EXPECT_EQ(open_window_count(), 0);
    EXPECT_EQ(gs_cur_dir, "");
}

TEST_F(StartTest, NoEnvironmentHaltsBeforeConnecting) {
    EnvironmentOverride noEnvironment(std::nullopt);
    startProgram();
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].title, "Application: Open");
    EXPECT_EQ(m_boxes.records()[0].text, "Unable to get environment information.\nHalting ...");
    EXPECT_TRUE(application_halted());
    EXPECT_EQ(application_exit_status(), 1);
    EXPECT_FALSE(sqlca.isConnected());
    EXPECT_EQ(open_window_count(), 0);
}

TEST_F(StartTest, ConnectedStartOpensTheStartWindowWithTheGlobalsAtTheirStart) {
    m_app = std::make_unique<vok_application>();
    m_app->open("--any arguments are ignored");
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(m_app->appName(), "vok");
    EXPECT_TRUE(sqlca.isConnected());
    EXPECT_EQ(gs_cur_dir, QDir::currentPath());
    for (const QString* text : {&gs_sex, &gsreportdw, &gs_pw}) {
        EXPECT_TRUE(text->isEmpty());
        // isEmpty() holds for a null QString too, so this second check tells an empty text from a
        // null one.
        EXPECT_FALSE(text->isNull());
    }
    for (const Decimal* number :
         {&gdec_a, &gdec_b, &gdec_c, &gdec_d, &gdec_e, &gdec_f, &gdec_g, &gdec_h, &gdec_i, &gdec_j, &gdec_k})
        EXPECT_EQ(*number, Decimal::fromInt(0));
    EXPECT_TRUE(gs_winname.isNull());
    auto* start = find_window_as<w_start>("w_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->title(), "Velkaro");
    EXPECT_EQ(start->p_1->picturename(), ".\\bmp\\main\\intro.jpg");
    EXPECT_EQ(start->timerInterval(), 3000);
    EXPECT_EQ(open_window_count(), 1);
}

// Both signs are tried because truncating and rounding down differ only below zero: -50.5 must
// give -50, where rounding down gives -51. A width of 1024 px is 4681 units, and (4681 - 2432) / 2
// = 1124.5 is cut to 1124.
TEST_F(StartTest, StartWindowCentresWithHalvesTruncatedTowardZero) {
    struct Screen {
        int width, height, x, y;
    };
    // 783 px across are 3579 units: (3579 - 2432) / 2 = 573.5; 510 px are 2331 units: -101 / 2.
    for (const Screen s :
         {Screen{783, 768, 573, 332}, Screen{510, 500, -50, -204}, Screen{1024, 768, 1124, 332}}) {
        EnvironmentOverride screen(Environment{s.width, s.height});
        startProgram();
        auto* start = find_window_as<w_start>("w_start");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->x(), s.x) << s.width;
        EXPECT_EQ(start->y(), s.y) << s.height;
        stopProgram();
    }
}

TEST_F(StartTest, TimerOrAnyEarlierCloseOpensTheFrameOnce) {
    for (const bool byTimer : {true, false}) {
        SCOPED_TRACE(byTimer ? "timer" : "closed early");
        startProgram();
        Window* start = find_window("w_start");
        ASSERT_NE(start, nullptr);
        if (byTimer)
            start->timer();
        else
            close_window(start);
        EXPECT_EQ(find_window("w_start"), nullptr);
        Window* frame = find_window("w_main");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), "Velkaro");
        // No password is stored in this run, so the first sheet is the registration.
        EXPECT_NE(sheet<w_reg>(), nullptr);
        // No event loop runs here to carry out the deletes. They come before the count, so a
        // second frame opened during them would show as a third window.
        run_deferred_deletes();
        EXPECT_EQ(open_window_count(), 2) << "the frame and its sheet";
        stopProgram();
    }
}
