#include "underlay/StandIn.h"

namespace underlay {

namespace {

// Six bytes no scan's single row of 64 pixels is likely to hold, then the number in two.
constexpr char Pattern[] = {'\xB7', '\x1E', 'v', 'p', '\xA5', '\x3C'};
constexpr int PatternBytes = sizeof(Pattern);
constexpr int RowBytes = StandInWidth / 8;

QByteArray rowOf(int number)
{
    QByteArray row(Pattern, PatternBytes);
    row.append(static_cast<char>((number >> 8) & 0xFF));
    row.append(static_cast<char>(number & 0xFF));
    return row;
}

} // namespace

QImage standIn(int number)
{
    QImage image(StandInWidth, StandInHeight, QImage::Format_Mono);
    // Index 1 is white, as a 1-bit grey picture in a PDF has it: the row is written as the indices stand.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const QByteArray row = rowOf(number);
    for (int x = 0; x < StandInWidth; ++x) {
        const auto byte = static_cast<unsigned char>(row[x / 8]);
        image.setPixel(x, 0, (byte >> (7 - x % 8)) & 1U);
    }
    return image;
}

std::optional<int> standInNumber(const QByteArray& row)
{
    if (row.size() != RowBytes || !row.startsWith(QByteArray(Pattern, PatternBytes))) {
        return std::nullopt;
    }
    return (static_cast<unsigned char>(row[PatternBytes]) << 8) | static_cast<unsigned char>(row[PatternBytes + 1]);
}

} // namespace underlay
