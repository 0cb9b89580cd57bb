#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// Within its scope the files this process writes stop growing past `bytes`, as on a disk that fills up:
// a write past the limit fails (EFBIG) instead of stopping the process, and whoever writes is told only
// if it checks. The previous limit comes back at the end of the scope.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previousLimit_{};
    struct sigaction previousAction_ {};
};

} // namespace testsupport
