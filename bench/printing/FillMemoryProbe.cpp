// Fills a member table of the given number of rows into a PDF file, reading it from a CSV file beside the
// PDF as the command line does, and prints the process's peak resident memory in KiB: the table fill
// benchmark compares two such runs.
#include "bench/printing/TableBatch.h"
#include "table/TableSource.h"

#include <QGuiApplication>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString pdf = QString::fromLocal8Bit(argv[2]);
    const QString csv = pdf + QStringLiteral(".csv");
    benchsupport::writeMemberCsv(QString::fromLocal8Bit(argv[1]).toInt(), csv);
    table::TableSource source(csv);
    benchsupport::printBatchToPdf(benchsupport::batchOf(benchsupport::memberForm(), source), pdf);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
