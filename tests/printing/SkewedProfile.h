#pragma once

#include <QPointF>
#include <QString>
#include <QTransform>

namespace printingtest {

// Stores in the user's profiles file a profile for `queue` whose crosses say that the printer puts the page
// 1.7 mm right of and 0.8 mm above its stated printable area (whose corner lies `printableCornerMm` from the
// paper's), 0.4 % long and turned by 0.2 degrees. Returns that map, from where the printer is sent a point
// (mm from the printable corner) to where it lands (mm from the paper's corner).
QTransform storeSkewedProfile(const QString& queue, QPointF printableCornerMm);

} // namespace printingtest
