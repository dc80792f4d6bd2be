#pragma once

#include <optional>

namespace vok {

// The platform's description of the system; the program reads the screen size (pixels).
struct Environment {
    int screenWidth = 0;
    int screenHeight = 0;
};

// Fills `environment` from the primary screen; 1 on success, -1 when there is no screen.
int get_environment(Environment& environment);

// Test hook: while it lives, get_environment answers with `environment`, or fails for nullopt.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(std::optional<Environment> environment);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;
};

} // namespace vok
