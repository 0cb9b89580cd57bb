#pragma once

#include "printing/PrintPlan.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

namespace printing {

// The finest the preview shows a picture: a scan finer than this, over its printed size, is shown
// from a copy made once at this resolution, so that zooming redraws from the small copy. A drawn picture
// (a PDF page) needs no copy: each zoom draws it at its own resolution.
inline constexpr double PreviewPictureDotsPerInch = 200.0;

// The page as the preview draws it: `plan` with its picture (and the scan shown faintly) replaced by
// their preview copies. The positions and sizes stay the plan's.
struct PreviewPage {
    PrintPlan plan;
    toolkit::Picture faintScan; // the scan to show faintly when the plan prints none; may be empty
};
PreviewPage previewPage(PrintPlan plan, const toolkit::Picture& scan);

// Lays the preview page out on `printer` with the same layout that prints it (layOutPage); when
// `showScanFaintly` is set and the plan prints no picture, the scan is drawn first, faint, in the
// rectangle it would print in.
void layOutPreview(toolkit::Printer& printer, const PreviewPage& page, bool showScanFaintly);

} // namespace printing
