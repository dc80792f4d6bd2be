/*
 * Carries one run from set-up through the open event and the event loop to the removal of the
 * windows. run_application and halt_application share one RunState, so a halt during open keeps
 * the loop from starting and a halt inside the loop ends it. A halt stays recorded until
 * reset_application_state clears it.
 */
#include "application.h"

#include "runtime/app/qt_translations.h"
#include "runtime/ui/font_substitutions.h"
#include "runtime/ui/system_colors.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QStringList>

namespace vok {
namespace {

struct RunState {
    bool halted = false;
    int status = 0;
    bool looping = false;
};

RunState& state() {
    static RunState s;
    return s;
}

} // namespace

Application::~Application() = default;

void install_application_setup(const Application& application) {
    install_font_substitutions();
    if (application.faceColor().isValid())
        install_system_colors(application.faceColor());
    install_qt_translations();
}

int run_application(Application& application, int argc, char** argv) {
    install_application_setup(application);
    // Qt's own quitting is turned off so that the handler below decides; it acts only while the
    // loop runs.
    QApplication::setQuitOnLastWindowClosed(false);
    set_last_window_closed_handler([] {
        if (state().looping)
            QCoreApplication::exit(0);
    });
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    application.open(arguments.join(u' '));
    // Holds the status of a halt made during open, otherwise 0.
    int status = state().status;
    if (!state().halted && open_window_count() > 0) {
        state().looping = true;
        status = QApplication::exec();
        state().looping = false;
    }
    destroy_all_windows();
    set_last_window_closed_handler(nullptr);
    return status;
}

void halt_application(int status) {
    state().halted = true;
    state().status = status;
    if (state().looping)
        QCoreApplication::exit(status);
}

bool application_halted() {
    return state().halted;
}

int application_exit_status() {
    return state().status;
}

void reset_application_state() {
    state() = {};
}

} // namespace vok
