#pragma once

#include "model/Units.h"
#include "toolkit/units/Twips.h"

#include <cmath>

namespace editor {

// The screen scale: a field's readouts are its label's twips divided by it, and the picture is sized as
// paper millimetres times it.
using model::MmTwip;

// The screen size of a printed font size: a text printed at `printPoints` is as wide on the picture,
// in twips at MmTwip, as it is on the paper. A point is 25.4 / 72 mm of paper and 20 twips of screen,
// so 12 printed points show at about 7.7.
inline constexpr double screenPoints(double printPoints)
{
    return printPoints * 25.4 / 72.0 * MmTwip / static_cast<double>(toolkit::TwipsPerPoint);
}

// The position nearest to `millimetres` that the screen can show: a whole pixel, in twips.
inline float nearestScreenTwips(double millimetres)
{
    const double pixels = std::round(millimetres * MmTwip / static_cast<double>(toolkit::TwipsPerPixel));
    return static_cast<float>(pixels) * toolkit::TwipsPerPixel;
}

} // namespace editor
