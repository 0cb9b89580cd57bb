// A page of a PDF as the picture under the fields, each beside the plain operation its goal names:
// - showing an A4 PDF page in the window's picture (read, then drawn at the picture's size) against decoding a
//   300-dpi A4 JPEG scan: goal ratio <= 1;
// - printing a form over the PDF page against printing it over a 600-dpi JPEG scan (already decoded, as the
//   window holds it): goal ratio <= 1.5. A print job is a PDF (a PDF file, or the PDF Qt hands to CUPS, which
//   the print service draws at the printer's 600 dpi), into which the page goes as lines and text. Beside it,
//   the page drawn onto a 600-dpi sheet image, the way a device that takes no PDF gets it: the cost of
//   drawing the page's every pixel at that resolution, with no goal of its own.
// Each benchmark reports baseline_ms, measured_ms and their ratio.
#include "bench/support/FormScan.h"
#include "bench/support/FormToPrint.h"
#include "bench/support/SideBySide.h"
#include "pdf/PictureFile.h"
#include "printing/LayOutPage.h"
#include "toolkit/controls/Image.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/PrinterTarget.h"
#include "toolkit/printer/SheetImage.h"

#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int JpegQuality = 85;
constexpr int PrintDotsPerInch = 600;
// The window's picture of an A4 form at a scale factor of 1.
const QSize ShownPixels(508, 719);

// A form drawn as a PDF: rows of captioned boxes over an A4 page, as an office's form has them.
void writeFormPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0.0, 0.0, 0.0, 0.0));
    writer.setResolution(1200);
    QPainter painter(&writer);
    const double dotsPerMm = 1200.0 / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    QPen pen(Qt::black);
    pen.setWidthF(0.3);
    painter.setPen(pen);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(2.5);
    painter.setFont(font);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF box(12.0 + column * 63.0, 20.0 + row * 10.5, 58.0, 7.0);
            painter.drawText(box.topLeft() - QPointF(0.0, 0.6), QStringLiteral("Rovat %1/%2").arg(row + 1).arg(column + 1));
            painter.drawRect(box);
        }
    }
}

struct Fixture {
    Fixture()
    {
        writeFormPdf(formPath());
        benchsupport::formScan(QSize(2480, 3508)).save(scanPath(300), "JPEG", JpegQuality);
        benchsupport::formScan(QSize(4960, 7016)).save(scanPath(600), "JPEG", JpegQuality);
        overScan = benchsupport::formWithPicture(toolkit::LoadPicture(scanPath(600)));
        overPdf = benchsupport::formWithPicture(pdf::loadPictureFile(formPath()));
    }
    QString formPath() const { return folder.filePath(QStringLiteral("form.pdf")); }
    QString scanPath(int dotsPerInch) const { return folder.filePath(QStringLiteral("scan-%1.jpg").arg(dotsPerInch)); }
    QString printedPath(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    benchsupport::FormToPrint overScan;
    benchsupport::FormToPrint overPdf;
};

const Fixture& fixture()
{
    static const Fixture made;
    return made;
}

void ShowPdfPageBesideDecodingA300DpiJpeg(benchmark::State& state)
{
    const Fixture& f = fixture();
    QWidget container;
    container.resize(ShownPixels);
    toolkit::Image shown(&container);
    shown.widget()->resize(ShownPixels);
    shown.setStretch(true);
    benchsupport::compare(
        state,
        [&] {
            QImageReader reader(f.scanPath(300));
            benchmark::DoNotOptimize(reader.read());
        },
        [&] { shown.setPicture(pdf::loadPictureFile(f.formPath())); });
}
BENCHMARK(ShowPdfPageBesideDecodingA300DpiJpeg)->UseManualTime()->Unit(benchmark::kMillisecond);

// Into a PDF file: the 600-dpi scan goes in as an image of its own pixels, the page as lines and text.
void PrintIntoPdfBesideA600DpiJpeg(benchmark::State& state)
{
    const Fixture& f = fixture();
    toolkit::Printer scanPrinter(std::make_unique<toolkit::PdfFileTarget>(f.printedPath("over-scan.pdf")));
    toolkit::Printer pdfPrinter(std::make_unique<toolkit::PdfFileTarget>(f.printedPath("over-pdf.pdf")));
    benchsupport::compare(
        state, [&] { printing::layOutPage(scanPrinter, printing::planPage(f.overScan.form, f.overScan.picture)); },
        [&] { printing::layOutPage(pdfPrinter, printing::planPage(f.overPdf.form, f.overPdf.picture)); });
}
BENCHMARK(PrintIntoPdfBesideA600DpiJpeg)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 600-dpi sheet, as a printer's page is drawn: the scan scaled onto it, the page drawn at 600 dpi.
void PrintOnA600DpiSheetBesideA600DpiJpeg(benchmark::State& state)
{
    const Fixture& f = fixture();
    const QPageLayout sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5.0, 5.0, 5.0, 5.0),
                            QPageLayout::Millimeter);
    const auto print = [&](const benchsupport::FormToPrint& filled) {
        benchmark::DoNotOptimize(toolkit::renderSheet(sheet, PrintDotsPerInch, [&](toolkit::Printer& printer) {
            printing::layOutPage(printer, printing::planPage(filled.form, filled.picture));
        }));
    };
    benchsupport::compare(state, [&] { print(f.overScan); }, [&] { print(f.overPdf); });
}
BENCHMARK(PrintOnA600DpiSheetBesideA600DpiJpeg)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
