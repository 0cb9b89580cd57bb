#pragma once

#include "printing/PrintInputs.h"
#include "printing/PrintPlan.h"

#include <QLocale>

namespace printing {

// Reads every number the page needs, before any job starts, so that a bad box stops the print with
// nothing sent to the printer.
// - Font size is a plain number ("12,5" is 12).
// - The text corrections are whole millimetres ("-2"; "1,5" and "" are refused), as a template keeps them.
// - The picture corrections, the picture size boxes and the readouts of every field to print are
//   numbers of `locale`; a picture size must lie above 0 and at most at 5000 mm.
// Throws toolkit::Error, in Hungarian and naming the box and its text, when a box holds what it may
// not or the font size is not above 0; and, as a notice, when there is nothing to print (no picture to
// print, and no field in use whose text has more than spaces, tabs and line breaks).
PrintPlan checkPrintInputs(const PrintInputs& inputs, const QLocale& locale);

} // namespace printing
