#include "printing/AffineFit.h"

#include <QLocale>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace printing {

namespace {

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

QString shown(double number, int decimals)
{
    return QLocale().toString(number, 'f', decimals);
}

// Sums over the crosses, taken about their centres so that the normal equations stay well conditioned.
struct Moments {
    QPointF sentCentre;
    QPointF landedCentre;
    double xx = 0.0; // of the sent positions
    double xy = 0.0;
    double yy = 0.0;
    QPointF xLanded; // sent x times landed x, and times landed y
    QPointF yLanded;

    explicit Moments(const std::vector<MeasuredCross>& crosses)
    {
        const auto count = static_cast<double>(crosses.size());
        for (const MeasuredCross& cross : crosses) {
            sentCentre += cross.sentMm / count;
            landedCentre += cross.landedMm / count;
        }
        for (const MeasuredCross& cross : crosses) {
            const QPointF sent = cross.sentMm - sentCentre;
            const QPointF landed = cross.landedMm - landedCentre;
            xx += sent.x() * sent.x();
            xy += sent.x() * sent.y();
            yy += sent.y() * sent.y();
            xLanded += sent.x() * landed;
            yLanded += sent.y() * landed;
        }
    }

    // The sent positions' spread across the straight line that fits them best: the root of the smaller
    // eigenvalue of their covariance.
    double thinnestSpread(std::size_t count) const
    {
        const double trace = xx + yy;
        const double determinant = xx * yy - xy * xy;
        const double smaller = (trace - std::sqrt(std::max(0.0, trace * trace - 4.0 * determinant))) / 2.0;
        return std::sqrt(std::max(0.0, smaller) / static_cast<double>(count));
    }
};

QString refusedScale(double percent, const QString& direction)
{
    return QStringLiteral("A mért értékekből %1 irányban %2 %-os lépték jönne ki, ennyit egy nyomtató sem téved "
                          "(legfeljebb %3 % eltérés fogadható el). Valószínűleg elírás van a beírt számok között.")
        .arg(direction, shown(percent, 1), shown(LargestScaleErrorPercent, 0));
}

// The least-squares map of crosses that are spread enough to fix it.
std::optional<QTransform> leastSquares(const std::vector<MeasuredCross>& crosses)
{
    const Moments sums(crosses);
    if (!(sums.thinnestSpread(crosses.size()) >= ThinnestSpreadMm)) {
        return std::nullopt;
    }
    // landed = (a b; c d) * sent + offset, each row solved from the 2 x 2 normal equations.
    const double determinant = sums.xx * sums.yy - sums.xy * sums.xy;
    const double a = (sums.yy * sums.xLanded.x() - sums.xy * sums.yLanded.x()) / determinant;
    const double b = (sums.xx * sums.yLanded.x() - sums.xy * sums.xLanded.x()) / determinant;
    const double c = (sums.yy * sums.xLanded.y() - sums.xy * sums.yLanded.y()) / determinant;
    const double d = (sums.xx * sums.yLanded.y() - sums.xy * sums.xLanded.y()) / determinant;
    return QTransform(a, c, b, d, sums.landedCentre.x() - a * sums.sentCentre.x() - b * sums.sentCentre.y(),
                      sums.landedCentre.y() - c * sums.sentCentre.x() - d * sums.sentCentre.y());
}

struct Residual {
    double mm = 0.0;
    std::size_t at = 0;
};

Residual largestResidual(const QTransform& map, const std::vector<MeasuredCross>& crosses)
{
    Residual largest;
    for (std::size_t k = 0; k < crosses.size(); ++k) {
        const double residual = QLineF(map.map(crosses[k].sentMm), crosses[k].landedMm).length();
        if (residual > largest.mm) {
            largest = {residual, k};
        }
    }
    return largest;
}

// The cross whose leaving out makes the others fit best. A single wrong cross pulls the whole fit, so the
// largest residual need not be its own; without it the others fit as the printer placed them. It takes two
// crosses beyond the fewest for the others to be able to tell.
std::size_t probablyMistyped(const std::vector<MeasuredCross>& crosses, Residual largest)
{
    if (crosses.size() < FewestCrosses + 2) {
        return largest.at;
    }
    std::size_t culprit = largest.at;
    double bestRest = largest.mm;
    for (std::size_t k = 0; k < crosses.size(); ++k) {
        std::vector<MeasuredCross> rest = crosses;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
        if (const std::optional<QTransform> map = leastSquares(rest)) {
            const double restResidual = largestResidual(*map, rest).mm;
            if (restResidual < bestRest) {
                bestRest = restResidual;
                culprit = k;
            }
        }
    }
    return culprit;
}

} // namespace

FitOutcome fitAffine(const std::vector<MeasuredCross>& crosses)
{
    if (crosses.size() < FewestCrosses) {
        return {std::nullopt, QStringLiteral("Legalább %1 kereszt helye kell a számításhoz, most %2 van megadva.")
                                  .arg(FewestCrosses)
                                  .arg(crosses.size())};
    }
    const std::optional<QTransform> map = leastSquares(crosses);
    if (!map) {
        return {std::nullopt, QStringLiteral("A megmért keresztek (majdnem) egy vonalra esnek, így belőlük a lap "
                                             "elfordulása nem számítható ki. Mérjen a lap távoli sarkaiban is.")};
    }
    const double parts[] = {map->m11(), map->m12(), map->m21(), map->m22(), map->dx(), map->dy()};
    if (!std::all_of(std::begin(parts), std::end(parts), [](double part) { return std::isfinite(part); })) {
        return {std::nullopt, QStringLiteral("A beírt számokból nem számítható ki, hova kerül a lap: valószínűleg "
                                             "elírás van közöttük.")};
    }
    AffineFit fit;
    fit.sentToLanded = *map;
    fit.cornerLandsMm = QPointF(map->dx(), map->dy());
    fit.scaleXPercent = std::hypot(map->m11(), map->m12()) * 100.0;
    fit.scaleYPercent = std::hypot(map->m21(), map->m22()) * 100.0;
    fit.rotationDegrees = degrees(std::atan2(map->m12(), map->m11()));
    const double yAxisRotation = degrees(std::atan2(-map->m21(), map->m22()));
    fit.skewDegrees = yAxisRotation - fit.rotationDegrees;

    if (std::abs(fit.scaleXPercent - 100.0) > LargestScaleErrorPercent) {
        return {std::nullopt, refusedScale(fit.scaleXPercent, QStringLiteral("vízszintes"))};
    }
    if (std::abs(fit.scaleYPercent - 100.0) > LargestScaleErrorPercent) {
        return {std::nullopt, refusedScale(fit.scaleYPercent, QStringLiteral("függőleges"))};
    }
    const double steepest = std::max(std::abs(fit.rotationDegrees), std::abs(yAxisRotation));
    if (steepest > LargestRotationDegrees) {
        return {std::nullopt,
                QStringLiteral("A mért értékekből a lap %1°-os elfordulása jönne ki, ennyire egy nyomtató sem "
                               "fordítja el a lapot (legfeljebb %2° fogadható el). Valószínűleg elírás van a beírt "
                               "számok között.")
                    .arg(shown(steepest, 1), shown(LargestRotationDegrees, 0))};
    }

    const Residual largest = largestResidual(*map, crosses);
    fit.largestResidualMm = largest.mm;
    fit.worstCross = fit.probablyMistyped() ? probablyMistyped(crosses, largest) : largest.at;
    return {fit, QString()};
}

} // namespace printing
