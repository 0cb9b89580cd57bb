// The real way out: a page printed on the default printer goes through CUPS to a queue, and the
// queue's PDF holds the texts at their places. The scheduler is the test's own (CupsScheduler.h).
#include "pdf/PictureFile.h"
#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PlacedTexts.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace printingtest;

constexpr double ToleranceMm = 0.1;

class CupsPrint : public WithCupsScheduler<::testing::Test> {};

TEST_F(CupsPrint, TheQueueIsTheDefaultPrinterWithItsOwnMargins)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(info.printerName(), scheduler->queueName());
    const QPointF origin = printableOriginMm(toolkit::SystemPrinterTarget());
    EXPECT_NEAR(origin.x(), pointsToMm(CupsScheduler::QueueMarginLeftPt), ToleranceMm);
    EXPECT_NEAR(origin.y(), pointsToMm(CupsScheduler::QueueMarginTopPt), ToleranceMm);
}

TEST_F(CupsPrint, TextsLandAtTheirPlacesOnThePrintedPage)
{
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("Elso"), 50.0, 100.0);
    showField(form, 30, QStringLiteral("Masodik"), 120.5, 200.0);
    form.xCorrection = model::Millimetres::of(1.0);
    form.yCorrection = model::Millimetres::of(-2.0);
    printForm(form, toolkit::printer());
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    expectTextsPlaced(scheduler->outputPath(), {{"Elso", 45.0, 92.0}, {"Masodik", 115.5, 192.0}}, ToleranceMm);
}

// A PDF page under the texts reaches the queue as the page's own lines, where the page has them.
TEST_F(CupsPrint, APdfPageUnderTheTextsGoesAsItsOwnLines)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("nyomtatvány.pdf"));
    const QRectF boxMm(30.0, 40.0, 60.0, 15.0);
    pdftest::writeFile(source, pdftest::boxesPdf(QSizeF(210.0, 296.0), {boxMm}));
    model::Form form = startForm();
    showField(form, 0, QStringLiteral("Elso"), 50.0, 100.0);
    printForm(form, toolkit::printer(), {pdf::loadPictureFile(source), {}, {}});
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    EXPECT_TRUE(listPdfImages(scheduler->outputPath()).empty());
    // The picture's corner lies 7 and 4 mm before the printable area's.
    const QPointF corner = printableOriginMm(toolkit::SystemPrinterTarget()) - QPointF(7.0, 4.0);
    const QRectF wanted = findInkRectangleMm(source, boxMm).translated(corner);
    const QRectF printed = findInkRectangleMm(scheduler->outputPath(), wanted);
    ASSERT_FALSE(printed.isNull());
    EXPECT_NEAR(printed.left(), wanted.left(), 0.2);
    EXPECT_NEAR(printed.top(), wanted.top(), 0.2);
    EXPECT_NEAR(printed.right(), wanted.right(), 0.2);
    EXPECT_NEAR(printed.bottom(), wanted.bottom(), 0.2);
}

} // namespace
