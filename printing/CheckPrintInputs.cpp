#include "printing/CheckPrintInputs.h"

#include "model/NumberReading.h"
#include "model/Trim.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

// Fixed shifts between the screen layout and the sheet, subtracted from the positions.
constexpr double TextShiftMm = 6.0;
constexpr double PictureShiftXMm = 7.0;
constexpr double PictureShiftYMm = 4.0;

double requireLocaleNumber(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    const std::optional<double> number = model::localeNumber(text, locale);
    if (!number) {
        throw toolkit::Error(QStringLiteral("%1 nem szám: „%2”. A nyomtatás elmaradt.").arg(whatIsIt, text));
    }
    return *number;
}

float requireFontSize(const QString& text)
{
    const auto points = static_cast<float>(model::plainNumber(text));
    if (!(points > 0.0F) || !std::isfinite(points)) {
        throw toolkit::Error(QStringLiteral("A betűméret nem nyomtatható: „%1”. A nyomtatás elmaradt.").arg(text));
    }
    return points;
}

bool hasTextToPrint(const PrintInputs::Field& field)
{
    return field.visible && !model::trimSpaces(field.caption).isEmpty();
}

// A text of spaces, tabs and line breaks alone (field 24 holding only empty lines) draws no ink.
bool drawsInk(const PrintPlan::Text& text)
{
    return std::any_of(text.caption.cbegin(), text.caption.cend(), [](QChar c) { return !c.isSpace(); });
}

} // namespace

PrintPlan checkPrintInputs(const PrintInputs& inputs, const QLocale& locale)
{
    PrintPlan plan;
    plan.fontSize = requireFontSize(inputs.betuMeret);
    plan.fontName = model::trimSpaces(inputs.betuTipus);
    plan.orientation = inputs.landscape ? toolkit::vbPRORLandscape : toolkit::vbPRORPortrait;

    // Read in this order on every print, also when the picture is not printed.
    plan.pictureTop = model::plainNumber(inputs.yKepKorrekcio) - PictureShiftYMm;
    plan.pictureLeft = model::plainNumber(inputs.xKepKorrekcio) - PictureShiftXMm;
    plan.pictureWidth = requireLocaleNumber(inputs.szeles, locale, QStringLiteral("A „Szélesség” mező"));
    plan.pictureHeight = requireLocaleNumber(inputs.magas, locale, QStringLiteral("A „Magasság” mező"));
    if (inputs.logo) {
        plan.picture = inputs.picture;
    }

    std::vector<PrintInputs::Field> fields = inputs.fields;
    std::stable_sort(fields.begin(), fields.end(),
                     [](const PrintInputs::Field& a, const PrintInputs::Field& b) { return a.slot < b.slot; });
    for (const PrintInputs::Field& field : fields) {
        if (!hasTextToPrint(field)) {
            continue;
        }
        const QString fieldName = QStringLiteral("A(z) %1. mező").arg(field.slot + 1);
        const double bal = requireLocaleNumber(field.bal, locale, fieldName + QStringLiteral(" bal széle"));
        const double top = requireLocaleNumber(field.top, locale, fieldName + QStringLiteral(" teteje"));
        plan.texts.push_back({field.slot, field.caption, bal - TextShiftMm + model::plainNumber(inputs.xKorrekcio),
                              top - TextShiftMm + model::plainNumber(inputs.yKorrekcio)});
    }

    // A job that would draw nothing is not sent: no blank sheet comes out.
    if (plan.picture.isEmpty() && std::none_of(plan.texts.cbegin(), plan.texts.cend(), drawsInk)) {
        throw toolkit::Error(QStringLiteral("Nincs mit nyomtatni: egyik mezőben sincs szöveg, és kép sem kerül a lapra."));
    }
    return plan;
}

} // namespace printing
