#pragma once

#include "printing/PrintInputs.h"
#include "toolkit/printer/Printer.h"

#include <QLocale>

namespace printing {

// Prints the form on one sheet: checks the inputs (checkPrintInputs), then lays the page out on
// `printer` (layOutPage). A failed check throws toolkit::Error before any job starts, so nothing
// reaches the printer. The print button calls
//     printing::printForm(inputs, toolkit::printer(), QLocale());
void printForm(const PrintInputs& inputs, toolkit::Printer& printer, const QLocale& locale);

} // namespace printing
