#include "toolkit/picture/GreyShrinking.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace toolkit {

namespace {

// How the pixels of a line of `from` pixels fall into `to` pixels of the result, measured in 1/`to` of a
// source pixel: a result pixel covers `from` such units. A result pixel takes its first source pixel with
// weight `firstWeight`, the pixels up to its last one whole (weight `to`), and the last with `lastWeight`.
struct Span {
    int first = 0;
    int last = 0;
    std::uint32_t firstWeight = 0;
    std::uint32_t lastWeight = 0;
};

std::vector<Span> spansOf(int from, int to)
{
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const std::int64_t begin = std::int64_t{i} * from; // in units of 1/to of a source pixel
        const std::int64_t end = begin + from;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(begin / to);
        span.last = static_cast<int>((end - 1) / to);
        if (span.first == span.last) {
            span.firstWeight = static_cast<std::uint32_t>(from);
            span.lastWeight = 0;
        } else {
            span.firstWeight = static_cast<std::uint32_t>((std::int64_t{span.first} + 1) * to - begin);
            span.lastWeight = static_cast<std::uint32_t>(end - std::int64_t{span.last} * to);
        }
    }
    return spans;
}

} // namespace

// Each result row sums its source rows column by column first (a loop the compiler widens to many pixels a
// step), then each result pixel sums its columns of that.
QImage shrunkGrey(const QImage& grey, QSize size)
{
    const int width = grey.width();
    const int height = grey.height();
    const std::vector<Span> columns = spansOf(width, size.width());
    const std::vector<Span> rows = spansOf(height, size.height());
    const std::uint64_t area = std::uint64_t(width) * std::uint64_t(height);
    QImage result(size, QImage::Format_Grayscale8);
    // A column's sum is at most the picture's height in units of 1/size.height() times 255, which fits.
    std::vector<std::uint32_t> columnSums(static_cast<std::size_t>(width));
    for (int y = 0; y < size.height(); ++y) {
        const Span& rowSpan = rows[static_cast<std::size_t>(y)];
        std::fill(columnSums.begin(), columnSums.end(), 0U);
        for (int line = rowSpan.first; line <= rowSpan.last; ++line) {
            const std::uint32_t weight = line == rowSpan.first ? rowSpan.firstWeight
                                         : line == rowSpan.last ? rowSpan.lastWeight
                                                                : static_cast<std::uint32_t>(size.height());
            const uchar* pixels = grey.constScanLine(line);
            for (int x = 0; x < width; ++x) {
                columnSums[static_cast<std::size_t>(x)] += weight * pixels[x];
            }
        }
        uchar* out = result.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const Span& span = columns[static_cast<std::size_t>(x)];
            std::uint64_t middle = 0;
            for (int i = span.first + 1; i < span.last; ++i) {
                middle += columnSums[static_cast<std::size_t>(i)];
            }
            std::uint64_t total = std::uint64_t{span.firstWeight} * columnSums[static_cast<std::size_t>(span.first)] +
                                  std::uint64_t(size.width()) * middle;
            if (span.last != span.first) {
                total += std::uint64_t{span.lastWeight} * columnSums[static_cast<std::size_t>(span.last)];
            }
            out[x] = static_cast<uchar>((total + area / 2) / area);
        }
    }
    return result;
}

} // namespace toolkit
