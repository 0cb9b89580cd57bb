#include "editor/SettingsBoxes.h"

#include "editor/BoxNames.h"
#include "model/NumberReading.h"
#include "model/RecordLayout.h"
#include "printing/PageRules.h"
#include "toolkit/events/Error.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace editor {

namespace {

using printing::printRefused;

double requireLocaleNumber(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    const std::optional<double> number = model::localeNumber(text, locale);
    if (!number) {
        throw toolkit::Error(printRefused(QStringLiteral("%1 nem szám: „%2”").arg(whatIsIt, text)));
    }
    return *number;
}

const QString NotSaved = QStringLiteral("A nyomtatvány nem lett elmentve.");

// Text corrections are stored in whole millimetres: "1,5" would print one way and save another.
// `outcome` says what did not happen.
void requireWholeMillimetres(const QString& text, const QString& whatIsIt, const QString& outcome)
{
    if (!model::wholeNumber(text)) {
        throw toolkit::Error(QStringLiteral("%1 csak egész milliméter lehet (például 3 vagy -2): „%2”. %3")
                                 .arg(whatIsIt, text, outcome));
    }
}

// The picture's corrections are not kept by a template, yet stay within what a template's fields could.
model::Millimetres requirePictureCorrection(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    const double mm = requireLocaleNumber(text, locale, whatIsIt);
    if (mm < std::numeric_limits<std::int16_t>::min() || mm > std::numeric_limits<std::int16_t>::max()) {
        throw toolkit::Error(printRefused(
            QStringLiteral("%1 értéke -32768 és 32767 mm közötti szám lehet: „%2”").arg(whatIsIt, text)));
    }
    return model::Millimetres::of(mm);
}

void requirePaperBox(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    printing::requirePaperSize(requireLocaleNumber(text, locale, whatIsIt), whatIsIt, text);
}

} // namespace

PictureCorrections checkPrintBoxes(const SettingsBoxes& boxes, const QLocale& locale)
{
    printing::requireFontSize(model::plainNumber(boxes.betuMeret), boxes.betuMeret);
    PictureCorrections picture;
    picture.y = requirePictureCorrection(boxes.yKepKorrekcio, locale, BoxNames::yKepKorrekcio);
    picture.x = requirePictureCorrection(boxes.xKepKorrekcio, locale, BoxNames::xKepKorrekcio);
    requirePaperBox(boxes.szeles, locale, printing::WidthBox);
    requirePaperBox(boxes.magas, locale, printing::HeightBox);
    requireWholeMillimetres(boxes.xKorrekcio, BoxNames::xKorrekcio, printing::NotPrinted);
    requireWholeMillimetres(boxes.yKorrekcio, BoxNames::yKorrekcio, printing::NotPrinted);
    return picture;
}

int checkedFieldCount(const QString& typed, const QString& outcome)
{
    constexpr int slotCount = static_cast<int>(model::layout::kSlots);
    const std::optional<std::int16_t> count = model::wholeNumber(typed);
    if (!count || *count < 1 || *count > slotCount) {
        const QString problem = QStringLiteral("A „Mezők száma” mezőben 1 és %1 közötti egész szám állhat: „%2”.")
                                    .arg(QString::number(slotCount), typed);
        throw toolkit::Error(outcome.isEmpty() ? problem : problem + QLatin1Char(' ') + outcome);
    }
    return *count;
}

void checkStoredBoxes(const SettingsBoxes& boxes)
{
    requireWholeMillimetres(boxes.xKorrekcio, BoxNames::xKorrekcio, NotSaved);
    requireWholeMillimetres(boxes.yKorrekcio, BoxNames::yKorrekcio, NotSaved);
    checkedFieldCount(boxes.mezoNum, NotSaved);
}

} // namespace editor
