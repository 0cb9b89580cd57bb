#include "toolkit/printer/SheetImage.h"

#include <cmath>

namespace toolkit {

namespace {
constexpr double PointsPerInch = 72.0;
constexpr double MetresPerInch = 0.0254;
} // namespace

QImage renderSheet(const QPageLayout& sheet, int dotsPerInch, const DrawPage& drawPage)
{
    // Qt's print engines keep the paper and the printable area in whole points; the image does the
    // same, so the page lands exactly where the printer puts it.
    const double pixelsPerPoint = dotsPerInch / PointsPerInch;
    const QSizeF paperPoints = sheet.fullRectPoints().size();
    const QPointF printableCorner = QRectF(sheet.paintRectPoints()).topLeft();
    QImage image(static_cast<int>(std::lround(paperPoints.width() * pixelsPerPoint)),
                 static_cast<int>(std::lround(paperPoints.height() * pixelsPerPoint)), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    Printer printer(image, printableCorner * pixelsPerPoint);
    drawPage(printer);
    return image;
}

} // namespace toolkit
