/*
 * Builds a map that first stretches the vertical by 0.4 %, then turns by 0.2 degrees, then shifts
 * off the printable corner. It records where five points spread over the page land under that map
 * as the crosses of the queue's profile, writes the profiles file, and returns the map.
 */
#include "tests/printing/SkewedProfile.h"

#include "printing/PrinterProfilesFile.h"

namespace printingtest {

QTransform storeSkewedProfile(const QString& queue, QPointF printableCornerMm)
{
    const QTransform printerMap = QTransform::fromScale(1.0, 1.004) * QTransform().rotate(0.2)
                                  * QTransform::fromTranslate(printableCornerMm.x() + 1.7, printableCornerMm.y() - 0.8);
    printing::PrinterProfile profile{queue, {}};
    for (const QPointF sent : {QPointF(20, 20), QPointF(180, 20), QPointF(100, 160), QPointF(20, 260), QPointF(180, 260)})
        profile.crosses.push_back({sent, printerMap.map(sent)});
    printing::PrinterProfilesFile file;
    file.setProfile(profile);
    file.write();
    return printerMap;
}

} // namespace printingtest
