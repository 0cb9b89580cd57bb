/*
 * Checks the font size and paper sizes a page needs, and throws toolkit::Error with a message
 * ending in NotPrinted when one fails.
 */
#include "printing/PageRules.h"

#include "toolkit/events/Error.h"

#include <cmath>

namespace printing {

QString printRefused(const QString& reason)
{
    return QStringLiteral("%1. %2").arg(reason, NotPrinted);
}

bool printableFontSize(double points)
{
    // The check is made after narrowing to float, so a double such as 1e300, which becomes
    // infinity in single precision, is refused.
    const auto single = static_cast<float>(points);
    return single > 0.0F && std::isfinite(single);
}

float requireFontSize(double points, const QString& shown)
{
    const auto single = static_cast<float>(points);
    if (!printableFontSize(points)) {
        throw toolkit::Error(printRefused(QStringLiteral("A betűméret nem nyomtatható: „%1”").arg(shown)));
    }
    return single;
}

bool printablePaperSize(double millimetres)
{
    // A NaN fails both comparisons, so it is refused as well.
    return millimetres > 0.0 && millimetres <= LargestPaperMm;
}

double requirePaperSize(double millimetres, const QString& whatIsIt, const QString& shown)
{
    if (!printablePaperSize(millimetres)) {
        throw toolkit::Error(printRefused(
            QStringLiteral("%1 értéke 0-nál nagyobb és legfeljebb 5000 mm lehet: „%2”").arg(whatIsIt, shown)));
    }
    return millimetres;
}

} // namespace printing
