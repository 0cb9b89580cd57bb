#include "printing/PlanPage.h"

#include "model/BoxCells.h"
#include "model/Error.h"
#include "model/PrintedTexts.h"
#include "model/Readout.h"
#include "model/Trim.h"
#include "printing/FieldFault.h"
#include "printing/PageRules.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"

#include <QLocale>

#include <algorithm>

namespace printing {

namespace {

// The picture's fixed shifts between the screen layout and the sheet, subtracted from its corner.
constexpr double PictureShiftXMm = 7.0;
constexpr double PictureShiftYMm = 4.0;

QString shown(double number)
{
    return QLocale().toString(number, 'g', QLocale::FloatingPointShortest);
}

// Each character's box centre, for a text written one character per box: `centres` are every box's, from
// the field's place at `left`.
std::vector<double> boxCentres(const model::Boxes& boxes, const std::vector<double>& centres, model::Align align,
                               double left, const PrintPlan::Text& text)
{
    const auto characters = static_cast<int>(text.caption.size());
    if (characters > boxes.count) {
        throw FieldFault(QStringLiteral("A(z) %1 szövege %2 karakter, de csak %3 doboz van rá: „%4”.")
                             .arg(text.title())
                             .arg(characters)
                             .arg(boxes.count)
                             .arg(text.caption),
                         text.slot);
    }
    std::vector<double> taken = model::boxesTaken(centres, align, characters);
    for (double& centre : taken)
        centre += left;
    return taken;
}

// A text of spaces, tabs and line breaks alone (field 24 holding only empty lines) draws no ink.
bool drawsInk(const PrintPlan::Text& text)
{
    return std::any_of(text.caption.cbegin(), text.caption.cend(), [](QChar c) { return !c.isSpace(); });
}

// The texts as the fields' kinds make them; a kind that cannot make its text stops the print.
std::array<QString, model::layout::kSlots> printedTextsOf(const model::Form& form, const model::PrintMoment& moment)
{
    try {
        return model::printedTexts(form, moment);
    } catch (const model::FieldError& error) {
        throw FieldFault(error.message(), error.slot());
    }
}

} // namespace

PrintPlan planPage(const model::Form& form, const PictureOnPage& picture, const model::PrintMoment& moment)
{
    return PagePlanner(form, picture).plan(form, moment);
}

PagePlanner::PagePlanner(const model::Form& form, const PictureOnPage& picture)
{
    // The numbers are written out for a message only when one cannot print.
    if (!printableFontSize(form.font.points))
        requireFontSize(form.font.points, shown(form.font.points));
    page_.fontSize = static_cast<float>(form.font.points);
    page_.fontName = model::trimSpaces(form.font.face);
    page_.orientation = form.landscape() ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait;

    page_.pictureTop = picture.yCorrection.mm() - PictureShiftYMm;
    page_.pictureLeft = picture.xCorrection.mm() - PictureShiftXMm;
    const double width = form.paper.width.mm();
    const double height = form.paper.height.mm();
    if (!printablePaperSize(width))
        requirePaperSize(width, WidthBox, shown(width));
    if (!printablePaperSize(height))
        requirePaperSize(height, HeightBox, shown(height));
    page_.pictureWidth = width;
    page_.pictureHeight = height;
    page_.picture = picture.picture;

    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        const model::FormField& field = form.field(slot);
        FieldPlace& place = fields_.at(static_cast<std::size_t>(slot));
        place.shown = field.shown;
        shownFields_ += field.shown ? 1U : 0U;
        place.x = model::readoutOf(field.left).mm() - TextShiftMm + form.xCorrection.mm();
        place.y = model::readoutOf(field.top).mm() - TextShiftMm + form.yCorrection.mm();
        place.name = field.name;
        place.boxes = field.extras.boxes;
        if (place.boxes)
            place.boxCentres = model::boxCentresMm(*place.boxes);
        place.align = field.extras.align;
        place.width = field.extras.width;
        place.fit = field.extras.fit;
    }
}

PrintPlan PagePlanner::plan(const model::Form& filled, const model::PrintMoment& moment) const
{
    PrintPlan plan = page_;
    const std::array<QString, model::layout::kSlots> printed = printedTextsOf(filled, moment);
    plan.texts.reserve(shownFields_);
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        const FieldPlace& place = fields_.at(static_cast<std::size_t>(slot));
        const QString& caption = printed.at(static_cast<std::size_t>(slot));
        if (!place.shown || model::trimSpacesView(caption).isEmpty()) {
            continue;
        }
        PrintPlan::Text text;
        text.slot = slot;
        text.caption = caption;
        text.x = place.x;
        text.y = place.y;
        text.name = place.name;
        // Where the field's settings put its text: in boxes, against an edge or centre, within a width.
        if (place.boxes) {
            text.boxCentres = boxCentres(*place.boxes, place.boxCentres, place.align, text.x, text);
        } else if (place.align != model::Align::Left && place.width) {
            text.align = place.align;
            text.anchorX = text.x + (place.align == model::Align::Right ? *place.width : *place.width / 2.0);
        }
        text.fitWidth = place.fit;
        plan.texts.push_back(std::move(text));
    }

    // A job that would draw nothing is not sent: no blank sheet comes out.
    if (plan.picture.isEmpty() && std::none_of(plan.texts.cbegin(), plan.texts.cend(), drawsInk)) {
        throw toolkit::Error(QStringLiteral("Nincs mit nyomtatni: egyik mezőben sincs szöveg, és kép sem kerül a lapra."),
                             toolkit::Error::Kind::Notice);
    }
    return plan;
}

Readouts readoutsOverPicture(model::Millimetres x, model::Millimetres y)
{
    return {model::Millimetres::of(x.mm() - PictureShiftXMm + TextShiftMm),
            model::Millimetres::of(y.mm() - PictureShiftYMm + TextShiftMm)};
}

} // namespace printing
