// The print preview and the PDF export of a page with a 600-dpi A4 colour scan printed beneath its
// texts, each beside the plain operation its goal names:
// - opening the preview (the preview copy of the scan, then the page drawn to fit the view) against
//   decoding the scan's JPEG: goal ratio <= 1.5;
// - drawing the open preview again at another zoom against the same decoding: goal ratio <= 0.2;
// - exporting the page as PDF on the printer's sheet against printing it as the print button does
//   (onto a PDF printer): goal ratio <= 1.
// Each benchmark reports baseline_ms, measured_ms and their ratio.
#include "bench/support/FormToPrint.h"
#include "bench/support/FormScan.h"
#include "bench/support/SideBySide.h"
#include "printing/LayOutPage.h"
#include "printing/PreviewPage.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/PageView.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int JpegQuality = 85;
// A preview window's page area on a laptop screen.
const QSize ViewPixels(700, 850);

struct Fixture {
    Fixture()
    {
        benchsupport::formScan(QSize(4960, 7016)).save(scanPath(), "JPEG", JpegQuality);
        picture = toolkit::LoadPicture(scanPath());
        filled = benchsupport::formWithPicture(picture);
        plan = printing::planPage(filled.form, filled.picture);
    }
    QString scanPath() const { return folder.filePath(QStringLiteral("scan.jpg")); }
    QString pdfPath(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    // A printer's A4 sheet with margins of a few millimetres.
    const QPageLayout sheet{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4.2, 4.2, 4.2, 4.2),
                           QPageLayout::Millimeter};
    toolkit::Picture picture;
    benchsupport::FormToPrint filled;
    printing::PrintPlan plan;
};

const Fixture& fixture()
{
    static const Fixture instance;
    return instance;
}

void decodeScan()
{
    // LoadPicture has raised the reader limit that a 600-dpi A4 scan needs.
    QImageReader reader(fixture().scanPath());
    benchmark::DoNotOptimize(reader.read());
}

// What "Nyomtatási kép..." does once the page is checked.
void openPreview(toolkit::PageView& view)
{
    auto page = std::make_shared<const printing::PreviewPage>(printing::previewPage(fixture().plan, fixture().picture));
    view.setPage(fixture().sheet,
                 [page](toolkit::Printer& printer) { printing::layOutPreview(printer, *page, false); });
}

void BM_OpenPreviewBesideDecoding(benchmark::State& state)
{
    toolkit::PageView view;
    view.resize(ViewPixels);
    benchsupport::compare(state, decodeScan, [&view] { openPreview(view); });
}
BENCHMARK(BM_OpenPreviewBesideDecoding)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_RedrawAtAnotherZoomBesideDecoding(benchmark::State& state)
{
    toolkit::PageView view;
    view.resize(ViewPixels);
    openPreview(view);
    const int fitting = view.dotsPerInch();
    bool larger = true;
    benchsupport::compare(state, decodeScan, [&] {
        view.setDotsPerInch(larger ? view.logicalDpiX() : fitting);
        larger = !larger;
    });
}
BENCHMARK(BM_RedrawAtAnotherZoomBesideDecoding)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_ExportPdfBesidePrinting(benchmark::State& state)
{
    const Fixture& f = fixture();
    toolkit::Printer printing(std::make_unique<toolkit::PdfFileTarget>(f.pdfPath("printed.pdf")));
    benchsupport::compare(
        state, [&] { printing::layOutPage(printing, printing::planPage(f.filled.form, f.filled.picture)); },
        [&] {
            // "Mentés PDF-be...": the plan, then the layout on a PDF file on the printer's sheet.
            toolkit::Printer pdf(std::make_unique<toolkit::PdfFileTarget>(f.pdfPath("exported.pdf"), f.sheet));
            printing::layOutPage(pdf, printing::planPage(f.filled.form, f.filled.picture));
        });
}
BENCHMARK(BM_ExportPdfBesidePrinting)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
