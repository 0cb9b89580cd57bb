// The calibration sheet printed to PDF: each cross's ink centre stands at its labelled distances from
// the printable area's corner, and the crosses to measure are numbered near the corners and the centre.
#include "printing/Calibration.h"
#include "tests/printing/PdfReadback.h"
#include "tests/printing/PdfSheet.h"

#include <QLineF>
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
        printing::layOutCalibrationSheet(printer, Printable);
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
    static inline const QSizeF Printable =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter)
            .paintRect(QPageLayout::Millimeter)
            .size();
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

// Each numbered cross found by its label alone: the label's distances are where its cross stands, within
// 0.1 mm, and its number stands beside it.
TEST_F(CalibrationSheet, NumberedCrossesStandAtTheDistancesTheirLabelsSay)
{
    const printingtest::PdfTextPage page = printingtest::readPdfText(sheet_.path());
    const QPointF origin = sheet_.printableOriginMm();
    const std::vector<QPoint> numbered = printing::numberedCrosses(Printable);
    ASSERT_EQ(numbered.size(), 5U);
    for (std::size_t k = 0; k < numbered.size(); ++k) {
        const QString label = QStringLiteral("%1/%2").arg(numbered[k].x()).arg(numbered[k].y());
        const std::vector<printingtest::PdfWord> labels = printingtest::wordsWithText(page, label);
        ASSERT_EQ(labels.size(), 1U) << label.toStdString();
        // The label starts a millimetre right of and below the cross's centre.
        const QPointF labelMm(printingtest::pointsToMm(labels[0].boxPt.left()), printingtest::pointsToMm(labels[0].boxPt.top()));
        const QPointF centre = crossCentreOnSheetMm(labelMm - QPointF(1.0, 1.0)) - origin;
        const QStringList distances = label.split(u'/');
        EXPECT_NEAR(centre.x(), distances[0].toDouble(), ToleranceMm) << label.toStdString();
        EXPECT_NEAR(centre.y(), distances[1].toDouble(), ToleranceMm) << label.toStdString();

        const std::vector<printingtest::PdfWord> numbers = printingtest::wordsWithText(page, QString::number(k + 1));
        ASSERT_EQ(numbers.size(), 1U) << k + 1;
        const QRectF numberMm(QPointF(printingtest::pointsToMm(numbers[0].boxPt.left()), printingtest::pointsToMm(numbers[0].boxPt.top())),
                              QPointF(printingtest::pointsToMm(numbers[0].boxPt.right()), printingtest::pointsToMm(numbers[0].boxPt.bottom())));
        const QPointF crossOnSheet = origin + QPointF(numbered[k]);
        EXPECT_LE(numberMm.right(), crossOnSheet.x()) << k + 1 << ": left of the cross";
        EXPECT_GE(numberMm.top(), crossOnSheet.y()) << k + 1 << ": below it";
        EXPECT_LT(QLineF(numberMm.topRight(), crossOnSheet).length(), 3.0) << k + 1 << ": beside it";
    }
}

TEST(NumberedCrosses, AreTheGridsCornersAndTheCrossNearestItsCentre)
{
    // A4's printable area: the centre, at 100/140, is on the diagonals, the next nearest is not.
    EXPECT_EQ(printing::numberedCrosses(QSizeF(202.0, 283.0)),
              (std::vector<QPoint>{{20, 20}, {180, 20}, {100, 160}, {20, 260}, {180, 260}}));
    // Letter paper's printable area: the centre (104, 134) nearest the cross at 100/140, off the diagonals.
    EXPECT_EQ(printing::numberedCrosses(QSizeF(208.0, 268.0)),
              (std::vector<QPoint>{{20, 20}, {180, 20}, {100, 140}, {20, 240}, {180, 240}}));
    // A grid of one row: its corners fall together, and every cross is in their line.
    EXPECT_EQ(printing::numberedCrosses(QSizeF(80.0, 40.0)), (std::vector<QPoint>{{20, 20}, {60, 20}, {40, 20}}));
    EXPECT_TRUE(printing::numberedCrosses(QSizeF(30.0, 200.0)).empty());
}

TEST_F(CalibrationSheet, LabelsEveryCrossAndCarriesTheInstruction)
{
    const printingtest::PdfTextPage page = printingtest::readPdfText(sheet_.path());
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("100/100")).size(), 1U);
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("20/260")).size(), 1U);
    // No cross runs off the printable area (202 x 283 mm): none at 200 across or 280 down.
    EXPECT_TRUE(printingtest::wordsWithText(page, QStringLiteral("200/20")).empty());
    EXPECT_TRUE(printingtest::wordsWithText(page, QStringLiteral("20/280")).empty());
    EXPECT_EQ(printingtest::wordsWithText(page, QStringLiteral("Kalibráló")).size(), 1U);
}

} // namespace
