#pragma once

#include <cmath>

namespace toolkit {

// Positions and sizes are twips (1/1440 inch). The screen shows them at 15 twips to one
// device-independent pixel (96 dpi); a control keeps the exact twips it was given and only
// its widget sits at the nearest pixel.
inline constexpr float TwipsPerPixel = 15.0F;

inline int twipsToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline float pixelsToTwips(double pixels)
{
    return static_cast<float>(pixels * static_cast<double>(TwipsPerPixel));
}

// The largest size a control can take: Qt's widget size limit.
inline constexpr float MaxControlTwips = 16777215.0F * TwipsPerPixel;

// Font sizes are points; a point is 20 twips.
inline constexpr float TwipsPerPoint = 20.0F;

} // namespace toolkit
