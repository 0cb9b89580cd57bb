/*
 * Rounds absolute millimetres to whole tenths, halves away from zero, and restores the sign only
 * when the result is nonzero, so -0.04 gives zero.
 */
#include "model/Readout.h"

#include <QtGlobal>

#include <cmath>

namespace model {

QString formatReadout(double millimetres, const QLocale& locale)
{
    Q_ASSERT(std::isfinite(millimetres));
    const double tenths = std::round(std::abs(millimetres) * 10.0);
    const double whole = std::floor(tenths / 10.0);
    // Splits tenths into whole part and last digit: 28.78 -> 288 tenths -> whole 28, digit 8.
    const int lastDigit = static_cast<int>(tenths - whole * 10.0);

    QString text;
    if (millimetres < 0 && tenths > 0)
        text += u'-';
    if (whole > 0)
        text += QString::number(whole, 'f', 0);
    text += locale.decimalPoint();
    text += QString::number(lastDigit);
    return text;
}

Millimetres readoutOf(Twips position)
{
    const double millimetres = position.onPaper().mm();
    const double tenths = std::round(std::abs(millimetres) * 10.0);
    const double shown = tenths / 10.0;
    return Millimetres::of(millimetres < 0 && tenths > 0 ? -shown : shown);
}

} // namespace model
