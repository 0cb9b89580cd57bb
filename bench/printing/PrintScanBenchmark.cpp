// How long printing a form with its scanned picture takes, against decoding the scan's JPEG alone.
// Goal: printing a page with an A4 scan at 600 dpi under the texts takes at most 0.2 times decoding that
// JPEG, and the PDF is at most the JPEG's size plus 50 KB. The picture is already loaded when the user
// prints (the window holds it), so the printing time is the page layout plus writing the PDF, which carries
// the JPEG's own bytes rather than pixels encoded again.
//
// The same page sent to a CUPS queue goes the same way: Qt's CUPS engine writes the job into a file, the JPEG
// is put in as it is, and the file is handed to the queue. That is measured in this process's CPU time beside
// decoding the scan (goal: at most 0.2 times), through a CUPS scheduler of the benchmark's own
// (tests/printing/CupsScheduler.h), where it can run (as root, with cupsd installed).
//
// Run: printing_bench (prints both times as baseline_ms and measured_ms, their ratio, and the PDF's size
// beside the JPEG's), for a colour scan and for a grey one.
#include "bench/support/FormToPrint.h"
#include "bench/support/FormScan.h"
#include "bench/support/SideBySide.h"
#include "printing/LayOutPage.h"
#include "printing/PlanPage.h"
#include "tests/printing/CupsScheduler.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"
#include "toolkit/printer/PrinterTarget.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>


namespace {

constexpr int ScanWidth = 4960;  // A4 at 600 dpi
constexpr int ScanHeight = 7016;
constexpr int JpegQuality = 85;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The scan in colour, or as a grey scanner gives it.
QImage makeScan(bool colour)
{
    const QImage scan = benchsupport::formScan(QSize(ScanWidth, ScanHeight));
    return colour ? scan : scan.convertToFormat(QImage::Format_Grayscale8);
}

QString scanPath(bool colour)
{
    return folder().filePath(colour ? QStringLiteral("scan-colour.jpg") : QStringLiteral("scan-grey.jpg"));
}

QString pdfPath(bool colour)
{
    return folder().filePath(colour ? QStringLiteral("page-colour.pdf") : QStringLiteral("page-grey.pdf"));
}

// Each repetition decodes the JPEG and prints the page one after the other, so that both meet the same
// machine state; the figures and their ratio come from the same repetitions.
void PrintPageBesideDecoding(benchmark::State& state)
{
    const bool colour = state.range(0) != 0;
    const benchsupport::FormToPrint filled = benchsupport::formWithPicture(toolkit::LoadPicture(scanPath(colour)));
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(pdfPath(colour)));
    benchsupport::compare(
        state,
        [&] {
            QImageReader reader(scanPath(colour));
            benchmark::DoNotOptimize(reader.read());
        },
        [&] { printing::layOutPage(printer, printing::planPage(filled.form, filled.picture)); });
    const double jpegBytes = static_cast<double>(QFileInfo(scanPath(colour)).size());
    const double pdfBytes = static_cast<double>(QFileInfo(pdfPath(colour)).size());
    state.counters["jpeg_KiB"] = jpegBytes / 1024.0;
    state.counters["pdf_KiB"] = pdfBytes / 1024.0;
    state.counters["pdf_over_jpeg_KiB"] = (pdfBytes - jpegBytes) / 1024.0;
}

BENCHMARK(PrintPageBesideDecoding)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("colour")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The page sent to the scheduler's queue, in CPU time; the queue's writing the job out is waited for, untimed,
// after each repetition, so that the jobs do not pile up.
void PrintPageToQueueBesideDecoding(benchmark::State& state, const printingtest::CupsScheduler& scheduler)
{
    const bool colour = state.range(0) != 0;
    const benchsupport::FormToPrint filled = benchsupport::formWithPicture(toolkit::LoadPicture(scanPath(colour)));
    toolkit::Printer printer(std::make_unique<toolkit::SystemPrinterTarget>(scheduler.queueName()));
    double sentBytes = 0.0;
    benchsupport::compareCpu(
        state,
        [&] {
            QImageReader reader(scanPath(colour));
            benchmark::DoNotOptimize(reader.read());
        },
        [&] { printing::layOutPage(printer, printing::planPage(filled.form, filled.picture)); },
        [&] {
            if (!scheduler.waitForOutput(60000)) {
                state.SkipWithError("the queue wrote no job");
            }
            sentBytes = static_cast<double>(QFileInfo(scheduler.outputPath()).size());
            QFile::remove(scheduler.outputPath());
        });
    const double jpegBytes = static_cast<double>(QFileInfo(scanPath(colour)).size());
    state.counters["jpeg_KiB"] = jpegBytes / 1024.0;
    state.counters["sent_KiB"] = sentBytes / 1024.0;
    state.counters["sent_over_jpeg_KiB"] = (sentBytes - jpegBytes) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const bool colour : {true, false}) {
        makeScan(colour).save(scanPath(colour), "JPEG", JpegQuality);
    }
    // The scheduler starts before the process's first printer query, or not at all where it cannot run.
    std::unique_ptr<printingtest::CupsScheduler> scheduler;
    if (printingtest::CupsScheduler::unavailableReason().isEmpty()) {
        scheduler = std::make_unique<printingtest::CupsScheduler>();
        if (const QString failed = scheduler->start(); !failed.isEmpty()) {
            qWarning("No CUPS queue to print to: %s", qPrintable(failed));
            scheduler.reset();
        }
    }
    if (scheduler) {
        benchmark::RegisterBenchmark("PrintPageToQueueBesideDecoding",
                                     [&scheduler](benchmark::State& state) {
                                         PrintPageToQueueBesideDecoding(state, *scheduler);
                                     })
            ->Arg(1)
            ->Arg(0)
            ->ArgName("colour")
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
