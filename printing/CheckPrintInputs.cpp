#include "printing/CheckPrintInputs.h"

#include "model/NumberReading.h"
#include "model/Trim.h"
#include "toolkit/events/Error.h"
#include "toolkit/printer/Printer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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

// Text corrections are stored in whole millimetres: "1,5" would print one way and save another.
double requireWholeNumber(const QString& text, const QString& whatIsIt)
{
    const std::optional<std::int16_t> number = model::wholeNumber(text);
    if (!number) {
        throw toolkit::Error(
            QStringLiteral("%1 csak egész milliméter lehet (például 3 vagy -2): „%2”. A nyomtatás elmaradt.")
                .arg(whatIsIt, text));
    }
    return *number;
}

[[noreturn]] void refuseOutOfRange(const QString& whatIsIt, const QString& rule, const QString& text)
{
    throw toolkit::Error(QStringLiteral("%1 értéke %2: „%3”. A nyomtatás elmaradt.").arg(whatIsIt, rule, text));
}

// The picture's corrections are not kept by a template, yet stay within what a template's fields could.
double requirePictureCorrection(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    const double mm = requireLocaleNumber(text, locale, whatIsIt);
    if (mm < std::numeric_limits<std::int16_t>::min() || mm > std::numeric_limits<std::int16_t>::max()) {
        refuseOutOfRange(whatIsIt, QStringLiteral("-32768 és 32767 mm közötti szám lehet"), text);
    }
    return mm;
}

// No sheet is larger than this; a size beyond it ("1e308") would reach the printer as an endless page.
constexpr double LargestPaperMm = 5000.0;

double requirePaperSize(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    const double mm = requireLocaleNumber(text, locale, whatIsIt);
    if (!(mm > 0.0) || mm > LargestPaperMm) {
        refuseOutOfRange(whatIsIt, QStringLiteral("0-nál nagyobb és legfeljebb 5000 mm lehet"), text);
    }
    return mm;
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
    plan.pictureTop = requirePictureCorrection(inputs.yKepKorrekcio, locale, BoxNames::yKepKorrekcio) - PictureShiftYMm;
    plan.pictureLeft = requirePictureCorrection(inputs.xKepKorrekcio, locale, BoxNames::xKepKorrekcio) - PictureShiftXMm;
    plan.pictureWidth = requirePaperSize(inputs.szeles, locale, QStringLiteral("A „Szélesség” mező"));
    plan.pictureHeight = requirePaperSize(inputs.magas, locale, QStringLiteral("A „Magasság” mező"));
    const double xKorrekcio = requireWholeNumber(inputs.xKorrekcio, BoxNames::xKorrekcio);
    const double yKorrekcio = requireWholeNumber(inputs.yKorrekcio, BoxNames::yKorrekcio);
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
        plan.texts.push_back({field.slot, field.caption, bal - TextShiftMm + xKorrekcio,
                              top - TextShiftMm + yKorrekcio});
    }

    // A job that would draw nothing is not sent: no blank sheet comes out.
    if (plan.picture.isEmpty() && std::none_of(plan.texts.cbegin(), plan.texts.cend(), drawsInk)) {
        throw toolkit::Error(QStringLiteral("Nincs mit nyomtatni: egyik mezőben sincs szöveg, és kép sem kerül a lapra."),
                             toolkit::Error::Kind::Notice);
    }
    return plan;
}

} // namespace printing
