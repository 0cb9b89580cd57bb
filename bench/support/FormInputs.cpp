/*
 * Builds the print inputs the print benchmarks share: a fixed font name and size, every correction
 * "0", a 210 by 296 page with the logo ticked, the given picture, and one field for each slot.
 */
#include "bench/support/FormInputs.h"

namespace benchsupport {

printing::PrintInputs formWithPicture(const toolkit::Picture& picture)
{
    printing::PrintInputs inputs;
    inputs.betuTipus = QStringLiteral("Times New Roman");
    inputs.betuMeret = QStringLiteral("12");
    inputs.xKorrekcio = inputs.yKorrekcio = inputs.xKepKorrekcio = inputs.yKepKorrekcio = QStringLiteral("0");
    inputs.szeles = QStringLiteral("210");
    inputs.magas = QStringLiteral("296");
    inputs.logo = true;
    inputs.picture = picture;
    // Slots 0 to 23 go at left "30,0" and the rest at "120,0"; tops step 10 from 20 and wrap every
    // 24 slots, so slot 25 gets top "30,0". Only slots below 30 are marked shown.
    for (int slot = 0; slot < printing::FieldSlotCount; ++slot) {
        const QString top = QStringLiteral("%1,0").arg(20 + (slot % 24) * 10);
        inputs.fields.push_back({slot, QStringLiteral("Mező %1 szövege").arg(slot + 1), slot < 30,
                                 slot < 24 ? QStringLiteral("30,0") : QStringLiteral("120,0"), top});
    }
    return inputs;
}

} // namespace benchsupport
