/*
 * Finds where a printed word's first character cell lies, in mm from the printer's printable
 * origin. Each helper opens its own printer from the target. cellTopLeftMm takes a word box read
 * back from a PDF, corrects its top by the difference between the PDF's stated ascent and the
 * ascent measured on the printer, then subtracts the printable origin.
 */
#include "tests/printing/PrintedCell.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPrinter>

namespace printingtest {

namespace {

constexpr double MmPerInch = 25.4;
constexpr double PointsPerInch = 72.0;

} // namespace

QPointF printableOriginMm(const toolkit::PrinterTarget& target, toolkit::PageOrientation orientation)
{
    const std::unique_ptr<QPrinter> printer = target.open();
    printer->setPageOrientation(orientation == toolkit::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QPointF originPixels = printer->pageRect(QPrinter::DevicePixel).topLeft();
    // Pixels over logical dpi give inches, then mm: 60 px at 300 dpi is 0.2 in, or 5.08 mm.
    return QPointF(originPixels.x() / printer->logicalDpiX(), originPixels.y() / printer->logicalDpiY()) * MmPerInch;
}

double fontAscentPerEm(const toolkit::PrinterTarget& target, const QString& fontName, double fontSizePt)
{
    const std::unique_ptr<QPrinter> printer = target.open();
    QFont font(fontName);
    font.setPointSizeF(fontSizePt);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font, printer.get());
    // Device pixels to points: 50 px at 600 dpi is 6 pt, so a 12 pt font gives 0.5 per em.
    const double ascentPt = metrics.ascent() / printer->logicalDpiY() * PointsPerInch;
    return ascentPt / fontSizePt;
}

QPointF cellTopLeftMm(const PdfWord& word, const QString& pdfPath, const toolkit::PrinterTarget& target,
                      const QString& fontName, double fontSizePt, toolkit::PageOrientation orientation)
{
    // If the PDF states 0.90 and the printer measures 0.89 at 12 pt, the top moves down 0.12 pt.
    const double ascentDifferencePt =
        (pdfFontAscentPerEm(pdfPath) - fontAscentPerEm(target, fontName, fontSizePt)) * fontSizePt;
    const QPointF cellOnSheetPt(word.boxPt.left(), word.boxPt.top() + ascentDifferencePt);
    return QPointF(pointsToMm(cellOnSheetPt.x()), pointsToMm(cellOnSheetPt.y())) -
           printableOriginMm(target, orientation);
}

} // namespace printingtest
