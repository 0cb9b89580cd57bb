#include "printing/LayOutPage.h"

#include "printing/MultiLineField.h"
#include "model/Form.h"

namespace printing {

void layOutPage(toolkit::Printer& printer, const PrintPlan& plan)
{
    printer.setScaleMode(toolkit::vbMillimeters);
    printer.setFontSize(plan.fontSize);
    printer.setFontName(plan.fontName);
    printer.setOrientation(plan.orientation);
    if (!plan.picture.isEmpty()) {
        printer.PaintPicture(plan.picture, static_cast<float>(plan.pictureLeft), static_cast<float>(plan.pictureTop),
                             static_cast<float>(plan.pictureWidth), static_cast<float>(plan.pictureHeight));
    }
    printer.setTextBackground(toolkit::TextBackground::Transparent);

    for (const PrintPlan::Text& text : plan.texts) {
        const auto x = static_cast<float>(text.x);
        printer.setCurrentX(x);
        printer.setCurrentY(static_cast<float>(text.y));
        if (text.slot == model::Form::MultiLineSlot) {
            // Each Print ends one line lower; every line starts again at the field's x.
            for (const QString& line : multiLineFieldLines(text.caption)) {
                printer.setCurrentX(x);
                printer.Print(line);
            }
        } else {
            printer.Print(text.caption);
        }
    }
    printer.EndDoc();
}

} // namespace printing
