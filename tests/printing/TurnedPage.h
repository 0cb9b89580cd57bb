#pragma once

#include "toolkit/printer/LandscapeTurn.h"

#include <QPointF>
#include <QSizeF>

namespace printingtest {

// Where a point of a lying page, in mm from its corner, comes on the upright paper, from its corner, as the print
// service turns the page (`lyingPaperMm` wide and high as it lies): anticlockwise (Plus90) its top edge runs up
// the paper's left edge, clockwise (Minus90) down its right edge. The test queues pass a PDF on unturned, so a
// test turns what it reads back itself.
QPointF turnedUpright(QPointF lyingMm, QSizeF lyingPaperMm, toolkit::LandscapeTurn turn);

} // namespace printingtest
