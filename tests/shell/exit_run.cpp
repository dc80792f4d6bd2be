// The program as main() runs it, offscreen in the current directory, driven along one road: the
// start window closes, the login sheet admits the password given as the only argument, then the
// frame closes. Prints "closed <ns>" (steady clock) once the frame is gone, and exits when the
// program ends on its own.
#include "report/registration.h"
#include "runtime/app/application.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "shell/registration.h"
#include "shell/vok_application.h"
#include "shell/w_login.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    if (argc != 2)
        return 2;
    const QString password = QString::fromLocal8Bit(argv[1]);
    vok::shell::register_shell();
    vok::screens::register_screens();
    vok::report::register_report();
    QTimer::singleShot(0, [password] {
        vok::close_window("w_start");
        auto* login = vok::find_window_as<vok::w_login>("w_login");
        if (!login) {
            vok::halt_application(3);
            return;
        }
        login->sle_1->setText(password);
        login->p_2_clicked();
        if (!vok::find_window("w_step_1")) {
            vok::halt_application(4);
            return;
        }
        vok::close_window("w_main");
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("closed %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
    });
    vok::vok_application application;
    return vok::run_application(application, argc, argv);
}
