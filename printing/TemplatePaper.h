#pragma once

#include "model/Form.h"
#include "printing/PrintPlan.h"

#include <QPageSize>

namespace printing {

// The template's paper, for a printer asked to print on it rather than on its own paper: A4 or A5 as the
// standard sizes (the A4 height box says 296, the paper is 297; an option the window does not know counts
// as A4), a custom size as the checked width and height of the paper-size boxes, in millimetres as typed.
// The orientation is the page's, set apart. Throws toolkit::Error when a custom size is not a paper (not above 0 mm).
QPageSize templatePaper(model::PaperKind kind, const PrintPlan& plan);

} // namespace printing
