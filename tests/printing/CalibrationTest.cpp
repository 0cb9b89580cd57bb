// The calibration sheet printed to PDF: each cross's ink centre stands at its labelled distances from
// the printable area's corner; and the arithmetic that turns a measured cross into text corrections.
#include "printing/Calibration.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"

#include <QPageLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using printingtest::PdfSheet;

constexpr double ToleranceMm = 0.1;
constexpr int ReadDpi = 1200;
constexpr int InkThreshold = 160;

// The ink-weighted centre of a strip of the rendered page along its long side, in pixels.
double inkCentre(const QImage& grey, bool alongX)
{
    double weighted = 0.0;
    double total = 0.0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < InkThreshold) {
                const double ink = 255.0 - line[x];
                weighted += ink * (alongX ? x : y);
                total += ink;
            }
        }
    }
    return total > 0.0 ? weighted / total : std::nan("");
}

class CalibrationSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit::Printer printer(sheet_.target());
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter);
        printing::layOutCalibrationSheet(printer, layout.paintRect(QPageLayout::Millimeter).size());
        ASSERT_TRUE(sheet_.printed());
    }

    // The cross's centre on the sheet, read from the PDF: its vertical arm above the centre (where no
    // label is) gives x, its horizontal arm left of the centre gives y.
    QPointF crossCentreOnSheetMm(QPointF expectedMm) const
    {
        const QRectF aboveMm(expectedMm.x() - 1.0, expectedMm.y() - 2.2, 2.0, 1.4);
        const QRectF leftMm(expectedMm.x() - 2.2, expectedMm.y() - 1.0, 1.4, 2.0);
        const printingtest::RenderedRegion above = printingtest::renderPdfRegion(sheet_.path(), aboveMm, ReadDpi);
        const printingtest::RenderedRegion left = printingtest::renderPdfRegion(sheet_.path(), leftMm, ReadDpi);
        // Ink centres are taken at pixel centres: half a pixel past their corner.
        const double x = above.pixelToMm(inkCentre(above.grey, true) + 0.5, 0.0).x();
        const double y = left.pixelToMm(0.0, inkCentre(left.grey, false) + 0.5).y();
        return {x, y};
    }

    static inline const QMarginsF Margins{5.0, 8.0, 3.0, 6.0};
    PdfSheet sheet_{QPageSize(QPageSize::A4), Margins};
};

TEST_F(CalibrationSheet, CrossesStandAtTheirLabelledDistancesFromThePrintableCorner)
{
    // The printer's origin as its page rectangle has it (the PDF engine keeps the margins in whole
    // points), not the nominal margins.
    const QPointF origin = sheet_.printableOriginMm();
    const QPoint crosses[] = {{20, 20}, {100, 100}, {180, 20}, {20, 260}, {180, 260}, {60, 140}};
    for (const QPoint cross : crosses) {
        const QPointF centre = crossCentreOnSheetMm(origin + QPointF(cross));
        EXPECT_NEAR(centre.x() - origin.x(), cross.x(), ToleranceMm) << cross.x() << "/" << cross.y();
        EXPECT_NEAR(centre.y() - origin.y(), cross.y(), ToleranceMm) << cross.x() << "/" << cross.y();
    }
}

TEST_F(CalibrationSheet, LabelsEveryCrossAndCarriesTheInstruction)
{
    const printingtest::PdfTextPage page = printingtest::readPdfText(sheet_.path());
    // The 100/100 cross's label, and the instruction that names it.
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("100/100")).size(), 2U);
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("20/260")).size(), 1U);
    // No cross runs off the printable area (202 x 283 mm): none at 200 across or 280 down.
    EXPECT_TRUE(printingtest::wordsWithText(page, QStringLiteral("200/20")).empty());
    EXPECT_TRUE(printingtest::wordsWithText(page, QStringLiteral("20/280")).empty());
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("Kalibráló")).size(), 1U);
}

struct MeasuredCase {
    double measuredX;
    double measuredY;
    printing::TextCorrections corrections;
};

TEST(CalibrationCorrections, AreTheMissedDistanceInWholeMillimetresHalvesAwayFromZero)
{
    const MeasuredCase cases[] = {
        {101.5, 98.0, {-2, 2}},  {100.0, 100.0, {0, 0}}, {100.4, 99.6, {0, 0}},  {100.5, 99.5, {-1, 1}},
        {97.4, 103.6, {3, -4}},  {90.0, 112.0, {10, -12}}, {102.49, 97.51, {-2, 2}},
    };
    for (const MeasuredCase& c : cases) {
        EXPECT_EQ(printing::correctionsFromMeasured(c.measuredX, c.measuredY), c.corrections)
            << c.measuredX << " / " << c.measuredY;
    }
}

} // namespace
