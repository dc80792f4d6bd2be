/*
 * Starts a program with posix_spawn in a given folder and environment, then keeps its pid for
 * measuring, waiting and killing. The constructor prepares the environment and file actions before
 * it takes the start time, so that work is not counted. m_pid is -1 after a failed spawn, and
 * m_reaped tells the destructor that wait() has already collected the child.
 */
#include "child_process.h"

#include "bench/support/resident_memory.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vok::bench {

ChildProcess::ChildProcess(const std::string& program, const std::string& folder,
                           const std::vector<std::string>& environment) {
    // The given variables replace those of the same name in this process's environment.
    const auto given = [&environment](const std::string& entry) {
        // The key keeps its '=': "PATH=/bin" gives "PATH=", which does not match a given
        // "PATHS=x".
        const std::string key = entry.substr(0, entry.find('=') + 1);
        for (const std::string& e : environment)
            if (e.compare(0, key.size(), key) == 0)
                return true;
        return false;
    };
    std::vector<std::string> strings;
    for (char** e = environ; *e; ++e)
        if (!given(*e))
            strings.emplace_back(*e);
    strings.insert(strings.end(), environment.begin(), environment.end());
    // These pointers refer into strings, which must stay unchanged until the spawn has read them.
    std::vector<char*> envp;
    for (std::string& s : strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    m_startedAt = std::chrono::steady_clock::now();
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // A reaped pid may already belong to another process, so only an unreaped child is killed; the
    // waitpid then leaves no zombie.
    if (m_pid > 0 && !m_reaped) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

long ChildProcess::residentBytes() const {
    return resident_bytes(m_pid);
}

int ChildProcess::wait() {
    int status = 0;
    if (m_pid <= 0 || waitpid(m_pid, &status, 0) != m_pid)
        return -1;
    m_reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vok::bench
