#pragma once

#include "printing/PrintInputs.h"
#include "printing/PrintPlan.h"

#include <QLocale>

namespace printing {

// Reads every number the page needs, before any job starts, so that a bad box stops the print with
// nothing sent to the printer.
// - Font size and the four corrections are plain numbers ("12,5" is 12, "" is 0): they never fail.
// - The picture size boxes and the readouts of every field to print are numbers of `locale`.
// Throws toolkit::Error, in Hungarian and naming the box and its text, when a locale number cannot be
// read, when the font size is not above 0, and when there is nothing to print (no picture to print,
// and no field in use whose text has more than spaces, tabs and line breaks).
PrintPlan checkPrintInputs(const PrintInputs& inputs, const QLocale& locale);

} // namespace printing
