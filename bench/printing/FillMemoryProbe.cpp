// Fills a member table of the given number of rows into a PDF file, reading it from a CSV file (or, told
// "xlsx" or "ods", from such a spreadsheet, its texts all different) beside the PDF as the command line does,
// and prints the process's peak resident memory in KiB: the table fill benchmark compares two such runs.
// Usage: fill_memory_probe ROWS OUT.pdf [csv|xlsx|ods]
#include "bench/printing/TableBatch.h"
#include "bench/support/ProcessMemory.h"
#include "table/TableSource.h"
#include "toolkit/app/HeapReuse.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // As the program's command line starts.
    toolkit::keepHeapTopForReuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const int rows = QString::fromLocal8Bit(argv[1]).toInt();
    const QString pdf = QString::fromLocal8Bit(argv[2]);
    const QString kind = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("csv");
    const QString data = pdf + u'.' + kind;
    if (kind == u"csv")
        benchsupport::writeMemberCsv(rows, data);
    else if (kind == u"xlsx")
        benchsupport::writeMemberXlsx(rows, data);
    else if (kind == u"ods")
        benchsupport::writeMemberOds(rows, data);
    else
        return 2;
    table::TableSource source(data);
    benchsupport::printBatchToPdf(benchsupport::batchOf(benchsupport::memberForm(), source), pdf);
    // The probe's own peak: getrusage's would be the benchmark's size when it is larger, carried over the start.
    std::printf("%.0f\n", benchsupport::statusBytes("VmHWM:") / 1024.0);
    return 0;
}
