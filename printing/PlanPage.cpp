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

// Each character's box centre, for a text written one character per box.
std::vector<double> boxCentres(const model::Boxes& boxes, model::Align align, double left, const PrintPlan::Text& text)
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
    std::vector<double> centres = model::boxesTaken(model::boxCentresMm(boxes), align, characters);
    for (double& centre : centres)
        centre += left;
    return centres;
}

// Where the field's settings put its text: in boxes, against an edge or centre, within a width.
void placeBySettings(PrintPlan::Text& text, const model::FieldExtras& extras)
{
    if (extras.boxes) {
        text.boxCentres = boxCentres(*extras.boxes, extras.align, text.x, text);
    } else if (extras.align != model::Align::Left && extras.width) {
        text.align = extras.align;
        text.anchorX = text.x + (extras.align == model::Align::Right ? *extras.width : *extras.width / 2.0);
    }
    text.fitWidth = extras.fit;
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
    PrintPlan plan;
    plan.fontSize = requireFontSize(form.font.points, shown(form.font.points));
    plan.fontName = model::trimSpaces(form.font.face);
    plan.orientation = form.landscape() ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait;

    plan.pictureTop = picture.yCorrection.mm() - PictureShiftYMm;
    plan.pictureLeft = picture.xCorrection.mm() - PictureShiftXMm;
    const double width = form.paper.width.mm();
    const double height = form.paper.height.mm();
    plan.pictureWidth = requirePaperSize(width, WidthBox, shown(width));
    plan.pictureHeight = requirePaperSize(height, HeightBox, shown(height));
    plan.picture = picture.picture;

    const std::array<QString, model::layout::kSlots> printed = printedTextsOf(form, moment);
    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        const model::FormField& field = form.field(slot);
        const QString& caption = printed.at(static_cast<std::size_t>(slot));
        if (!field.shown || model::trimSpaces(caption).isEmpty()) {
            continue;
        }
        PrintPlan::Text text;
        text.slot = slot;
        text.caption = caption;
        text.x = model::readoutOf(field.left).mm() - TextShiftMm + form.xCorrection.mm();
        text.y = model::readoutOf(field.top).mm() - TextShiftMm + form.yCorrection.mm();
        text.name = field.name;
        placeBySettings(text, field.extras);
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
