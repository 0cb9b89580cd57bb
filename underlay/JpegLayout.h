#pragma once

#include <QByteArray>

#include <optional>

namespace underlay {

// What a PDF needs to know of a JPEG to show its bytes as they are.
struct JpegLayout {
    int width = 0;
    int height = 0;
    int components = 0;    // 1 grey, 3 colour, 4 CMYK
    bool inverted = false; // CMYK stored inverted, as Adobe's programs write it

    friend bool operator==(const JpegLayout&, const JpegLayout&) = default;
};

// The layout of a JPEG that any PDF reader decodes to the same pixels as the program does: baseline or
// progressive, 8 bits a sample, grey, colour, or CMYK with Adobe's marker. None for anything else (another
// format, a lossless or arithmetic-coded JPEG, 12-bit samples, two components, RGB stored without a colour
// transform a reader would guess wrongly, a header cut short).
std::optional<JpegLayout> passableJpeg(const QByteArray& bytes);

} // namespace underlay
