#pragma once

#include <QString>

namespace printing {

// How messages name the paper-size boxes, whose sizes the picture prints at.
inline const QString WidthBox = QStringLiteral("A „Szélesség” mező");
inline const QString HeightBox = QStringLiteral("A „Magasság” mező");

// The numbers a page cannot do without. Each rule throws toolkit::Error, in Hungarian, naming the box and
// `shown` (the text the number was read from), when the number breaks it; the print then stops before
// any job starts.

// A font size the printer can take: above 0, and finite in single precision.
bool printableFontSize(double points);
float requireFontSize(double points, const QString& shown);

// No sheet is larger than this; a size beyond it ("1e308") would reach the printer as an endless page.
inline constexpr double LargestPaperMm = 5000.0;

// A paper size: above 0 and at most LargestPaperMm.
bool printablePaperSize(double millimetres);
double requirePaperSize(double millimetres, const QString& whatIsIt, const QString& shown);

// How a refused print's message ends.
inline const QString NotPrinted = QStringLiteral("A nyomtatás elmaradt.");
// A refused print's message: the reason, then NotPrinted.
QString printRefused(const QString& reason);

} // namespace printing
