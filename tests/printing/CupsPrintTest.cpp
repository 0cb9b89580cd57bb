// The real way out: a page printed on the default printer goes through CUPS to a queue, and the
// queue's PDF holds the texts at their places. The scheduler is the test's own (CupsScheduler.h).
#include "printing/PrintForm.h"
#include "tests/printing/CupsScheduler.h"
#include "tests/printing/FormInputs.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PrintedCell.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace printing_test;

constexpr double ToleranceMm = 0.1;

class CupsPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!CupsScheduler::unavailableReason().isEmpty()) {
            return;
        }
        scheduler = new CupsScheduler();
        startFailure = new QString(scheduler->start());
    }
    static void TearDownTestSuite()
    {
        delete scheduler;
        scheduler = nullptr;
        delete startFailure;
        startFailure = nullptr;
    }
    void SetUp() override
    {
        if (const QString reason = CupsScheduler::unavailableReason(); !reason.isEmpty()) {
            GTEST_SKIP() << "CUPS test not run: " << reason.toStdString();
        }
        ASSERT_TRUE(startFailure->isEmpty()) << startFailure->toStdString();
    }

    static CupsScheduler* scheduler;
    static QString* startFailure;
};

CupsScheduler* CupsPrint::scheduler = nullptr;
QString* CupsPrint::startFailure = nullptr;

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
    inputs.xKorrekcio = QStringLiteral("1,5");
    inputs.yKorrekcio = QStringLiteral("-2");
    printing::printForm(inputs, toolkit::printer(), hungarian());
    ASSERT_TRUE(scheduler->waitForOutput(30000)) << scheduler->errorLog().toStdString();

    const PdfTextPage page = readPdfText(scheduler->outputPath());
    const toolkit::SystemPrinterTarget target;
    const struct {
        const char* text;
        double xMm;
        double yMm;
    } expected[] = {{"Elso", 45.0, 92.0}, {"Masodik", 115.5, 192.0}};
    for (const auto& e : expected) {
        const std::vector<PdfWord> words = wordsWithText(page, QString::fromUtf8(e.text));
        ASSERT_EQ(words.size(), 1U) << e.text;
        const QPointF cell =
            cellTopLeftMm(words.front(), scheduler->outputPath(), target, QStringLiteral("Times New Roman"), 12.0);
        EXPECT_NEAR(cell.x(), e.xMm, ToleranceMm) << e.text;
        EXPECT_NEAR(cell.y(), e.yMm, ToleranceMm) << e.text;
    }
}

} // namespace
