/*
 * Starts and ends the run: the constructor resets the standard objects and the globals, and open
 * checks the environment, connects sqlca and shows w_start. A step of open that fails shows its
 * message, halts with kStartFailed and returns, so w_start opens only once the connection has
 * succeeded. start_database_connect runs ahead of all this and begins the same connection early.
 */
#include "vok_application.h"

#include "runtime/app/current_directory.h"
#include "runtime/app/environment.h"
#include "runtime/app/standard_objects.h"
#include "runtime/core/erase_secret.h"
#include "runtime/db/background_connect.h"
#include "runtime/db/database_password.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"
#include "settings/database_settings.h"
#include "shell/globals.h"
#include "shell/vok_texts.h"

namespace vok {
namespace {

const QString kDbms = QStringLiteral("ODBC");

// Every failure of the start-up ends the program with this status once its message is read.
constexpr int kStartFailed = 1;

} // namespace

vok_application::vok_application() {
    message = Message();
    sqlca = Transaction();
    sqlda = DynamicDescriptionArea();
    sqlsa = DynamicStagingArea();
    error = Error();
    initialize_globals();
    setAppName(QStringLiteral("vok"));
    // The warm neutral of the screens' background pictures.
    setFaceColor(QColor(0xEE, 0xEA, 0xE0));
    set_runtime_texts(vok_runtime_texts());
}

vok_application::~vok_application() {
    sqlca = Transaction();
    sqlda = DynamicDescriptionArea();
    sqlsa = DynamicStagingArea();
    error = Error();
    message = Message();
}

void vok_application::open(const QString& /*commandline*/) {
    Environment lenv_env;
    if (get_environment(lenv_env) != 1) {
        messagebox("Application: Open", "Unable to get environment information.\nHalting ...");
        halt_application(kStartFailed);
        return;
    }
    sqlca.setdbms(kDbms);
    sqlca.setautocommit(false);
    DatabasePasswordSetting lsetting = read_database_password(kDatabasePasswordNames);
    if (lsetting.status != DatabasePasswordSetting::Status::Found) {
        messagebox("Cannot Connect to Database", lsetting.problem);
        halt_application(kStartFailed);
        return;
    }
    sqlca.setdbparm(connect_dbparm(lsetting.password));
    sqlca.connect();
    // Connected once for the whole run: no copy of the password is needed any more.
    erase_secret(lsetting.password);
    sqlca.erasedbparm();
    // Tested only after the password has been wiped, so the failure branch runs with it erased
    // too.
    if (sqlca.sqlcode() != 0) {
        messagebox("Cannot Connect to Database", sqlca.sqlerrtext());
        halt_application(kStartFailed);
        return;
    }
    // Stored before w_start opens, because the login and registration sheets build their picture
    // paths from it.
    gs_cur_dir = get_current_directory();
    open_window("w_start");
}

// Passes the same kDbms and connect text as the open event, so that the event's connect can take
// this one over. A password that cannot be read is passed over silently here, as the open event
// reads it again and shows the problem.
void start_database_connect() {
    DatabasePasswordSetting setting = read_database_password(kDatabasePasswordNames);
    if (setting.status == DatabasePasswordSetting::Status::Found)
        start_background_connect(kDbms, connect_dbparm(setting.password));
    erase_secret(setting.password);
}

} // namespace vok
