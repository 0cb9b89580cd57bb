/*
 * Saves SIGXFSZ's action and the file-size limit, replaces both, and restores them in the
 * destructor.
 */
#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>

namespace testsupport {

FullDisk::FullDisk(rlim_t bytes)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    EXPECT_EQ(::sigaction(SIGXFSZ, &ignore, &previousAction_), 0);
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit_), 0);
    // Only the soft limit drops; the hard one stays as it was, so the old soft limit can be set
    // again.
    const rlimit limit{bytes, previousLimit_.rlim_max};
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
    ::sigaction(SIGXFSZ, &previousAction_, nullptr);
}

} // namespace testsupport
