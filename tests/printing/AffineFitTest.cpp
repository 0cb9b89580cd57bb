// The fit of a printer profile: crosses measured on a calibration sheet give back the map that moved them,
// noisy measurements give the least-squares map, and what no printer does is refused with the reason.
#include "printing/AffineFit.h"

#include "tests/support/CaseName.h"

#include <QLineF>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace {

using printing::AffineFit;
using printing::MeasuredCross;
using printing::fitAffine;

// The numbered crosses of an A4 printer's sheet, as it sends them.
const std::vector<QPointF> SheetCrosses = {{20, 20}, {180, 20}, {100, 160}, {20, 260}, {180, 260}};
// The corners of an A4 page, where a map that is off shows most.
const QPointF PageCorners[] = {{0, 0}, {210, 0}, {0, 297}, {210, 297}};
// A printable area's corner on the paper, as a printer states its margins.
const QPointF Margin(4.2, 4.2);

std::vector<MeasuredCross> landedThrough(const QTransform& map, const std::vector<QPointF>& sent = SheetCrosses)
{
    std::vector<MeasuredCross> crosses;
    for (const QPointF& cross : sent) {
        crosses.push_back({cross, map.map(cross)});
    }
    return crosses;
}

AffineFit fitted(const std::vector<MeasuredCross>& crosses)
{
    const printing::FitOutcome outcome = fitAffine(crosses);
    EXPECT_TRUE(outcome.fit) << outcome.refusal.toStdString();
    return outcome.fit.value_or(AffineFit{});
}

struct KnownMapCase {
    const char* name;
    QPointF offsetMm; // beyond the margin
    double yScale;
    double rotationDegrees;
};

class KnownMap : public ::testing::TestWithParam<KnownMapCase> {};

// Exact measurements: the map comes back to a hundredth of a millimetre at the page's corners, and reads
// as the offset, scale and rotation that made it.
TEST_P(KnownMap, ComesBackAtThePageCorners)
{
    const KnownMapCase& c = GetParam();
    const QTransform map = QTransform::fromScale(1.0, c.yScale) * QTransform().rotate(c.rotationDegrees)
                           * QTransform::fromTranslate(Margin.x() + c.offsetMm.x(), Margin.y() + c.offsetMm.y());
    const AffineFit fit = fitted(landedThrough(map));

    for (const QPointF& corner : PageCorners) {
        EXPECT_LT(QLineF(fit.sentToLanded.map(corner), map.map(corner)).length(), 0.01) << corner.x() << ", " << corner.y();
    }
    EXPECT_NEAR(fit.cornerLandsMm.x(), Margin.x() + c.offsetMm.x(), 1e-6);
    EXPECT_NEAR(fit.cornerLandsMm.y(), Margin.y() + c.offsetMm.y(), 1e-6);
    EXPECT_NEAR(fit.scaleXPercent, 100.0, 1e-6);
    EXPECT_NEAR(fit.scaleYPercent, c.yScale * 100.0, 1e-6);
    EXPECT_NEAR(fit.rotationDegrees, c.rotationDegrees, 1e-6);
    EXPECT_NEAR(fit.skewDegrees, 0.0, 1e-6);
    EXPECT_LT(fit.largestResidualMm, 1e-6);
    EXPECT_FALSE(fit.probablyMistyped());
}

INSTANTIATE_TEST_SUITE_P(Table, KnownMap,
                         ::testing::Values(KnownMapCase{"PureOffset", {1.7, -0.8}, 1.0, 0.0},
                                           KnownMapCase{"OffsetAndYScale", {1.7, -0.8}, 1.004, 0.0},
                                           KnownMapCase{"Rotation", {0.0, 0.0}, 1.0, 0.2},
                                           KnownMapCase{"RotationTheOtherWay", {0.0, 0.0}, 1.0, -0.2},
                                           KnownMapCase{"AllTogether", {1.7, -0.8}, 1.004, 0.2}),
                         testsupport::CaseName());

// The skew a feed that pulls one side more puts in: the y axis leans while the x axis stays.
TEST(Fit, TellsASkewApartFromARotation)
{
    const QTransform sheared(1.0, 0.0, 0.005, 1.0, 5.0, 4.0);
    const AffineFit fit = fitted(landedThrough(sheared));
    EXPECT_NEAR(fit.rotationDegrees, 0.0, 1e-6);
    EXPECT_NEAR(fit.skewDegrees, -0.2865, 1e-3); // atan(0.005), the y axis leaning to the right
}

