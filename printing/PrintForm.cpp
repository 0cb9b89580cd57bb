/*
 * Checks the inputs, then lays the checked page out; a failed check throws before anything is
 * drawn.
 */
#include "printing/PrintForm.h"

#include "printing/CheckPrintInputs.h"
#include "printing/LayOutPage.h"

namespace printing {

void printForm(const PrintInputs& inputs, toolkit::Printer& printer, const QLocale& locale)
{
    layOutPage(printer, checkPrintInputs(inputs, locale));
}

} // namespace printing
