// The real way out: a page printed on the default printer goes through CUPS to a queue, and the
// queue's PDF holds the texts at their places. The scheduler is the test's own (CupsScheduler.h).
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/FormToPrint.h"
#include "tests/printing/PlacedTexts.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QPrinterInfo>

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

} // namespace
