// A PDF page printed as the picture under the texts: its boxes land where the page has them, drawn as lines
// into a PDF file, and the preview shows them where the print puts them.
#include "pdf/PictureFile.h"
#include "printing/PreviewPage.h"

#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"
#include "tests/support/CaseName.h"
#include "toolkit/printer/SheetImage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A custom page with three boxes at known millimetres, one near each of three corners.
const QSizeF PageMm(180.0, 250.0);
const std::vector<QRectF> BoxesMm{QRectF(15.0, 20.0, 40.0, 12.0), QRectF(120.0, 30.0, 45.0, 25.0),
                                  QRectF(20.0, 210.0, 140.0, 20.0)};

struct PlacementCase {
    const char* name;
    model::PaperKind paper;
    double pictureCorrectionX; // mm
    double pictureCorrectionY;
    QMarginsF marginsMm;
};

class PdfBackground : public ::testing::TestWithParam<PlacementCase> {
protected:
    void SetUp() override
    {
        source_ = folder_.filePath(QStringLiteral("forrás.pdf"));
        pdftest::writeFile(source_, pdftest::boxesPdf(PageMm, BoxesMm));
        page_ = pdf::loadPictureFile(source_);
    }

    // The form the page is printed under: no field, the paper as the case says.
    model::Form form() const
    {
        model::Form form = printingtest::startForm();
        form.paper.kind = GetParam().paper;
        if (GetParam().paper == model::PaperKind::Custom) {
            form.paper.width = model::Millimetres::of(PageMm.width());
            form.paper.height = model::Millimetres::of(PageMm.height());
        }
        form.picturePath = source_;
        return form;
    }

    printing::PictureOnPage picture() const
    {
        return {page_, model::Millimetres::of(GetParam().pictureCorrectionX),
                model::Millimetres::of(GetParam().pictureCorrectionY)};
    }

    // Where a box of the source must land on the sheet: the picture's rectangle (its corner 7 and 4 mm before
    // the printable area's, moved by its corrections; the paper's size) with the page stretched over it.
    QRectF expected(const QRectF& source, QPointF printableOriginMm) const
    {
        const model::Form printed = form();
        const QPointF corner = printableOriginMm +
                               QPointF(GetParam().pictureCorrectionX - 7.0, GetParam().pictureCorrectionY - 4.0);
        const double scaleX = printed.paper.width.mm() / PageMm.width();
        const double scaleY = printed.paper.height.mm() / PageMm.height();
        return {corner + QPointF(source.left() * scaleX, source.top() * scaleY),
                QSizeF(source.width() * scaleX, source.height() * scaleY)};
    }

    QTemporaryDir folder_;
    QString source_;
    toolkit::Picture page_;
};

// The frames as the source itself shows them, found the same way as on the print: the ink's outer edges.
TEST_P(PdfBackground, PrintedBoxesLandWhereThePageHasThem)
{
    printingtest::PdfSheet sheet(QPageSize(QPageSize::A3), GetParam().marginsMm);
    toolkit::Printer printer(sheet.target());
    printingtest::printForm(form(), printer, picture());
    ASSERT_TRUE(sheet.printed());

    for (const QRectF& box : BoxesMm) {
        const QRectF inSource = printingtest::findInkRectangleMm(source_, box);
        ASSERT_FALSE(inSource.isNull());
        const QRectF wanted = expected(inSource, sheet.printableOriginMm());
        const QRectF printed = printingtest::findInkRectangleMm(sheet.path(), wanted);
        ASSERT_FALSE(printed.isNull());
        EXPECT_NEAR(printed.left(), wanted.left(), 0.2);
        EXPECT_NEAR(printed.top(), wanted.top(), 0.2);
        EXPECT_NEAR(printed.right(), wanted.right(), 0.2);
        EXPECT_NEAR(printed.bottom(), wanted.bottom(), 0.2);
    }
    // Drawn as lines, not as a picture of the page.
    EXPECT_TRUE(printingtest::listPdfImages(sheet.path()).empty());
}

// The preview draws the page from the PDF at its own resolution, and its frames stand where the print's do.
TEST_P(PdfBackground, ThePreviewShowsTheBoxesWhereThePrintPutsThem)
{
    printingtest::PdfSheet sheet(QPageSize(QPageSize::A3), GetParam().marginsMm);
    toolkit::Printer printer(sheet.target());
    printingtest::printForm(form(), printer, picture());
    const printing::PreviewPage page = printing::previewPage(printing::planPage(form(), picture()), page_);
    // No copy made for the preview: the page itself, drawn at each zoom's resolution.
    EXPECT_EQ(page.plan.picture, page_);
    constexpr int DotsPerInch = 254; // ten pixels to the millimetre
    const QImage preview = toolkit::renderSheet(printer.sheet(), DotsPerInch,
                                                [&](toolkit::Printer& onSheet) { printing::layOutPreview(onSheet, page, false); });
    const QImage grey = preview.convertToFormat(QImage::Format_Grayscale8);

    for (const QRectF& box : BoxesMm) {
        const QRectF printed = printingtest::findInkRectangleMm(sheet.path(), expected(box, sheet.printableOriginMm()));
        ASSERT_FALSE(printed.isNull());
        // The frame's outer edges on the preview: ink found near each corner of the printed frame.
        const QRect nearTopLeft((printed.topLeft() * 10.0).toPoint() - QPoint(20, 20), QSize(40, 40));
        const QRect nearBottomRight((printed.bottomRight() * 10.0).toPoint() - QPoint(20, 20), QSize(40, 40));
        const QRect inkTopLeft = printingtest::inkBounds(grey.copy(nearTopLeft), 160).translated(nearTopLeft.topLeft());
        const QRect inkBottomRight =
            printingtest::inkBounds(grey.copy(nearBottomRight), 160).translated(nearBottomRight.topLeft());
        ASSERT_FALSE(inkTopLeft.isNull());
        ASSERT_FALSE(inkBottomRight.isNull());
        EXPECT_NEAR(inkTopLeft.left() / 10.0, printed.left(), 0.2);
        EXPECT_NEAR(inkTopLeft.top() / 10.0, printed.top(), 0.2);
        EXPECT_NEAR((inkBottomRight.right() + 1) / 10.0, printed.right(), 0.2);
        EXPECT_NEAR((inkBottomRight.bottom() + 1) / 10.0, printed.bottom(), 0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PdfBackground,
    ::testing::Values(
        // The picture's corrections take back its fixed shift: the print is the page itself.
        PlacementCase{"PageItself", model::PaperKind::Custom, 7.0, 4.0, QMarginsF(0.0, 0.0, 0.0, 0.0)},
        // Stretched over A4's 210 x 296 mm, moved by the shift and the margins of a printer.
        PlacementCase{"StretchedOverA4", model::PaperKind::A4, 0.0, 0.0, QMarginsF(5.0, 8.0, 3.0, 6.0)},
        PlacementCase{"MovedByItsCorrections", model::PaperKind::Custom, 12.0, -3.0, QMarginsF(4.0, 4.0, 4.0, 4.0)}),
    testsupport::CaseName());

} // namespace
