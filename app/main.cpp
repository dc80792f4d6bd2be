// vok: grades the aging days of a Hanwoo carcass. The process is kept out of core files; the
// database connection starts on a worker thread, and the window system starts and the intro
// picture is decoded meanwhile; the layers register their windows and DataWindow objects by
// name; then the application object runs.
#include "report/registration.h"
#include "runtime/app/process_hardening.h"
#include "screens/registration.h"
#include "shell/registration.h"
#include "shell/vok_application.h"
#include "shell/w_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    vok::harden_process();
    vok::start_database_connect();
    QApplication qapp(argc, argv);
    vok::preload_intro_picture();
    vok::shell::register_shell();
    vok::screens::register_screens();
    vok::report::register_report();
    vok::vok_application application;
    return vok::run_application(application, argc, argv);
}
