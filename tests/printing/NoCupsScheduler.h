#pragma once

#include <QTemporaryDir>

namespace printingtest {

// Points this process's CUPS clients at a scheduler that does not exist (a socket path in a
// temporary folder), so that, as far as the process can tell, no printer is installed, and the
// machine's own printers play no part. Like CupsScheduler, it must come before the process's first
// printer query, in a test program of its own. The environment stays so until the process ends.
class NoCupsScheduler {
public:
    NoCupsScheduler();

private:
    QTemporaryDir dir_;
};

} // namespace printingtest
