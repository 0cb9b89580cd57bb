// Started by bench_startup: the floors the program's start-up is measured against, in a program that links Qt
// Widgets alone, as a plain Qt program does, so that it loads none of the libraries the program's own need.
// Once its window's first paint has reached the screen it prints "painted CPU_MS PEAK_BYTES WIDTH HEIGHT".
// Usage: startup_floor label W H | minimal | same FILE   (see FirstPaintReport.h)
#include "bench/editor/FirstPaintReport.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const int status = benchstartup::runFloor(argc, argv);
    if (status < 0) {
        std::fprintf(stderr, "usage: %s label WIDTH HEIGHT | minimal | same FILE\n", argv[0]);
        return 2;
    }
    return status;
}
