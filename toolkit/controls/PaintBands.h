#pragma once

#include <QRect>

#include <algorithm>

namespace toolkit {

// Calls `paint` for each band of rows of `rect`, top to bottom, each of at most 32,768 pixels. Qt fills or
// copies a larger rectangle on worker threads and waits for them, which for the window's repaints costs more
// than the drawing itself; bands of the same drawing give the same pixels.
template <typename Paint>
void inPaintBands(const QRect& rect, Paint&& paint)
{
    constexpr int BandPixels = 32 * 1024;
    if (rect.isEmpty())
        return;
    const int bandRows = std::max(1, BandPixels / rect.width());
    for (int top = rect.top(); top <= rect.bottom(); top += bandRows)
        paint(QRect(rect.left(), top, rect.width(), std::min(bandRows, rect.bottom() + 1 - top)));
}

} // namespace toolkit
