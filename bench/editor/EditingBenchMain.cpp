// The editing benchmarks run inside a QApplication on the offscreen platform. Started with
// --scan-job=..., the program is instead the child that measures one scan load (see ScanLoad.h).
#include "bench/editor/ScanLoad.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], editorbench::ScanJobSwitch, std::strlen(editorbench::ScanJobSwitch)) == 0) {
        const QString job = QString::fromLocal8Bit(argv[1] + std::strlen(editorbench::ScanJobSwitch));
        const QString path = QString::fromLocal8Bit(argv[2]).section(QLatin1Char('='), 1);
        return editorbench::runScanJob(editorbench::scanJobNamed(job), path);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
