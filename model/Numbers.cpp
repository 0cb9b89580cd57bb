/*
 * Rounds doubles half-to-even and range-checks them into 16-bit fields, throwing model::Error
 * rather than wrapping.
 */
#include "model/Numbers.h"

#include "model/Error.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace model {

double roundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    // On an exact half, value / 2 ends in .25 or .75, so rounding it and doubling lands on the
    // even neighbour: 2.5 -> round(1.25) = 1 -> 2.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

std::int16_t int16FromNumber(double value, QStringView fieldName)
{
    const double rounded = roundHalfEven(value);
    constexpr double kMin = std::numeric_limits<std::int16_t>::min();
    constexpr double kMax = std::numeric_limits<std::int16_t>::max();
    // The in-range test is negated so that NaN, whose comparisons are all false, also throws.
    if (!(rounded >= kMin && rounded <= kMax))
        throw Error(QStringLiteral("A(z) %1 értéke (%2) nem tárolható: -32768 és 32767 között kell lennie.")
                        .arg(fieldName, QString::number(value, 'g', QLocale::FloatingPointShortest)));
    return static_cast<std::int16_t>(rounded);
}

QString decimalText(int value)
{
    return QString::number(value);
}

} // namespace model
