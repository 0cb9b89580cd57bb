#include <benchmark/benchmark.h>

#include "toolkit/app/HeapReuse.h"
#include "toolkit/app/WindowStyle.h"

#include <QApplication>

// Runs a program's benchmarks inside a QApplication on Qt's offscreen platform, so the real windows
// work without a display, in the program's style, on a common desktop screen (1920 x 1080, as the tests
// have it) where the main window fits whole: Qt's own offscreen screen (800 x 800) would add scroll bars.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BREVARO_DESKTOP_SCREEN);
    // The heap and the windows measured behave and look as the program's do.
    toolkit::keepHeapTopForReuse();
    QApplication app(argc, argv);
    toolkit::installWindowStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
