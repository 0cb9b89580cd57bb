#include "printing/PageRules.h"

#include "toolkit/events/Error.h"

#include <cmath>

namespace printing {

QString printRefused(const QString& reason)
{
    return QStringLiteral("%1. %2").arg(reason, NotPrinted);
}

float requireFontSize(double points, const QString& shown)
{
    const auto single = static_cast<float>(points);
    if (!(single > 0.0F) || !std::isfinite(single)) {
        throw toolkit::Error(printRefused(QStringLiteral("A betűméret nem nyomtatható: „%1”").arg(shown)));
    }
    return single;
}

double requirePaperSize(double millimetres, const QString& whatIsIt, const QString& shown)
{
    if (!(millimetres > 0.0) || millimetres > LargestPaperMm) {
        throw toolkit::Error(printRefused(
            QStringLiteral("%1 értéke 0-nál nagyobb és legfeljebb 5000 mm lehet: „%2”").arg(whatIsIt, shown)));
    }
    return millimetres;
}

} // namespace printing
