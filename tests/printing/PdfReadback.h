#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace printingtest {

// Reads a printed PDF back with poppler's command-line tools, so the tests see the page as any
// PDF reader does. PDF user space is in points (1/72 inch) from the page's top-left corner here:
// pdftotext and pdftoppm both measure y downwards.

double pointsToMm(double points);
double mmToPoints(double mm);

// Runs a tool and returns its standard output; fails the current test when it does not run or exits
// with an error.
QString runTool(const QString& program, const QStringList& arguments);

struct PdfWord {
    QString text;
    QRectF boxPt; // xMin, yMin, xMax, yMax as pdftotext -bbox gives them
};

struct PdfTextPage {
    double widthPt = 0.0;
    double heightPt = 0.0;
    std::vector<PdfWord> words;
};

// The words of a page of the PDF (the first unless told, counted from 1) with their boxes (pdftotext
// -bbox). A word's box starts at the glyph origin of its first letter and at its baseline less the font's
// ascent as the PDF's font descriptor states it.
PdfTextPage readPdfText(const QString& pdfPath, int pageNumber = 1);

// How many pages the PDF has (pdfinfo).
int pdfPageCount(const QString& pdfPath);

// The words of a page whose text is `text`, in reading order.
std::vector<PdfWord> wordsWithText(const PdfTextPage& page, const QString& text);

// The /Ascent of the first font descriptor in the PDF, per unit of font size (the PDF states it per
// 1000 units of the em).
double pdfFontAscentPerEm(const QString& pdfPath);

struct PdfImage {
    int width = 0;
    int height = 0;
    QString encoding; // "jpeg", "image", ...
};

// The images the PDF embeds, as pdfimages -list reports them: their own pixel size.
std::vector<PdfImage> listPdfImages(const QString& pdfPath);

// A region of the first page rendered in grey with pdftoppm. Pixel (0, 0) covers topLeftMm, measured
// from the sheet's top-left corner.
struct RenderedRegion {
    QImage grey;
    QPointF topLeftMm;
    double mmPerPixel = 0.0;
    // The sheet position of a pixel's corner (or of any point in pixel units).
    QPointF pixelToMm(double x, double y) const;
};

// Renders `regionMm` (millimetres from the sheet's top-left corner, rounded to whole pixels) at
// `dotsPerInch`.
RenderedRegion renderPdfRegion(const QString& pdfPath, const QRectF& regionMm, int dotsPerInch);

// The smallest rectangle holding every pixel darker than `threshold` (0 to 255); null when none is.
QRect inkBounds(const QImage& grey, int threshold);

// A dark rectangle printed about `approximateMm` (mm from the sheet's top-left corner; each corner
// within 3 mm): its corners found at 20 pixels to the millimetre. Null when a corner has no ink.
QRectF findInkRectangleMm(const QString& pdfPath, const QRectF& approximateMm);

} // namespace printingtest
