#include "printing/PlanPage.h"

#include "model/Readout.h"
#include "model/Trim.h"
#include "printing/PageRules.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"

#include <QLocale>

#include <algorithm>

namespace printing {

namespace {

// Fixed shifts between the screen layout and the sheet, subtracted from the positions.
constexpr double TextShiftMm = 6.0;
constexpr double PictureShiftXMm = 7.0;
constexpr double PictureShiftYMm = 4.0;

QString shown(double number)
{
    return QLocale().toString(number, 'g', QLocale::FloatingPointShortest);
}

bool hasTextToPrint(const model::FormField& field)
{
    return field.shown && !model::trimSpaces(field.text).isEmpty();
}

// A text of spaces, tabs and line breaks alone (field 24 holding only empty lines) draws no ink.
bool drawsInk(const PrintPlan::Text& text)
{
    return std::any_of(text.caption.cbegin(), text.caption.cend(), [](QChar c) { return !c.isSpace(); });
}

} // namespace

PrintPlan planPage(const model::Form& form, const PictureOnPage& picture)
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

    for (int slot = 0; slot < model::Form::SlotCount; ++slot) {
        const model::FormField& field = form.field(slot);
        if (!hasTextToPrint(field)) {
            continue;
        }
        plan.texts.push_back({slot, field.text,
                              model::readoutOf(field.left).mm() - TextShiftMm + form.xCorrection.mm(),
                              model::readoutOf(field.top).mm() - TextShiftMm + form.yCorrection.mm()});
    }

    // A job that would draw nothing is not sent: no blank sheet comes out.
    if (plan.picture.isEmpty() && std::none_of(plan.texts.cbegin(), plan.texts.cend(), drawsInk)) {
        throw toolkit::Error(QStringLiteral("Nincs mit nyomtatni: egyik mezőben sincs szöveg, és kép sem kerül a lapra."),
                             toolkit::Error::Kind::Notice);
    }
    return plan;
}

} // namespace printing
