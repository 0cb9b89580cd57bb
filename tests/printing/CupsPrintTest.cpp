// The real way out: a page printed on the default printer goes through CUPS to a queue, and the
// queue's PDF holds the texts at their places. The scheduler is the test's own (CupsScheduler.h).
#include "printing/PrintForm.h"
#include "tests/printing/CupsSchedulerSuite.h"
#include "tests/printing/FormInputs.h"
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
    printing::PrintInputs inputs = startInputs();
    showField(inputs, 0, QStringLiteral("Elso"), QStringLiteral("50,0"), QStringLiteral("100,0"));
    showField(inputs, 30, QStringLiteral("Masodik"), QStringLiteral("120,5"), QStringLiteral("200,0"));
    inputs.xKorrekcio = QStringLiteral("1");
    inputs.yKorrekcio = QStringLiteral("-2");
    printing::printForm(inputs, toolkit::printer(), hungarian());
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    expectTextsPlaced(scheduler->outputPath(), {{"Elso", 45.0, 92.0}, {"Masodik", 115.5, 192.0}}, ToleranceMm);
}

} // namespace
