/*
 * Fills a model::Form directly with the same layout the print inputs use: slots 0 to 23 at 30 mm,
 * the rest at 120 mm, tops every 10 mm from 20 mm wrapping after 24 slots, and only slots below 30
 * shown.
 */
#include "bench/support/FormToPrint.h"

namespace benchsupport {

FormToPrint formWithPicture(const toolkit::Picture& picture)
{
    FormToPrint filled;
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        model::FormField& field = filled.form.field(slot);
        const double leftMm = slot < 24 ? 30.0 : 120.0;
        const double topMm = 20.0 + (slot % 24) * 10.0;
        field.text = QStringLiteral("Mező %1 szövege").arg(slot + 1);
        field.shown = slot < 30;
        // Millimetres are multiplied by model::MmTwip and narrowed to float before
        // Twips::fromScreen takes them.
        field.left = model::Twips::fromScreen(static_cast<float>(leftMm * model::MmTwip));
        field.top = model::Twips::fromScreen(static_cast<float>(topMm * model::MmTwip));
    }
    filled.picture.picture = picture;
    return filled;
}

} // namespace benchsupport
