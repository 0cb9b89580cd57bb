#include <benchmark/benchmark.h>

#include <QApplication>

// Runs a program's benchmarks inside a QApplication on Qt's offscreen platform, so the real windows
// work without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
