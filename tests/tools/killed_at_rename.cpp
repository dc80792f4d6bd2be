// Preloaded into vok-setup by the set-up test: the process is killed where it renames a file,
// so that it dies with the new setting written and flushed but not yet in place.
#include <signal.h>

extern "C" int renameat2(int /*olddirfd*/, const char* /*oldpath*/, int /*newdirfd*/, const char* /*newpath*/,
                         unsigned int /*flags*/) {
    raise(SIGKILL);
    return -1;
}
