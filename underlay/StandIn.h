#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace underlay {

// The picture drawn where a passed picture goes: one row of 64 black and white pixels, a fixed pattern and
// the picture's number. The PDF writer keeps a 1-bit picture losslessly, and embeds one picture drawn on
// many pages once, so each stand-in is found again in the written file, one object however many pages.
inline constexpr int StandInWidth = 64;
inline constexpr int StandInHeight = 1;
inline constexpr int LargestStandInNumber = 0xFFFF;

// Stand-in number `number` (0 to LargestStandInNumber).
QImage standIn(int number);

// The number of the stand-in whose decoded row of pixels is `row` (one bit a pixel, as the PDF holds it);
// none for any other picture.
std::optional<int> standInNumber(const QByteArray& row);

} // namespace underlay
