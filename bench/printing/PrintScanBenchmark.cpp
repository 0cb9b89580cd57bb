// How long printing a form with its scanned picture takes, against decoding the scan's JPEG alone.
// Goal: printing a page with an A4 scan at 600 dpi under the texts takes at most 0.2 times decoding that
// JPEG, and the PDF is at most the JPEG's size plus 50 KB. The picture is already loaded when the user
// prints (the window holds it), so the printing time is the page layout plus writing the PDF, which carries
// the JPEG's own bytes rather than pixels encoded again.
//
// Run: printing_bench (prints both times as baseline_ms and measured_ms, their ratio, and the PDF's size
// beside the JPEG's), for a colour scan and for a grey one.
#include "bench/support/FormToPrint.h"
#include "bench/support/FormScan.h"
#include "bench/support/SideBySide.h"
#include "printing/LayOutPage.h"
#include "printing/PlanPage.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const bool colour : {true, false}) {
        makeScan(colour).save(scanPath(colour), "JPEG", JpegQuality);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
