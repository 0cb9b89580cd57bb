#include "editor/SettingsBoxes.h"

#include "editor/BoxNames.h"
#include "model/NumberReading.h"
#include "model/RecordLayout.h"
#include "printing/PageRules.h"
#include "toolkit/events/Error.h"

#include <cstdint>
#include <cstdlib>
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

// A template keeps the text corrections and the paper size in whole millimetres: "1,5" would print one way
// and save another, and "abc" would be saved as 0. `example` shows what the box takes; `outcome` says what
// did not happen.
int requireWholeMillimetres(const QString& text, const QString& whatIsIt, const QString& example,
                            const QString& outcome)
{
    const std::optional<std::int16_t> mm = model::wholeNumber(text);
    if (!mm) {
        throw toolkit::Error(QStringLiteral("%1 csak egész milliméter lehet (például %2): „%3”. %4")
                                 .arg(whatIsIt, example, text, outcome));
    }
    return *mm;
}

// A text correction moves every text by its amount, so one larger than the paper in its direction
// (`paperMm`) puts them all off the sheet. A paper size that is no sheet's (a saved template's zero) limits
// it to the largest sheet. The message tells the limit as a number of `locale`.
void requireCorrection(const QString& text, const QString& whatIsIt, double paperMm, const QLocale& locale,
                       const QString& outcome)
{
    const int mm = requireWholeMillimetres(text, whatIsIt, QStringLiteral("3 vagy -2"), outcome);
    const double limit = paperMm > 0.0 && paperMm <= printing::LargestPaperMm ? paperMm : printing::LargestPaperMm;
    if (std::abs(mm) > limit) {
        QLocale shown = locale;
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        throw toolkit::Error(QStringLiteral("%1 értéke -%2 és %2 mm között lehet, hogy a szövegek a papíron "
                                            "maradjanak: „%3”. %4")
                                 .arg(whatIsIt, shown.toString(limit, 'g', QLocale::FloatingPointShortest), text,
                                      outcome));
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

double requirePaperBox(const QString& text, const QLocale& locale, const QString& whatIsIt)
{
    return printing::requirePaperSize(requireLocaleNumber(text, locale, whatIsIt), whatIsIt, text);
}

} // namespace

PictureCorrections checkPrintBoxes(const SettingsBoxes& boxes, const QLocale& locale)
{
    printing::requireFontSize(model::plainNumber(boxes.betuMeret), boxes.betuMeret);
    PictureCorrections picture;
    picture.y = requirePictureCorrection(boxes.yKepKorrekcio, locale, BoxNames::yKepKorrekcio);
    picture.x = requirePictureCorrection(boxes.xKepKorrekcio, locale, BoxNames::xKepKorrekcio);
    const double width = requirePaperBox(boxes.szeles, locale, printing::WidthBox);
    const double height = requirePaperBox(boxes.magas, locale, printing::HeightBox);
    requireCorrection(boxes.xKorrekcio, BoxNames::xKorrekcio, width, locale, printing::NotPrinted);
    requireCorrection(boxes.yKorrekcio, BoxNames::yKorrekcio, height, locale, printing::NotPrinted);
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
    const QString paperExample = QStringLiteral("210");
    const int width = requireWholeMillimetres(boxes.szeles, printing::WidthBox, paperExample, NotSaved);
    const int height = requireWholeMillimetres(boxes.magas, printing::HeightBox, paperExample, NotSaved);
    requireCorrection(boxes.xKorrekcio, BoxNames::xKorrekcio, width, QLocale(), NotSaved);
    requireCorrection(boxes.yKorrekcio, BoxNames::yKorrekcio, height, QLocale(), NotSaved);
    checkedFieldCount(boxes.mezoNum, NotSaved);
}

} // namespace editor
