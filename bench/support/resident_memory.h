#pragma once

#include <fstream>
#include <string>

#include <sys/types.h>
#include <unistd.h>

namespace vok::bench {

// The resident memory of process `pid` now (VmRSS of /proc), in bytes; 0 when it cannot be read.
inline long resident_bytes(pid_t pid = getpid()) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

} // namespace vok::bench
