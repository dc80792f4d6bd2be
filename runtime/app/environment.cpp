/*
 * Answers screen size queries from the primary screen unless an override is active. There is one
 * override slot for the process, so overrides do not nest: the end of any one clears it.
 */
#include "environment.h"

#include <QGuiApplication>
#include <QScreen>

namespace vok {
namespace {

struct Override {
    // Kept apart from the optional: active with no environment means a forced failure.
    bool active = false;
    std::optional<Environment> environment;
};

Override& override_state() {
    static Override state;
    return state;
}

} // namespace

int get_environment(Environment& environment) {
    const Override& state = override_state();
    if (state.active) {
        if (!state.environment)
            return -1;
        environment = *state.environment;
        return 1;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return -1;
    environment.screenWidth = screen->geometry().width();
    environment.screenHeight = screen->geometry().height();
    return 1;
}

EnvironmentOverride::EnvironmentOverride(std::optional<Environment> environment) {
    override_state() = {true, environment};
}

EnvironmentOverride::~EnvironmentOverride() {
    override_state() = {};
}

} // namespace vok
