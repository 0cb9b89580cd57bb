/*
 * Paints a scan-like page that is the same on every call: off-white paper with random grain in
 * each pixel, then 60 red-outlined boxes with captions, drawn in a 4960-pixel-wide layout and
 * scaled to the image's width.
 */
#include "bench/support/FormScan.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>

namespace benchsupport {

namespace {

// The form is laid out in the pixels of a 600-dpi scan and scaled to the picture's width.
constexpr double LayoutWidth = 4960.0;

} // namespace

QImage formScan(QSize size)
{
    QImage scan(size, QImage::Format_RGB32);
    // The fixed seed gives the same grain sequence each time, so equal sizes give equal pixels.
    QRandomGenerator random(600);
    for (int y = 0; y < scan.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x) {
            // Grain runs from 0 to 11, so paper pixels lie between (240,238,228) and
            // (251,249,239).
            const int grain = static_cast<int>(random.bounded(12U));
            line[x] = qRgb(240 + grain, 238 + grain, 228 + grain);
        }
    }
    QPainter painter(&scan);
    // For a 2480-pixel width the scale is 0.5, so a box drawn 4360 wide comes out 2180 pixels
    // wide.
    const double scale = size.width() / LayoutWidth;
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(200, 50, 40), 6));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    painter.setFont(font);
    for (int row = 0; row < 60; ++row) {
        const int y = 400 + row * 105;
        painter.drawRect(300, y, 4360, 90);
        painter.drawText(330, y + 65, QStringLiteral("Rovat %1 – befizető neve, címe, összeg forintban").arg(row + 1));
    }
    return scan;
}

} // namespace benchsupport
