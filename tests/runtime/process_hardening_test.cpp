// The process keeps its memory out of core files: no core file, not dumpable.
#include "runtime/app/process_hardening.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/resource.h>

TEST(ProcessHardening, NoCoreFileAndNotDumpable) {
    ASSERT_TRUE(vok::harden_process());
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, 0u);
    EXPECT_EQ(limit.rlim_max, 0u) << "the hard limit too, so that it cannot be raised again";
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
}
