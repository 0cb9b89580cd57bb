/*
 * Turns settings-box text into model numbers and back. Each reader falls back to
 * model::plainNumber when its preferred reading does not apply, so none of them fails.
 */
#include "editor/BoxReading.h"

#include "model/NumberReading.h"
#include "model/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace editor {

model::Millimetres correctionOf(QStringView text)
{
    // A whole number, if there is one, is taken as it stands; otherwise the plain number of the
    // text is used.
    const std::optional<std::int16_t> whole = model::wholeNumber(text);
    return model::Millimetres::of(whole ? *whole : model::plainNumber(text));
}

model::Millimetres paperSizeOf(const QString& text)
{
    return model::Millimetres::of(model::localeNumber(text).value_or(model::plainNumber(text)));
}

int fieldCountOf(QStringView text)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    const double rounded = model::roundHalfEven(model::plainNumber(text));
    // NaN and infinity become 0. A finite value outside int's range is clamped to its limits
    // before the cast, because the cast alone would be undefined.
    return std::isfinite(rounded) ? static_cast<int>(std::clamp(rounded, -kLargest, kLargest)) : 0;
}

QString numberText(double value)
{
    // A whole value within int's range prints as plain decimal, so 210.0 gives "210"; a value such
    // as 148.5 goes through QLocale's shortest form.
    if (value == std::trunc(value) && std::abs(value) <= std::numeric_limits<int>::max()) {
        return model::decimalText(static_cast<int>(value));
    }
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace editor
