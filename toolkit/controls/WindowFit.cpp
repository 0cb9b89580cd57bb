/*
 * Pure arithmetic on Qt geometry that sizes a window's inside and places its framed top-left
 * corner.
 */
#include "toolkit/controls/WindowFit.h"

#include <algorithm>

namespace toolkit {

QSize fittedSize(QSize content, QMargins frame, QRect available, int scrollBar)
{
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(0, 0));
    QSize size = content.boundedTo(room);
    const bool cutAcross = size.width() < content.width();
    const bool cutDown = size.height() < content.height();
    // For example, content 800x600 in room 700x900 is cut across, so the height grows to min(900,
    // 600 + scrollBar).
    if (cutAcross && !cutDown) {
        size.setHeight(std::min(room.height(), content.height() + scrollBar));
    }
    if (cutDown && !cutAcross) {
        size.setWidth(std::min(room.width(), content.width() + scrollBar));
    }
    return size;
}

QPoint keptInside(QPoint wanted, QSize framed, QRect available)
{
    // When the window is larger than the area, right falls below the left edge and the outer max
    // keeps the corner at available.left().
    const int right = available.left() + available.width() - framed.width();
    const int bottom = available.top() + available.height() - framed.height();
    return {std::max(available.left(), std::min(wanted.x(), right)),
            std::max(available.top(), std::min(wanted.y(), bottom))};
}

} // namespace toolkit
