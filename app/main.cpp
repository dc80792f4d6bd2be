// vok: grades the aging days of a Hanwoo carcass. The layers register their windows and
// DataWindow objects by name; then the application object runs.
#include "report/registration.h"
#include "screens/registration.h"
#include "shell/registration.h"
#include "shell/vok_application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    vok::shell::register_shell();
    vok::screens::register_screens();
    vok::report::register_report();
    vok::vok_application application;
    return vok::run_application(application, argc, argv);
}
