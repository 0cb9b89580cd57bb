#pragma once

#include "printing/PrintPlan.h"

#include <QPageSize>

namespace printing {

// The paper option of the window, numbered as the template stores it (PapirMeret).
enum class PaperOption { A4 = 1, A5 = 2, Custom = 3 };

// The template's paper, for a printer asked to print on it rather than on its own paper: A4 or A5
// as the standard sizes (the A4 height box says 296, the paper is 297), a custom size as the checked
// width and height of the paper-size boxes, in millimetres as typed. The orientation is the page's,
// set apart. Throws toolkit::Error when a custom size is not a paper (not above 0 mm).
QPageSize templatePaper(PaperOption option, const PrintPlan& plan);

} // namespace printing
