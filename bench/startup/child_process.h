#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vok::bench {

// A program started in a folder with extra environment variables, its output thrown away;
// killed and reaped when the object goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::string& folder,
                 const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // The moment just before the process was created.
    std::chrono::steady_clock::time_point startedAt() const { return m_startedAt; }
    // Its resident memory now (VmRSS), in bytes; 0 when it cannot be read.
    long residentBytes() const;
    // Waits for its end; its exit status, or -1 when it did not exit normally.
    int wait();

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    std::chrono::steady_clock::time_point m_startedAt;
};

} // namespace vok::bench
