/*
 * Points the program's printer at the sheet's queue target named by Queue for each test, and
 * writes that queue's profile into the profiles file. The profile comes either from given crosses
 * or from mapping each sheet cross through a transform such as printerMap.
 */
#include "tests/editor/ProfileWindow.h"

#include "printing/PrinterProfilesFile.h"
#include "toolkit/printer/DefaultPrinter.h"

namespace editortest {

void ProfileWindowFixture::SetUp()
{
    PrintWindowFixture::SetUp();
    previousTarget_ = toolkit::setPrinterTarget(sheet_.queueTarget(Queue));
}

void ProfileWindowFixture::TearDown()
{
    toolkit::setPrinterTarget(std::move(previousTarget_));
    toolkit::printer().setPaper(std::nullopt);
    PrintWindowFixture::TearDown();
}

QTransform ProfileWindowFixture::printerMap() const
{
    const QPointF origin = sheet_.printableOriginMm();
    // Applied in order: y is stretched by 1.004, the point is turned by 0.2°, and it is moved to
    // the printable origin plus 1.7 / −0.8 mm. With an origin of 5/8 mm, the 20/20 cross lands
    // near 26.63/27.35.
    return QTransform::fromScale(1.0, 1.004) * QTransform().rotate(0.2)
           * QTransform::fromTranslate(origin.x() + 1.7, origin.y() - 0.8);
}

void ProfileWindowFixture::storeProfile(const QTransform& map) const
{
    std::vector<printing::MeasuredCross> crosses;
    for (const QPointF& sent : SheetCrosses) {
        // Each cross pairs where it was sent with where the map lands it.
        crosses.push_back({sent, map.map(sent)});
    }
    storeProfile(crosses);
}

void ProfileWindowFixture::storeProfile(const std::vector<printing::MeasuredCross>& crosses) const
{
    printing::PrinterProfilesFile file;
    file.setProfile({Queue, crosses});
    file.write();
}

} // namespace editortest
