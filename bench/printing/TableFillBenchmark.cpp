// Filling a template from a table of 500 rows into one PDF file:
// - texts only, beside a bare QPdfWriter loop drawing the same texts on 500 pages (goal: at most 1.2 times);
// - with a 300-dpi scan printed under every page, beside the texts-only run (goal: at most 1.5 times), and
//   the PDF's size beside the scan's (goal: the scan embedded once, a few kilobytes a page on top);
// - peak memory for 50,000 rows beside 500 (goal: at most 1.2 times), each in a process of its own, read
//   from a CSV file, from an XLSX file whose texts all differ (each a shared string of its own) and from an
//   ODS file of the same texts.
// The batches read their rows from a file, as the command line does.
#include "bench/printing/TableBatch.h"
#include "bench/support/FormScan.h"
#include "bench/support/SideBySide.h"
#include "model/Readout.h"
#include "table/TableSource.h"
#include "toolkit/picture/Picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 500;
constexpr double TextShiftMm = 6.0;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The member table of Rows rows as a CSV file, read from it as the command line reads its data.
QString membersCsv()
{
    const QString path = folder().filePath(QStringLiteral("tagok.csv"));
    if (!QFileInfo::exists(path))
        benchsupport::writeMemberCsv(Rows, path);
    return path;
}

// The floor: the same texts at the same places on as many pages, drawn straight onto a QPdfWriter.
void bareWriterLoop(const model::Form& form, const table::Table& table, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(1200);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12.0);
    painter.setFont(font);
    const double dotsPerMm = writer.resolution() / 25.4;
    const double ascent = painter.fontMetrics().ascent();
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        if (row > 0)
            writer.newPage();
        for (int slot = 0; slot < form.fieldCount; ++slot) {
            const double x = (model::readoutOf(form.field(slot).left).mm() - TextShiftMm) * dotsPerMm;
            const double y = (model::readoutOf(form.field(slot).top).mm() - TextShiftMm) * dotsPerMm + ascent;
            painter.drawText(QPointF(x, y), table.rows[row].at(slot));
        }
    }
}

void BM_FiveHundredRowsBesideABareWriter(benchmark::State& state)
{
    const table::Table table = benchsupport::memberTable(Rows);
    const model::Form form = benchsupport::memberForm();
    table::TableSource source(membersCsv());
    const fill::Batch batch = benchsupport::batchOf(form, source);
    benchsupport::compareCpu(state, [&] { bareWriterLoop(form, table, folder().filePath(QStringLiteral("bare.pdf"))); },
                          [&] { benchsupport::printBatchToPdf(batch, folder().filePath(QStringLiteral("batch.pdf"))); });
}
BENCHMARK(BM_FiveHundredRowsBesideABareWriter)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

void BM_FiveHundredRowsWithTheScanBesideTextsOnly(benchmark::State& state)
{
    const QString scanPath = folder().filePath(QStringLiteral("scan.jpg"));
    if (!QFileInfo::exists(scanPath))
        benchsupport::formScan(QSize(2480, 3508)).save(scanPath, "JPG", 85);
    table::TableSource source(membersCsv());
    const fill::Batch textsOnly = benchsupport::batchOf(benchsupport::memberForm(), source);
    fill::Batch withScan = textsOnly;
    withScan.picture.picture = toolkit::LoadPicture(scanPath);
    const QString scanPdf = folder().filePath(QStringLiteral("scan.pdf"));
    benchsupport::compare(state, [&] { benchsupport::printBatchToPdf(textsOnly, folder().filePath(QStringLiteral("texts.pdf"))); },
                          [&] { benchsupport::printBatchToPdf(withScan, scanPdf); });
    const double textsBytes = static_cast<double>(QFileInfo(folder().filePath(QStringLiteral("texts.pdf"))).size());
    state.counters["jpeg_KiB"] = static_cast<double>(QFileInfo(scanPath).size()) / 1024.0;
    state.counters["pdf_KiB"] = static_cast<double>(QFileInfo(scanPdf).size()) / 1024.0;
    state.counters["texts_pdf_KiB"] = textsBytes / 1024.0;
}
BENCHMARK(BM_FiveHundredRowsWithTheScanBesideTextsOnly)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

// The peak resident memory of a process that fills `rows` rows read from a file of `kind` ("csv", "xlsx", "ods")
// into a PDF, in KiB.
double peakKiB(int rows, const QString& kind)
{
    QProcess probe;
    probe.start(QStringLiteral(BREVARO_FILL_MEMORY_PROBE),
                {QString::number(rows), folder().filePath(QStringLiteral("memory-%1.pdf").arg(rows)), kind});
    if (!probe.waitForFinished(-1) || probe.exitCode() != 0)
        return 0.0;
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble();
}

void peakMemoryOfFiftyThousandRowsBesideFiveHundred(benchmark::State& state, const QString& kind)
{
    constexpr int ManyRows = 50'000;
    double few = 0.0;
    double many = 0.0;
    for (auto _ : state) {
        few = peakKiB(Rows, kind);
        many = peakKiB(ManyRows, kind);
        if (few <= 0.0 || many <= 0.0)
            state.SkipWithError("the memory probe did not run");
    }
    state.counters["peak_500_KiB"] = few;
    state.counters["peak_50000_KiB"] = many;
    state.counters["ratio"] = few > 0.0 ? many / few : 0.0;
}

void BM_PeakMemoryOfFiftyThousandRowsBesideFiveHundred(benchmark::State& state)
{
    peakMemoryOfFiftyThousandRowsBesideFiveHundred(state, QStringLiteral("csv"));
}
BENCHMARK(BM_PeakMemoryOfFiftyThousandRowsBesideFiveHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryOfFiftyThousandXlsxRowsOfDifferentTextsBesideFiveHundred(benchmark::State& state)
{
    peakMemoryOfFiftyThousandRowsBesideFiveHundred(state, QStringLiteral("xlsx"));
}
BENCHMARK(BM_PeakMemoryOfFiftyThousandXlsxRowsOfDifferentTextsBesideFiveHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryOfFiftyThousandOdsRowsBesideFiveHundred(benchmark::State& state)
{
    peakMemoryOfFiftyThousandRowsBesideFiveHundred(state, QStringLiteral("ods"));
}
BENCHMARK(BM_PeakMemoryOfFiftyThousandOdsRowsBesideFiveHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