// Measurements a few tenths off: the fit is the least-squares one, so each coordinate's residuals sum to
// nothing and are uncorrelated with where the crosses were sent.
TEST(Fit, OfNoisyMeasurementsIsTheLeastSquaresMap)
{
    const QTransform map = QTransform().rotate(0.15) * QTransform::fromTranslate(5.9, 3.6);
    std::vector<MeasuredCross> crosses = landedThrough(map);
    const QPointF noise[] = {{0.2, -0.1}, {-0.15, 0.25}, {0.05, 0.1}, {-0.3, -0.2}, {0.1, 0.3}};
    for (std::size_t k = 0; k < crosses.size(); ++k) {
        crosses[k].landedMm += noise[k];
    }
    const AffineFit fit = fitted(crosses);

    QPointF sum;
    QPointF timesX;
    QPointF timesY;
    for (const MeasuredCross& cross : crosses) {
        const QPointF residual = cross.landedMm - fit.sentToLanded.map(cross.sentMm);
        sum += residual;
        timesX += residual * cross.sentMm.x();
        timesY += residual * cross.sentMm.y();
    }
    for (const QPointF& condition : {sum, timesX, timesY}) {
        EXPECT_NEAR(condition.x(), 0.0, 1e-8);
        EXPECT_NEAR(condition.y(), 0.0, 1e-8);
    }
    // Close to the map the noise was put on, but not it.
    EXPECT_LT(QLineF(fit.sentToLanded.map(QPointF(210, 297)), map.map(QPointF(210, 297))).length(), 0.5);
    EXPECT_GT(fit.largestResidualMm, 0.05);
    EXPECT_FALSE(fit.probablyMistyped());
}

// Whichever cross was mistyped is named, although a wrong corner pulls the fit so that the opposite corner
// misses by as much.
TEST(Fit, NamesTheCrossThatWasProbablyMistyped)
{
    for (std::size_t wrong = 0; wrong < SheetCrosses.size(); ++wrong) {
        std::vector<MeasuredCross> crosses = landedThrough(QTransform().rotate(0.1) * QTransform::fromTranslate(5.0, 4.0));
        crosses[wrong].landedMm += QPointF(0.3, 2.0); // 266 typed for 264
        const AffineFit fit = fitted(crosses);
        EXPECT_TRUE(fit.probablyMistyped()) << wrong;
        EXPECT_EQ(fit.worstCross, wrong);
        EXPECT_GT(fit.largestResidualMm, printing::MistypedResidualMm) << wrong;
    }
}

struct FitRefusedCase {
    const char* name;
    std::function<std::vector<MeasuredCross>()> crosses;
    const char* mentions;
};

class FitRefused : public ::testing::TestWithParam<FitRefusedCase> {};

TEST_P(FitRefused, SaysWhy)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    const printing::FitOutcome outcome = fitAffine(GetParam().crosses());
    QLocale::setDefault(previous);
    EXPECT_FALSE(outcome.fit);
    EXPECT_TRUE(outcome.refusal.contains(QString::fromUtf8(GetParam().mentions))) << outcome.refusal.toStdString();
}

const QTransform Offset = QTransform::fromTranslate(5.0, 4.0);

INSTANTIATE_TEST_SUITE_P(
    Table, FitRefused,
    ::testing::Values(
        FitRefusedCase{"NoCross", [] { return std::vector<MeasuredCross>{}; }, "most 0 van megadva"},
        FitRefusedCase{"TwoCrosses", [] { return landedThrough(Offset, {{20, 20}, {180, 260}}); }, "most 2 van megadva"},
        FitRefusedCase{"ThreeInALine", [] { return landedThrough(Offset, {{20, 20}, {100, 140}, {180, 260}}); },
                    "egy vonalra esnek"},
        FitRefusedCase{"AlmostInALine", [] { return landedThrough(Offset, {{20, 20}, {100, 20}, {180, 40}, {20, 20}}); },
                    "egy vonalra esnek"},
        FitRefusedCase{"ScaleOffBySixPercentAcross", [] { return landedThrough(QTransform::fromScale(1.06, 1.0) * Offset); },
                    "vízszintes irányban 106,0 %-os lépték"},
        FitRefusedCase{"ScaleOffBySixPercentDown", [] { return landedThrough(QTransform::fromScale(1.0, 0.94) * Offset); },
                    "függőleges irányban 94,0 %-os lépték"},
        FitRefusedCase{"TurnedByFourDegrees", [] { return landedThrough(QTransform().rotate(4.0) * Offset); },
                    "4,0°-os elfordulása"},
        FitRefusedCase{"SkewedByFourDegrees", [] { return landedThrough(QTransform(1.0, 0.0, 0.07, 1.0, 5.0, 4.0)); },
                    "4,0°-os elfordulása"},
        FitRefusedCase{"NumbersBeyondReckoning",
                       [] { return landedThrough(QTransform::fromScale(1e306, 1e306)); }, "nem számítható ki, hova kerül"},
        FitRefusedCase{"MirroredAcross", [] { return landedThrough(QTransform::fromScale(-1.0, 1.0) * Offset); },
                    "180,0°-os elfordulása"}),
    testsupport::CaseName());

} // namespace
