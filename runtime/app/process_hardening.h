#pragma once

namespace vok {

// While the program runs its memory holds passwords in clear. This keeps that memory out of
// core files and away from other processes of the same user, as password programs do: no core
// file (RLIMIT_CORE 0) and not dumpable (PR_SET_DUMPABLE 0, which also refuses ptrace). Call it
// first in main. True when both took effect.
bool harden_process();

} // namespace vok
