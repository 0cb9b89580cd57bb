// How long printing a form with its scanned picture takes, against decoding the scan's JPEG alone.
// Goal: printing a page with an A4 scan at 300 dpi takes at most twice the time of decoding that
// JPEG. The picture is already decoded when the user prints (the window holds it), so the printing
// time is the page layout plus writing the PDF, which embeds the picture at its own pixel size.
//
// Run: printing_bench (prints both times, their ratio, and the PDF's size against the JPEG's), for a
// colour scan and for a grey one.
#include "bench/support/FormScan.h"
#include "printing/PrintForm.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int ScanWidth = 2480;  // A4 at 300 dpi
constexpr int ScanHeight = 3508;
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

printing::PrintInputs formWithPicture(const toolkit::Picture& picture)
{
    printing::PrintInputs inputs;
    inputs.betuTipus = QStringLiteral("Times New Roman");
    inputs.betuMeret = QStringLiteral("12");
    inputs.xKorrekcio = inputs.yKorrekcio = inputs.xKepKorrekcio = inputs.yKepKorrekcio = QStringLiteral("0");
    inputs.szeles = QStringLiteral("210");
    inputs.magas = QStringLiteral("296");
    inputs.logo = true;
    inputs.picture = picture;
    for (int slot = 0; slot < printing::FieldSlotCount; ++slot) {
        const QString top = QStringLiteral("%1,0").arg(20 + (slot % 24) * 10);
        inputs.fields.push_back({slot, QStringLiteral("Mező %1 szövege").arg(slot + 1), slot < 30,
                                 slot < 24 ? QStringLiteral("30,0") : QStringLiteral("120,0"), top});
    }
    return inputs;
}

void DecodeScanJpeg(benchmark::State& state)
{
    const bool colour = state.range(0) != 0;
    for (auto _ : state) {
        QImageReader reader(scanPath(colour));
        benchmark::DoNotOptimize(reader.read());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(QFileInfo(scanPath(colour)).size());
}

void PrintPageWithScan(benchmark::State& state)
{
    const bool colour = state.range(0) != 0;
    const printing::PrintInputs inputs = formWithPicture(toolkit::LoadPicture(scanPath(colour)));
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(pdfPath(colour)));
    for (auto _ : state) {
        printing::printForm(inputs, printer, hungarian);
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdfPath(colour)).size());
}

BENCHMARK(DecodeScanJpeg)->Arg(1)->Arg(0)->ArgName("colour")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrintPageWithScan)->Arg(1)->Arg(0)->ArgName("colour")->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each run's time per iteration, so main() can set printing against decoding.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                millisecondsPerRun[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> millisecondsPerRun;
};

void reportRatio(const Collector& collector, bool colour)
{
    const std::string arg = colour ? "/colour:1/real_time" : "/colour:0/real_time";
    const auto decode = collector.millisecondsPerRun.find("DecodeScanJpeg" + arg);
    const auto print = collector.millisecondsPerRun.find("PrintPageWithScan" + arg);
    if (decode == collector.millisecondsPerRun.end() || print == collector.millisecondsPerRun.end()) {
        return;
    }
    const double jpegBytes = static_cast<double>(QFileInfo(scanPath(colour)).size());
    const double pdfBytes = static_cast<double>(QFileInfo(pdfPath(colour)).size());
    std::printf("%s scan %dx%d: decode %.1f ms, print %.1f ms, print/decode %.2f (goal <= 2); "
                "PDF %.0f KiB against JPEG %.0f KiB (%.2fx)\n",
                colour ? "colour" : "grey", ScanWidth, ScanHeight, decode->second, print->second,
                print->second / decode->second, pdfBytes / 1024.0, jpegBytes / 1024.0, pdfBytes / jpegBytes);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const bool colour : {true, false}) {
        makeScan(colour).save(scanPath(colour), "JPEG", JpegQuality);
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    reportRatio(collector, true);
    reportRatio(collector, false);
    benchmark::Shutdown();
    return 0;
}
