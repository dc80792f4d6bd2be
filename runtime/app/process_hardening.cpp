/*
 * Makes both kernel calls even when the first fails, then combines their results.
 */
#include "process_hardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace vok {

bool harden_process() {
    // The hard limit is zero too, so an unprivileged process cannot raise it again.
    const rlimit noCore{0, 0};
    const bool limited = setrlimit(RLIMIT_CORE, &noCore) == 0;
    const bool undumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return limited && undumpable;
}

} // namespace vok
