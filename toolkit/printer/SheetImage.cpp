#include "toolkit/printer/SheetImage.h"

#include <cmath>

namespace toolkit {

namespace {
constexpr double MmPerInch = 25.4;
}

QImage renderSheet(const QPageLayout& sheet, int dotsPerInch, const DrawPage& drawPage)
{
    const double pixelsPerMm = dotsPerInch / MmPerInch;
    const QRectF paperMm = sheet.fullRect(QPageLayout::Millimeter);
    const QRectF printableMm = sheet.paintRect(QPageLayout::Millimeter);
    QImage image(static_cast<int>(std::lround(paperMm.width() * pixelsPerMm)),
                 static_cast<int>(std::lround(paperMm.height() * pixelsPerMm)), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerMm * 1000.0));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    Printer printer(image, printableMm.topLeft() * pixelsPerMm);
    drawPage(printer);
    return image;
}

} // namespace toolkit
