#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace toolkit {

// Placing a window on a screen's available area (the screen less its panels), in pixels.
//
//   available ┌───────────────────────────────┐
//             │  frame ┌──────────────────┐   │   the frame: title bar and borders that the
//             │        │ inside: menu bar │   │   window manager adds around the inside
//             │        │ and client area  │   │
//             │        └──────────────────┘   │
//             └───────────────────────────────┘

// The size of a window's inside. It is `content`, the size that shows everything, when that fits
// with its frame; otherwise the room there is, and a side that still fits grows by `scrollBar`
// pixels (as far as there is room), for the scroll bar that the other side's cut brings.
QSize fittedSize(QSize content, QMargins frame, QRect available, int scrollBar);

// The framed window's top-left corner: `wanted`, moved as little as needed to lie wholly inside
// `available`; a window larger than the area keeps its top-left corner in it.
QPoint keptInside(QPoint wanted, QSize framed, QRect available);

} // namespace toolkit
