#pragma once

#include "toolkit/printer/Printer.h"

#include <QSizeF>

namespace printing {

// The calibration sheet: thin crosses every CalibrationStepMm from the printable area's corner, each
// labelled with its two distances ("100/60"), millimetre rulers along the printable area's top and left
// edges, and a short instruction. The user measures where the MeasuredCrossMm cross landed and types
// the two distances into the calibration dialog.
inline constexpr int CalibrationStepMm = 20;
inline constexpr int MeasuredCrossMm = 100;
inline constexpr double CrossArmMm = 2.5;
// Where a cross's label starts, right of and below its centre.
inline constexpr double CrossLabelOffsetMm = 1.0;

// Lays the sheet out on `printer` (portrait, on the printable area `printableMm`) and ends the job.
// The same function serves the printer, the preview and a PDF file.
void layOutCalibrationSheet(toolkit::Printer& printer, QSizeF printableMm);

// The text corrections that put the measured cross where it belongs: for each axis the cross's
// distance less the measured one, rounded to whole millimetres as the template keeps them, halves away
// from zero (101,5 measured gives -2; 98 gives 2). The sheet is printed without corrections, so these
// replace the boxes' values rather than add to them.
struct TextCorrections {
    int x = 0;
    int y = 0;
    friend bool operator==(const TextCorrections&, const TextCorrections&) = default;
};
TextCorrections correctionsFromMeasured(double measuredXMm, double measuredYMm);

} // namespace printing
