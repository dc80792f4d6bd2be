/*
 * Keeps tests from leaking environment changes: the constructor notes each named variable and the
 * destructor puts it back, removing one that was not set before.
 */
#pragma once

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace vok::test {

// Restores the named environment variables to what they were when it was made.
class EnvironmentGuard {
public:
    EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                       : std::nullopt);
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    // The names are kept as pointers, so they must outlive the guard, as string literals do;
    // nullopt marks a variable that was unset.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

} // namespace vok::test
