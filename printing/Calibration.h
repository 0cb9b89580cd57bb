#pragma once

#include "toolkit/printer/Printer.h"

#include <QPoint>
#include <QSizeF>

#include <vector>

namespace printing {

// The calibration sheet: thin crosses every CalibrationStepMm from the printable area's corner, each
// labelled with its two distances ("100/60"), millimetre rulers along the printable area's top and left
// edges, and a short instruction. The crosses near the corners and the centre are numbered: the user
// measures where they landed on the paper and types the distances into the printer calibration dialog.
inline constexpr int CalibrationStepMm = 20;
inline constexpr double CrossArmMm = 2.5;
// Where a cross's label starts, right of and below its centre; a number stands as far left of and below it.
inline constexpr double CrossLabelOffsetMm = 1.0;

// Every cross of the sheet on the printable area `printableMm`, in millimetres from its corner, row by row.
std::vector<QPoint> calibrationCrosses(QSizeF printableMm);
// The numbered crosses, the first numbered 1: the crosses at the four corners of the sheet's grid and one
// near its centre, row by row (top left, top right, middle, bottom left, bottom right). The middle one is
// the nearest the centre that stands in no line with two corners (the centre itself lies on the
// diagonals), so that a mistyped cross can be told. Fewer when the grid is too small to have five
// different ones.
std::vector<QPoint> numberedCrosses(QSizeF printableMm);

// Lays the sheet out on `printer` (portrait, on the printable area `printableMm`) and ends the job.
// The same function serves the printer, the preview and a PDF file.
void layOutCalibrationSheet(toolkit::Printer& printer, QSizeF printableMm);

} // namespace printing
